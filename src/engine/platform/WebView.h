#pragma once

namespace engine {

struct WebViewOptions {
    using Callback = std::function<void(const std::string&)>;

    /// With what the page has posted.
    Callback onMessage;
    Callback onError;
    Callback onHttpError;
    /// These three with the address.
    Callback onLoaded;
    Callback onStarted;
    Callback onHooked;
    bool transparent = false;
    bool zoom = true;
    std::string userAgent;
};

/// Pixels between a web view and the edges of the screen.
struct WebViewMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// A web page that lies over the game. It starts hidden, and goes with its last `Ptr`.
class WebView : public Object {
public:
    virtual void LoadUrl(const std::string& url) = 0;
    virtual void Reload() = 0;
    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;
    virtual void ClearCache() = 0;
    virtual void EvaluateScript(const std::string& script) = 0;

    /// An address that this regular expression finds is not loaded, but handed to `onHooked`.
    virtual void SetHookPattern(const std::string& pattern) = 0;
    virtual void SetTextZoom(int percent) = 0;
    virtual WebViewMargins Margins() const = 0;
    virtual void SetMargins(WebViewMargins margins) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class IWebViews {
public:
    virtual ~IWebViews() = default;

    virtual Ptr<WebView> Create(WebViewOptions options) = 0;
};

}  // namespace engine

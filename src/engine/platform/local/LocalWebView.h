#pragma once

#include "engine/platform/WebView.h"
#include "engine/platform/local/StandIn.h"

namespace engine {

/// A web view that draws nothing and runs no script. It loads only "file://" addresses. A page that has loaded posts
/// its own address, then the content of each `<meta name="post" content="...">` in it; a test posts the rest.
class LocalWebView : public WebView, public StandIn {
public:
    LocalWebView(Dispatcher& dispatcher, WebViewOptions options, bool postsPageMessages);

    void LoadUrl(const std::string& url) override;
    void Reload() override;
    bool CanGoBack() const override { return m_history.size() > 1; }
    void GoBack() override;
    void ClearCache() override { Record("ClearCache"); }
    void EvaluateScript(const std::string& script) override;
    void SetHookPattern(const std::string& pattern) override;
    void SetTextZoom(int percent) override { Record("SetTextZoom", {percent}); }
    WebViewMargins Margins() const override { return m_margins; }
    void SetMargins(WebViewMargins margins) override { m_margins = margins; }
    bool IsVisible() const override { return m_visible; }
    void SetVisible(bool visible) override { m_visible = visible; }

    /// The address of the current page; empty before the first.
    std::string CurrentUrl() const { return m_history.empty() ? "" : m_history.back(); }
    /// The scripts evaluated since the last call.
    std::vector<std::string> TakeScripts() { return std::exchange(m_scripts, {}); }

    /// Acts as the page: `onMessage` gets this in the next frame.
    void Post(const std::string& message) { Notify(m_options.onMessage, message); }

private:
    void ShowCurrentPage();
    void PostPageMessages(std::string_view page);
    void Notify(const WebViewOptions::Callback& callback, const std::string& text);

    WebViewOptions m_options;
    bool m_postsPageMessages;
    std::string m_hookPattern;
    WebViewMargins m_margins;
    bool m_visible = false;
    std::vector<std::string> m_history;
    std::vector<std::string> m_scripts;
};

class LocalWebViews : public IWebViews, public StandIn {
public:
    explicit LocalWebViews(Dispatcher& dispatcher) : StandIn(dispatcher) {}

    Ptr<WebView> Create(WebViewOptions options) override;

    /// The view that was made last.
    Weak<LocalWebView> Latest() const { return m_latest; }

    /// Off, the views made from now on ignore the messages that pages list, so that a test can play the page alone.
    bool postsPageMessages = true;

private:
    Weak<LocalWebView> m_latest;
};

}  // namespace engine

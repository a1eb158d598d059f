#pragma once

#include "framework/app/states/State.h"

namespace Pravix {
class EngineRenderTexture;
}

namespace Tolvex {
class PopupHandle;
}

namespace Scrimlands {

class ZVPopupBaseUIA;

/// The base of the game's popups: a state entered over whatever is active, which freezes the screen into a greyscale
/// picture, hides the world and the main UI behind it, and builds the common popup frame in a full-screen handle.
/// The picture blurs one step per update. A derived popup calls the base `OnEnter` first, builds into `UIA()`, and
/// leaves with `Exit()`.
///
///     class ShopPopup : public ZvPopupState {
///     public:
///         ShopPopup() : ZvPopupState("ShopPopup") {}
///     protected:
///         void OnEnter() override {
///             ZvPopupState::OnEnter();
///             m_shop = New<ShopUIA>(UIA().StaticContentContainer());
///             m_shop->SetAction("close", Bind(this, &ShopPopup::Exit));
///         }
///     };
class ZvPopupState : public Tolvex::State {
public:
    static constexpr int DEFAULT_BLUR_ITERATIONS = 15;
    static constexpr float BLUR_SIZE = 1.6f;
    static constexpr int BLUR_PASSES = 2;

    /// The id is what the analytics hear when the popup is entered; none reports nothing.
    explicit ZvPopupState(std::optional<std::string> analyticsId = {});
    ~ZvPopupState() override;

    std::optional<std::string> GetStateIDForAnalytics() const override { return m_analyticsId; }

    /// The open handle; null before entering.
    Tolvex::PopupHandle* PopupHandle() const { return m_popupHandle.Get(); }
    /// The frame; null before entering.
    ZVPopupBaseUIA* UIA() const { return m_uia.Get(); }
    bool TapToExit() const { return m_tapToExit; }
    /// Whether a background picture is held now.
    bool HasBackground() const { return m_bgRenderTexture != nullptr; }
    int BackgroundBlurIterations() const { return m_bgBlurIterations; }

    /// Blur steps still to run; a negative number counts as none.
    void SetBackgroundBlurIterations(int _iterations) { m_bgBlurIterations = _iterations; }
    /// Whether a tap on the frame exits the popup.
    void SetTapToExit(bool _enabled) { m_tapToExit = _enabled; }

    /// Raised last when the popup exits, before the state below is focused again.
    Event<> OnClose;

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

    /// Called at the end of entering. The base lets the blur start: an override that wants it calls the base.
    virtual void OnLateOnEnter();
    /// A tap on the frame. The base exits when tap-to-exit is on.
    virtual void onTap();

    /// Set while entering, until the late-enter hook of the base has run; no blur step runs meanwhile.
    bool m_wait = false;
    /// Whether the captured picture is turned grey.
    bool m_grayScale = true;
    /// Whether a picture of the screen is captured at all.
    bool m_renderTexture = true;
    std::optional<std::string> m_analyticsId;

private:
    void CreateBackgroundBlur();
    /// Keeps the top bar and the mentor buttons out of the picture.
    void HideOverlays();
    void ReleaseBackground(bool restoreWorld);

    Ptr<Pravix::EngineRenderTexture> m_bgRenderTexture;
    int m_bgBlurIterations = DEFAULT_BLUR_ITERATIONS;
    Ptr<Tolvex::PopupHandle> m_popupHandle;
    Ptr<ZVPopupBaseUIA> m_uia;
    bool m_tapToExit = false;
};

}  // namespace Scrimlands

#pragma once

#include <any>

namespace Tolvex {

/// The screen that the start-up states report to. The game implements it, as an `Object`.
class IStartupUI {
public:
    using ConsentCallback = std::function<void(bool consented)>;
    using ThirdPartyLoginCallback = std::function<void(bool success, const std::string& text)>;

    virtual ~IStartupUI() = default;

    /// Builds the screen on first use, and shows it with every panel hidden.
    virtual void ShowUI() = 0;
    virtual void HideUI() = 0;
    /// Hides every panel.
    virtual void ResetUI() = 0;
    virtual void DestroyUI() = 0;

    /// The panel that holds the bar and its text.
    virtual void EnableLoadingBarContainer() = 0;
    virtual void DisableLoadingBarContainer() = 0;
    virtual void SetLoadingBarText(const std::string& text) = 0;
    virtual void EnableGameLogoSplash() = 0;
    virtual void DisableGameLogoSplash() = 0;
    virtual void EnableLoadingBar() = 0;
    virtual void DisableLoadingBar() = 0;
    virtual void UpdateLoadingBar(float progress, const std::string& text) = 0;
    /// The panel that shows while game content loads. The parameters are a record of the game's own.
    virtual void EnableContentLoadingElement(const std::any& parameters) = 0;
    virtual void DisableContentLoadingElement() = 0;

    /// Each answers whether it has shown the terms of service.
    virtual bool DisplayToSPopupBeforeLoginIfNecessary(ConsentCallback callback) = 0;
    virtual bool DisplayToSPopupAfterLoginIfNecessary(ConsentCallback callback) = 0;
    virtual void HideTOSPopup() = 0;
    virtual void ShowThirdPartyLoginPopup(ThirdPartyLoginCallback callback) = 0;
    virtual void HideThirdPartyLoginPopup() = 0;
    virtual void ShowOldVersionDialog() = 0;
    virtual void ShowServerOfflineDialog(Action buttonClicked) = 0;
    virtual void HideServerOfflineDialog() = 0;
    /// Asks before a download of so many bytes.
    virtual void DisplayDownloadConfirmationPopup(int64_t totalSize, Action okCallback) = 0;
};

}  // namespace Tolvex

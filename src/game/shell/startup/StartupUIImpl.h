#pragma once

#include "engine/time/DateTime.h"
#include "framework/app/startup/IStartupUI.h"
#include "game/protocol/Enums.h"

namespace Pravix {
class Button;
}

namespace Scrimlands {

class ZVContainerLoadingUIA;

/// The start-up and loading screen: the logo splash, the loading bar with its tips, the prompts of start-up (terms,
/// account sign-in, consent, old version, maintenance, download size), and the picture, sport and rank shown while a
/// track loads. One layout serves it all; each step shows its part and hides the others.
class StartupUIImpl : public Object, public Tolvex::IStartupUI {
public:
    /// What the loading screen of a track shows.
    struct ContentLoadingParameters {
        bool IsJam = false;
        Sport SportType = Sport::NONE;
        std::string JamName;
    };

    static constexpr std::string_view gameStoreUrlLocId = "game_store_android";
    /// A tip or a picture stays at least this long.
    static constexpr engine::TimeSpan MinChangeInterval{5000};

    StartupUIImpl();

    // IStartupUI
    void ShowUI() override;
    void HideUI() override;
    void ResetUI() override;
    void DestroyUI() override;
    void EnableLoadingBarContainer() override;
    void DisableLoadingBarContainer() override;
    void SetLoadingBarText(const std::string& text) override;
    void EnableGameLogoSplash() override;
    void DisableGameLogoSplash() override;
    void EnableLoadingBar() override;
    void DisableLoadingBar() override;
    void UpdateLoadingBar(float progress, const std::string& text) override;
    /// Takes a `ContentLoadingParameters`; anything else raises `std::invalid_argument`.
    void EnableContentLoadingElement(const std::any& parameters) override;
    void DisableContentLoadingElement() override;
    bool DisplayToSPopupBeforeLoginIfNecessary(ConsentCallback callback) override;
    bool DisplayToSPopupAfterLoginIfNecessary(ConsentCallback callback) override;
    void HideTOSPopup() override;
    void ShowThirdPartyLoginPopup(ThirdPartyLoginCallback callback) override;
    void HideThirdPartyLoginPopup() override;
    void ShowOldVersionDialog() override;
    void ShowServerOfflineDialog(Action buttonClicked) override;
    void HideServerOfflineDialog() override;
    void DisplayDownloadConfirmationPopup(int64_t totalSize, Action okCallback) override;

    /// The offer to sign in with the publisher's account.
    void ShowZVLogin(Action login, Action later);
    /// The same prompt, worded for a sign-in that has expired.
    void ShowZVAuthFailedReLogin(Action login, Action later);
    /// The consent step, behind the consent dialog.
    void ShowCmpUI();
    void HideCmpErrorUI();
    /// The consent step's network error, with a retry.
    void ShowCmpErrorUI(Action retry);

    std::string GetRandomTip(bool isJam);
    /// A picture of a trick of the sport; for NONE, of BMX or skate.
    std::string GetRandomTrickImage(Sport sport);
    void DisplayTips(bool jamTip);

    /// Opens an address of the web; anything else is refused and logged.
    static void OpenUrl(const std::string& url);
    static std::string TermsOfServiceUrl();
    static std::string PrivacyPolicyUrl();

    /// Null before the first `ShowUI`.
    ZVContainerLoadingUIA* Layout() const { return m_ContainerLoadingUIA.Get(); }
    bool IsFirstLoad() const { return m_firstLoad; }
    const std::string& CurrentTip() const { return m_currentTip; }
    const std::string& CurrentTrickImage() const { return m_currentTrickImage; }

private:
    void ArmTermsButtons(Action consent);
    void AcceptTermsAfterLogin(const ConsentCallback& callback);
    static void EnableAction(Pravix::Button& button, Action callback);
    engine::DateTime Now() const;

    Ptr<ZVContainerLoadingUIA> m_ContainerLoadingUIA;
    std::array<std::string, 10> m_GenericTipLocIDs;
    std::array<std::string, 10> m_JamTipLocIDs;
    std::map<Sport, std::vector<std::string>> m_trickImages;
    std::array<Sport, 2> m_availableTrickSports{Sport::BMX, Sport::SKATE};
    std::string m_currentTip;
    std::string m_currentTrickImage;
    std::optional<engine::DateTime> m_prevTipChangeTime;
    std::optional<engine::DateTime> m_prevTrickChangeTime;
    bool m_firstLoad = true;
};

}  // namespace Scrimlands

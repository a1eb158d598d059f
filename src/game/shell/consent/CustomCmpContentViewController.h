#pragma once

#include "engine/platform/Consent.h"
#include "game/shell/consent/CmpPageFiles.h"

namespace engine {
class Archive;
class Routine;

}  // namespace engine

namespace Tolvex {
class CoroutineHost;
}

namespace Scrimlands {

class CmpPageBridge;

/// One outside service in the consent report.
struct SDKConsentInfo {
    std::string sdk_SdkId;
    std::string sdk_Name;
    std::string sdk_Description;
    std::string sdk_status;
    std::string parent_ConsentGroupId;
    std::string parent_GroupNameMobile;
    std::string parent_Status;

    std::string ToString() const;
    void Serialize(engine::Archive& archive);
};

/// One group of purposes in the saved consent profile.
struct ConsentGroupInfo {
    std::string CustomGroupId;
    std::string consent_status;
    std::string PurposeId;
    std::string GroupName;

    std::string ToString() const;
    void Serialize(engine::Archive& archive);
};

/// Starts the consent service, slides its dialog over the game, and answers from its latest report.
class CustomCmpContentViewController : public Object {
public:
    CustomCmpContentViewController();

    /// `onSuccess` runs once the player has nothing left to answer. After `onError` the load may be tried again.
    void ManuallyLoad(const std::string& location, const std::string& domainId, const std::string& language,
                      const std::string& apiVersion, Action onSuccess, Action onError);
    /// Where the service loads the application's consent data from; handed to it by each load.
    const std::string& DomainDataUrl() const { return m_domainDataUrl; }
    void SetDomainDataUrl(std::string url) { m_domainDataUrl = std::move(url); }
    /// Starts the service again with the stored parameters.
    void ReloadSDKWithNewKeys();
    bool DataLoaded() const { return m_dataLoaded; }
    const std::string& DataLoadStatus() const { return m_dataLoadStatus; }

    bool GetSDKConsent(const std::string& id) const;

    // Each does nothing before the first load.
    void LoadBanner();
    void LoadPreferenceCenter() { LoadPage("preference-center.html"); }
    void LoadVendorList() { LoadPage("vendors.html"); }
    /// Slides the view until it covers "full", "one_half", "two_third" or "one_third" of the screen, or is "empty".
    void AdjustTopMargin(std::string_view layoutHeight);

    bool IsDarkMode() const { return m_sdk.IsDarkMode(); }
    void SetDarkMode(bool dark);

    /// Stops listening to the service.
    void ResetController();
    /// The same, and the service forgets the saved consent.
    void ClearData();
    /// Takes the dialog off the screen for good.
    void Dispose();

    Event<> CMUI_DataIsReady;
    /// Raised for each report that follows an answer of the player, or needs none.
    Event<> OnConsentChanged;

private:
    void LoadWebView();
    // What the dialog's own events lead to.
    void CmpContentViewer_CMUI_OnShowingBanner();
    void CmpContentViewer_CMUI_OnShowingOther();
    void CmpContentViewer_CMUI_OnClose();
    void CmpContentViewer_CMUI_ClickedOnURL() {}
    void CmpContentViewer_CMUI_DataIsReady() {}
    void LoadPage(std::string_view page);
    void Fail(const std::string& error);
    void SDK_Event_Handler(engine::ConsentEvent kind, const engine::Json& properties);
    void OnBannerData();
    void OnConsentReport(const engine::Json& properties);
    void PrintLog();
    engine::Routine SlideTo(int topMargin);

    engine::IConsent& m_sdk;
    CmpPageFiles m_files;
    Ptr<CmpPageBridge> m_bridge;
    Weak<CoroutineHost> m_coroutineHost;
    std::string m_domainDataUrl;
    Action m_onInitDone;
    Action m_onLoadError;
    bool m_dataLoaded = false;
    std::string m_dataLoadStatus = "Not yet started";
    bool m_userActionTaken = false;
    std::vector<SDKConsentInfo> m_currentSDKConsents;
};

}  // namespace Scrimlands

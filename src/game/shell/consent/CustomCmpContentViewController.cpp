/*
 * Runs the consent dialog from load to answer. ManuallyLoad stores the parameters, prepares the
 * pages and the web view, and starts the service, whose events then drive the rest through
 * SDK_Event_Handler. Banner data is written to files before a page is shown, and a consent report
 * replaces the list that GetSDKConsent searches before listeners are told. The bridge's events
 * slide the view in and out, and its closing marks the next report as the player's answer. Errors
 * from any of these steps that reach Fail end the listening until ManuallyLoad is called again.
 */
#include "game/shell/consent/CustomCmpContentViewController.h"

#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/OutsideServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/Archive.h"
#include "engine/time/Time.h"
#include "foundation/text/Strings.h"
#include "framework/app/utilities/CoroutineHost.h"
#include "game/shell/consent/CmpPageBridge.h"
#include "game/shell/consent/CmpParameters.h"

namespace Scrimlands {
namespace {

using namespace CmpConstants;

constexpr float SLIDE_SECONDS = 2;

// Gives the free space above the view in pixels. On a screen 2400 high, "two_third" gives 800 and
// "one_third" gives 1600, while "empty" gives 2400, which pushes the view below the screen. On iOS
// "full" leaves half of the height outside the safe area: 2400 with a safe height of 2200 gives
// 100. Unknown names give 0, as "full" does elsewhere.
int TopMarginFor(std::string_view layoutHeight) {
    auto& engine = engine::Engine::Current();
    const int height = engine.Screen().Height();
    if (layoutHeight == "full" && engine.Application().IsIos()) {
        return (height - static_cast<int>(engine.Screen().SafeArea().height)) / 2;
    }
    if (layoutHeight == "one_half") return height / 2;
    if (layoutHeight == "two_third") return height / 3;
    if (layoutHeight == "one_third") return height / 3 * 2;
    return layoutHeight == "empty" ? height : 0;
}

}  // namespace

std::string SDKConsentInfo::ToString() const {
    return fmt::format("{}, {}, {}", sdk_SdkId, sdk_Name, sdk_status);
}

void SDKConsentInfo::Serialize(engine::Archive& archive) {
    archive("sdk_SdkId", sdk_SdkId)("sdk_Name", sdk_Name)("sdk_Description", sdk_Description)("sdk_status", sdk_status);
    archive("parent_ConsentGroupId", parent_ConsentGroupId)("parent_GroupNameMobile", parent_GroupNameMobile);
    archive("parent_Status", parent_Status);
}

std::string ConsentGroupInfo::ToString() const {
    return fmt::format("{}, {}, {}", CustomGroupId, GroupName, consent_status);
}

void ConsentGroupInfo::Serialize(engine::Archive& archive) {
    archive("CustomGroupId", CustomGroupId)("consent_status", consent_status)("PurposeId", PurposeId);
    archive("GroupName", GroupName);
}

CustomCmpContentViewController::CustomCmpContentViewController()
    : m_sdk(engine::Engine::Current().Outside().Consent()),
      m_coroutineHost(&CoroutineHost::CreateInstance("CmpViewController-CoroutineHost", true)) {}

void CustomCmpContentViewController::ManuallyLoad(const std::string& location, const std::string& domainId,
                                                  const std::string& language, const std::string& apiVersion,
                                                  Action onSuccess, Action onError) {
    m_onInitDone = std::move(onSuccess);
    m_onLoadError = std::move(onError);

    // Starting from the stored values keeps the country, region and data subject parameters, which
    // this method does not receive.
    engine::IConsent::Parameters parameters = SDKParameterHelper::GetAllSDKParameters();
    parameters[DOMAIN_DATA_URL] = m_domainDataUrl;
    parameters[SDK_PARAM_LOCATION] = location;
    parameters[SDK_PARAM_DOMAIN_ID] = domainId;
    parameters[SDK_PARAM_LANGUAGE] = language;
    parameters[SDK_PARAM_API_VERSION] = apiVersion;
    // Must come before ReloadSDKWithNewKeys, which reads the parameters back from the store rather
    // than taking them from here.
    SDKParameterHelper::SetAllSDKParameters(parameters);

    try {
        m_files.CopyPages();
    } catch (const IOError& error) {
        return Fail(error.what());
    }
    LoadWebView();
    m_sdk.SetDarkMode(false);
    // Removing first keeps a second load from subscribing twice and handling each event twice.
    m_sdk.OnEvent.Remove(this);
    m_sdk.OnEvent.Add(this, &CustomCmpContentViewController::SDK_Event_Handler);
    ReloadSDKWithNewKeys();
}

void CustomCmpContentViewController::LoadWebView() {
    m_bridge = New<CmpPageBridge>(m_sdk, m_files.UrlOf(""));
    m_bridge->CMUI_OnShowingBanner.Add(this, &CustomCmpContentViewController::CmpContentViewer_CMUI_OnShowingBanner);
    m_bridge->CMUI_OnShowingOther.Add(this, &CustomCmpContentViewController::CmpContentViewer_CMUI_OnShowingOther);
    m_bridge->CMUI_OnClose.Add(this, &CustomCmpContentViewController::CmpContentViewer_CMUI_OnClose);
    m_bridge->CMUI_ClickedOnURL.Add(this, &CustomCmpContentViewController::CmpContentViewer_CMUI_ClickedOnURL);
    CMUI_DataIsReady.Add(this, &CustomCmpContentViewController::CmpContentViewer_CMUI_DataIsReady);
}

void CustomCmpContentViewController::CmpContentViewer_CMUI_OnShowingBanner() {
    AdjustTopMargin("full");
}

void CustomCmpContentViewController::CmpContentViewer_CMUI_OnShowingOther() {
    AdjustTopMargin("full");
}

void CustomCmpContentViewController::CmpContentViewer_CMUI_OnClose() {
    m_userActionTaken = true;
    AdjustTopMargin("empty");
}

// Success is not reported here: the callback only handles an error, and the data arrives later as
// events.
void CustomCmpContentViewController::ReloadSDKWithNewKeys() {
    m_dataLoadStatus = "Started loading data";
    engine::LogInfo("[Cmp] Loading data");
    m_sdk.Start(SDKParameterHelper::GetAllSDKParameters(), Bind(this, [this](const std::optional<std::string>& error) {
                    if (error) Fail(*error);
                }));
}

// Also unsubscribes, so a retry has to go through ManuallyLoad, which subscribes again.
void CustomCmpContentViewController::Fail(const std::string& error) {
    engine::LogError("[CMP] !!! CM SDK NOT LOADED !!! ");
    m_dataLoadStatus = "Data loading failed! " + error;
    engine::LogError(error);
    m_sdk.OnEvent.Remove(this);
    // Runs a copy, because the action may call ManuallyLoad, which replaces m_onLoadError while it
    // is running.
    if (const Action onError = m_onLoadError) onError();
}

void CustomCmpContentViewController::SDK_Event_Handler(engine::ConsentEvent kind, const engine::Json& properties) {
    using enum engine::ConsentEvent;
    try {
        switch (kind) {
            case BANNER_DATA_AVAILABLE: return OnBannerData();
            case VENDOR_LIST_DATA_AVAILABLE:
                // The file is rewritten before the bridge is told of the change, so a page loaded
                // from then on finds the new data.
                m_files.WriteVendorListData(m_sdk.VendorListData());
                return m_bridge->VendorListDataChanged();
            case GROUPS_DATA_CHANGED: return m_bridge->GroupsDataChanged();
            case SDK_CONSENT_VALUES_CHANGED: return OnConsentReport(properties);
            case PROFILE_WARNING:
                engine::LogWarning(properties.ToString(true));
                engine::LogWarning(properties["message"].ToString());
                return PrintLog();
            case NEW_PROFILE_VALUES_AVAILABLE: return PrintLog();
        }
    } catch (const std::runtime_error& error) {
        // A runtime error while writing data or reading a report becomes a failed load instead of
        // escaping into the service's event call.
        Fail(error.what());
    }
}

void CustomCmpContentViewController::OnBannerData() {
    // Both writes change the names inside the pages, so they have to precede LoadBanner; a page
    // opened earlier would point at files that have been deleted.
    m_files.WriteBannerData(m_sdk.BannerData());
    m_files.WritePreferenceCenterData(m_sdk.PreferenceCenterData());
    m_bridge->BannerDataChanged();

    engine::LogInfo("[Cmp] !!! CMP SDK READY !!! ");
    if (m_sdk.IsBannerRequired()) LoadBanner();
    PrintLog();
    m_dataLoadStatus = "Data loaded succesfully";
    // Set before the event is raised, so that its listeners already see DataLoaded() as true.
    m_dataLoaded = true;
    CMUI_DataIsReady.Raise();
}

void CustomCmpContentViewController::OnConsentReport(const engine::Json& properties) {
    // Replaces the whole list before OnConsentChanged is raised, since listeners ask GetSDKConsent
    // for the new state.
    m_currentSDKConsents = engine::Read<std::vector<SDKConsentInfo>>(properties["sdk_status_changes"]);
    for (const ConsentGroupInfo& group : engine::Read<std::vector<ConsentGroupInfo>>(m_sdk.SavedProfile())) {
        engine::LogInfo("[CONSENT] " + group.ToString());
    }
    // Closing the dialog sets the flag, and the exchange clears it, so one closing lets one report
    // through. With the banner still required and nothing closed, the report is only stored and
    // logged. If no banner is required, every report passes.
    if (std::exchange(m_userActionTaken, false) || !m_sdk.IsBannerRequired()) {
        // The action stays set and runs again on later reports that pass, so it must bear
        // repetition. The copy keeps it alive if it starts another load.
        if (const Action onInitDone = m_onInitDone) onInitDone();
        OnConsentChanged.Raise();
    }
    PrintLog();
}

void CustomCmpContentViewController::PrintLog() {
    const std::vector<std::string> lines = m_sdk.TakeLog();
    if (!lines.empty()) engine::LogInfo(Join(lines, "\n"));
}

// Searches the latest report. An unknown identifier, or a status other than these two, counts as
// no consent.
bool CustomCmpContentViewController::GetSDKConsent(const std::string& id) const {
    const auto found = std::ranges::find(m_currentSDKConsents, id, &SDKConsentInfo::sdk_SdkId);
    return found != m_currentSDKConsents.end() &&
           (found->sdk_status == "active" || found->sdk_status == "always active");
}

void CustomCmpContentViewController::LoadBanner() {
    engine::LogInfo("Loading Banner... ");
    if (!m_bridge) engine::LogError("Load banner exception -> the dialog has not been loaded");
    LoadPage("banner.html");
}

// Only makes the view visible and loads the address; the slide onto the screen follows from the
// bridge's showing events.
void CustomCmpContentViewController::LoadPage(std::string_view page) {
    if (!m_bridge) return;
    m_bridge->View().SetVisible(true);
    m_bridge->View().LoadUrl(m_files.UrlOf(page));
}

void CustomCmpContentViewController::AdjustTopMargin(std::string_view layoutHeight) {
    if (!m_bridge || !m_coroutineHost) return;
    m_coroutineHost->StopAllCoroutines();  // two slides at once would pull the view both ways
    m_coroutineHost->StartCoroutine(SlideTo(TopMarginFor(layoutHeight)));
}

engine::Routine CustomCmpContentViewController::SlideTo(int topMargin) {
    // Holds its own pointer to the view, since a new load or Dispose can change m_bridge between
    // two frames.
    const Ptr<engine::WebView> view = &m_bridge->View();
    if (view->Margins().top == topMargin) co_await engine::NextFrame();
    for (float elapsed = 0; elapsed < SLIDE_SECONDS; elapsed += engine::Engine::Current().Time().DeltaTime()) {
        // Starts from the current margin, not the first one, so the steps add up and the slide
        // gets ahead of a linear one. A quarter of the way through the time, a view at 1000 bound
        // for 0 moves to 750, and the next frame goes on from there.
        view->SetMargins({.top = static_cast<int>(std::lerp(view->Margins().top, topMargin, elapsed / SLIDE_SECONDS))});
        co_await engine::NextFrame();
    }
    // The loop ends before the fraction reaches 1 and cuts off decimals, so the exact margin is
    // set here.
    view->SetMargins({.top = topMargin});
}

// ManuallyLoad switches dark mode off, so a mode chosen before a load does not outlast it. The
// cache is cleared first so that the reload fetches the page anew.
void CustomCmpContentViewController::SetDarkMode(bool dark) {
    m_sdk.SetDarkMode(dark);
    if (!m_bridge) return;
    m_bridge->View().ClearCache();
    m_bridge->View().Reload();
}

void CustomCmpContentViewController::ResetController() {
    m_userActionTaken = false;
    m_sdk.OnEvent.Remove(this);
}

void CustomCmpContentViewController::ClearData() {
    // Listening stops first, so events caused by the clearing do not reach the handler.
    ResetController();
    m_sdk.ClearSavedConsent();
}

void CustomCmpContentViewController::Dispose() {
    ResetController();
    if (m_coroutineHost) m_coroutineHost->Destroy();
    // Without a bridge, LoadPage and AdjustTopMargin return at once.
    m_bridge = nullptr;
}

}  // namespace Scrimlands

/*
 * Links the web pages of the consent dialog to the consent SDK, in both directions. A page's
 * command reaches OnMessage as text, is split by Dispatch and goes to the handler of the page it
 * names, which records choices, moves the view or raises an event. Data travels back as script
 * calls that Send posts to the main thread. OnStarted notes whether the view shows one of the
 * dialog's own pages, and both commands and outgoing data depend on that flag. The colors and
 * groups are cached here, so that a page can be given them whenever it reports that it has loaded.
 */
#include "game/shell/consent/CmpPageBridge.h"

#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/SystemServices.h"
#include "engine/web/Url.h"
#include "foundation/text/Strings.h"
#include "game/shell/consent/CmpPageFiles.h"

namespace Scrimlands {
namespace {

using engine::ConsentDecision;
using engine::ConsentSubject;
using engine::Json;

// Compared without regard to case; its length is also what is cut off before the command is split.
constexpr std::string_view COMMAND_PREFIX = "HTTPS://CMSDK/";
// How long the page that the player returns to gets to come up before it is sent its data.
constexpr float RETURN_DELAY = 0.3f;
constexpr float RETURN_FROM_DETAILS_DELAY = 0.4f;

engine::OutsideServices& Outside() {
    return engine::Engine::Current().Outside();
}

engine::WebViewOptions::Callback LogAs(std::string name) {
    return [name](const std::string& text) { engine::LogInfo(fmt::format("{}[{}]", name, text)); };
}

void OpenOutside(const std::string& address) {
    const std::optional<engine::Url> url = engine::Url::Parse(address);
    // Only web addresses go to the system's browser. Other schemes and text that does not parse
    // are dropped.
    if (url && url->IsWeb()) Outside().Links().OpenUrl(address);
}

// Keeps the members whose key contains "color" in any case: textColor stays, title goes. Data that
// is no object gives an empty set of members.
Json ColorsOf(const Json& data) {
    Json colors = Json::Members();
    if (!data.IsObject()) return colors;
    for (const auto& [key, value] : data.AsObject()) {
        if (Contains(ToLower(key), "color")) colors.Set(key, value);
    }
    return colors;
}

// Cuts each group down to its id and its two control states, and skips those that the source
// lacks. Without an array of groups the result is an empty array.
Json GroupsOf(const Json& preferenceCenter) {
    Json::Array groups;
    if (!preferenceCenter["groups"].IsArray()) return groups;
    for (const Json& source : preferenceCenter["groups"].AsArray()) {
        Json& group = groups.emplace_back(Json::Members());
        for (const char* key : {"CustomGroupId", "uiControlState", "uiControlState_LI"}) {
            if (const Json* value = source.Find(key)) group.Set(key, *value);
        }
    }
    return groups;
}

}  // namespace

/// One command of a page. Asking for an argument that it lacks raises `FormatError`.
class CmpPageBridge::Command {
public:
    // Needs at least two pieces, since Is reads the second one unchecked; Dispatch sees to that.
    // Piece 0 is the page and piece 1 the command, so argument 1 is piece 2.
    explicit Command(std::vector<std::string> pieces) : m_pieces(std::move(pieces)) {}

    bool Is(std::string_view name) const { return EqualsIgnoreCase(m_pieces[1], name); }

    /// Arguments count from 1.
    const std::string& Text(size_t argument) const {
        // For sdklist|updateconsentvalueforsdk|A|true there are 4 pieces: Text(2) is piece 3,
        // "true", and Text(3) raises the error.
        if (argument + 1 >= m_pieces.size()) throw FormatError("an argument is missing");
        return m_pieces[argument + 1];
    }
    // Only the exact text "true" counts as true. Any other text is false, not an error.
    bool Flag(size_t argument) const { return Text(argument) == "true"; }
    // The length is checked first, so a missing flag reads as false instead of raising an error.
    bool OptionalFlag(size_t argument) const { return argument + 1 < m_pieces.size() && Flag(argument); }
    double Number(size_t argument) const {
        const std::optional<double> number = ParseDouble(Text(argument));
        // Infinity and not-a-number are refused as well, because the value is later written into a
        // script as a scroll position.
        if (!number || !std::isfinite(*number)) throw FormatError("an argument is no number");
        return *number;
    }

private:
    std::vector<std::string> m_pieces;
};

CmpPageBridge::CmpPageBridge(engine::IConsent& sdk, std::string ownPages)
    : m_sdk(sdk), m_ownPages(std::move(ownPages)) {
    m_view = Outside().WebViews().Create({.onMessage = Bind(this, &CmpPageBridge::OnMessage),
                                          .onError = LogAs("CallOnError"),
                                          .onHttpError = LogAs("CallOnHttpError"),
                                          .onLoaded = Bind(this, &CmpPageBridge::OnLoaded),
                                          .onStarted = Bind(this, &CmpPageBridge::OnStarted),
                                          .onHooked = LogAs("CallOnHooked")});
    m_view->SetHookPattern("^cmsdk://*");
    // A top margin of the full screen height leaves the view no room, on top of its being hidden.
    m_view->SetMargins({.top = engine::Engine::Current().Screen().Height()});
    m_view->SetTextZoom(100);
    m_view->SetVisible(false);
}

// Refreshes all three caches whichever page is open, but sends the colors only to a page that uses
// them. A page opened later gets them when it reports didloaddata.
void CmpPageBridge::BannerDataChanged() {
    const Json preferenceCenter = m_sdk.PreferenceCenterData();
    m_bannerColors = ColorsOf(m_sdk.BannerData());
    m_pcColors = ColorsOf(preferenceCenter);
    m_groupsData = GroupsOf(preferenceCenter);

    // The path is stored in lower case, so the names compared with it must be in lower case too.
    if (Contains(m_currentWebPath, "banner.html")) Send("bannerColorsChanged", m_bannerColors);
    if (Contains(m_currentWebPath, "preference-center.html") || Contains(m_currentWebPath, "purpose-details.html")) {
        Send("pcColorsChanged", m_pcColors);
    }
}

void CmpPageBridge::VendorListDataChanged() {
    m_vendorColors = ColorsOf(m_sdk.VendorListData());
    // Sent whatever page is open, and kept for the vendor list, which is given the colors again
    // once it has loaded.
    Send("vendorColorsChanged", m_vendorColors);
}

void CmpPageBridge::GroupsDataChanged() {
    m_groupsData = GroupsOf(m_sdk.PreferenceCenterData());
    Send("groupsChanged", m_groupsData);
}

void CmpPageBridge::OnMessage(const std::string& message) {
    engine::LogInfo(fmt::format("CallFromJS[{}]", message));
    // Decoding comes before the split, so an escaped bar separates too: sdklist%7Cclose becomes
    // sdklist|close. Web links below use the undecoded message, as decoding could change where an
    // address leads.
    const std::string decoded = engine::UnescapeUrl(message);
    if (EqualsIgnoreCase(decoded.substr(0, COMMAND_PREFIX.size()), COMMAND_PREFIX)) {
        // A page that a link led to could otherwise answer the dialog in the player's name.
        if (!m_ownPageShown) return engine::LogWarning("[CMP] Ignored a command from a page that is not the dialog's");
        Dispatch(decoded.substr(COMMAND_PREFIX.size()));
    } else if (ToLower(message).starts_with("file")) {
        // Remembered as the page now open, which BannerDataChanged consults to choose what to
        // send.
        m_currentWebPath = ToLower(decoded);
    } else if (message.starts_with("http") && m_ownPageShown) {
        OpenOutside(message);
    }
}

void CmpPageBridge::OnStarted(const std::string& address) {
    engine::LogInfo(fmt::format("CallOnStarted[{}]", address));
    // The prefix alone is not enough: pages/../other/x begins with pages/ and yet lies outside
    // that folder. The flag is renewed at each start, so it follows the view when a link leads
    // away and when it comes back.
    m_ownPageShown = address.starts_with(m_ownPages) && !Contains(address, "..");
}

void CmpPageBridge::OnLoaded(const std::string& address) {
    engine::LogInfo(fmt::format("CallOnLoaded[{}]", address));
    if (address.starts_with("http")) {
        // A web page that has loaded inside the view is taken back and opened in the browser
        // instead, which leaves the dialog in place.
        m_view->GoBack();
        OpenOutside(address);
    } else {
        m_view->EvaluateScript("postToGame('ua=' + navigator.userAgent)");
    }
}

void CmpPageBridge::Dispatch(std::string_view commandText) {
    static constexpr std::pair<std::string_view, void (CmpPageBridge::*)(const Command&)> PAGES[] = {
        {"banner", &CmpPageBridge::OnBanner},
        {"preferencecenter", &CmpPageBridge::OnPreferenceCenter},
        {"purposedetails", &CmpPageBridge::OnPurposeDetails},
        {"customillustration", &CmpPageBridge::OnCustomIllustration},
        {"sdklist", &CmpPageBridge::OnSdkList},
        {"vendorlist", &CmpPageBridge::OnVendorList},
        {"vendordetails", &CmpPageBridge::OnVendorDetails},
    };
    // For example, vendorlist|updateconsentvalueforvendor|7|true goes to OnVendorList with 7 and
    // true as its arguments 1 and 2. A page or a command that nobody knows has no effect.
    const std::vector<std::string> pieces = Split(commandText, '|');
    // Command reads the second piece without a check, so a shorter text has to stop here.
    if (pieces.size() < 2) return;
    // A bad argument costs one command and a log line, and the dialog goes on. Arguments are read
    // before the SDK is called, so a consent command that lacks one records nothing.
    try {
        for (const auto& [page, handle] : PAGES) {
            if (EqualsIgnoreCase(pieces[0], page)) (this->*handle)(Command(pieces));
        }
    } catch (const FormatError& error) {
        engine::LogError(fmt::format("[CMP] Ignored the command {}: {}", commandText, error.what()));
    }
}

void CmpPageBridge::OnBanner(const Command& command) {
    // Pages report in two steps: readyfordata is answered with a call to doDataBinding, and
    // didloaddata is the moment to send what the bridge has cached.
    if (command.Is("readyfordata")) {
        CMUI_OnShowingBanner.Raise();
        m_view->EvaluateScript("doDataBinding()");
    } else if (command.Is("didloaddata")) {
        CMUI_OnShowingBanner.Raise();
        Send("bannerColorsChanged", m_bannerColors);
    } else if (command.Is("close")) {
        Decide(ConsentDecision::BANNER_CLOSE);
    } else if (command.Is("accept")) {
        Decide(ConsentDecision::BANNER_ACCEPT_ALL);
    } else if (command.Is("reject")) {
        Decide(ConsentDecision::BANNER_REJECT_ALL);
    }
}

void CmpPageBridge::OnPreferenceCenter(const Command& command) {
    // These commands change, settle or leave the choices, so the next showing starts at the top.
    // Opening a details page is not among them, which lets the remembered position survive the
    // trip there and back.
    for (const char* resets :
         {"updateconsentvalueforcategory", "confirmchoices", "allowall", "rejectall", "close", "back"}) {
        if (command.Is(resets)) m_lastKnownScrollPosition = 0;
    }
    if (command.Is("readyfordata")) {
        CMUI_OnShowingOther.Raise();
        m_view->EvaluateScript("doDataBinding()");
    } else if (command.Is("didloaddata")) {
        CMUI_OnShowingOther.Raise();
        Send("refreshDsidInfo", m_sdk.DataSubjectDetails());
        // Null groups mean that no group data has been read yet; the position is then held back.
        if (!m_groupsData.IsNull()) Send("updateScrollPosition", m_lastKnownScrollPosition);
        Send("pcColorsChanged", m_pcColors);
        Send("groupsChanged", m_groupsData);
        Send("bannerColorsChanged", m_bannerColors);
    } else if (command.Is("rememberposition")) {
        m_lastKnownScrollPosition = command.Number(1);
    } else if (command.Is("updateconsentvalueforcategory")) {
        // This page may write the value as "true" or as "1". The third argument may be left out
        // and then counts as false.
        m_sdk.SetCategoryConsent(command.Text(1), command.Flag(2) || command.Text(2) == "1", command.OptionalFlag(3));
    } else if (command.Is("confirmchoices")) {
        Decide(ConsentDecision::SAVE_PENDING_CHANGES);
    } else if (command.Is("allowall")) {
        Decide(ConsentDecision::PREFERENCE_CENTER_ACCEPT_ALL);
    } else if (command.Is("rejectall")) {
        Decide(ConsentDecision::PREFERENCE_CENTER_REJECT_ALL);
    } else if (command.Is("close")) {
        // Discarded before closing, so that choices which were switched but not confirmed do not
        // stay pending.
        m_sdk.DiscardPendingChanges();
        CloseWithoutDecision();
    } else if (command.Is("back")) {
        m_sdk.DiscardPendingChanges();
        CMUI_OnShowingBanner.Raise();
        m_view->GoBack();
    }
}

void CmpPageBridge::OnPurposeDetails(const Command& command) {
    if (command.Is("readyfordata")) {
        CMUI_OnShowingOther.Raise();
        m_view->EvaluateScript("doDataBinding()");
    } else if (command.Is("didloaddata")) {
        CMUI_OnShowingOther.Raise();
        // The details page has a scroll position of its own, so scrolling here does not disturb
        // that of the preference center.
        if (!m_groupsData.IsNull()) Send("updateScrollPosition", m_lastKnownScrollPositionPCDetails);
        SendGroupsAndColors();
    } else if (command.Is("rememberposition")) {
        m_lastKnownScrollPositionPCDetails = command.Number(1);
    } else if (command.Is("updateconsentvalueforcategory")) {
        m_sdk.SetCategoryConsent(command.Text(1), command.Flag(2), command.OptionalFlag(3));
    } else if (command.Is("updateconsentvalueforcategoryli")) {
        m_sdk.SetConsent(ConsentSubject::CATEGORY_LEGITIMATE_INTEREST, command.Text(1), command.Flag(2));
    } else if (command.Is("close")) {
        CloseWithoutDecision();
    } else if (command.Is("back")) {
        // The next details page may be for another purpose, so it starts at the top.
        m_lastKnownScrollPositionPCDetails = 0;
        m_view->GoBack();
        // The page returned to was filled before the choices made here, so it is sent the groups
        // again once it has had time to come up.
        After(RETURN_FROM_DETAILS_DELAY, &CmpPageBridge::SendGroupsAndColors);
    }
}

void CmpPageBridge::OnCustomIllustration(const Command& command) {
    if (command.Is("readyfordata")) m_view->EvaluateScript("doDataBinding()");
    if (command.Is("readyfordata") || command.Is("didloaddata")) CMUI_OnShowingOther.Raise();
    if (command.Is("back")) m_view->GoBack();
}

void CmpPageBridge::OnSdkList(const Command& command) {
    if (command.Is("readyfordata")) {
        m_view->EvaluateScript("doDataBinding()");
        CMUI_OnShowingOther.Raise();
    } else if (command.Is("didloaddata")) {
        CMUI_OnShowingOther.Raise();
        Send("pcColorsChanged", m_pcColors);
        Send("sdkListConsentsChanged", m_sdk.Choices(ConsentSubject::SDK));
    } else if (command.Is("updateconsentvalueforsdk") || command.Is("updateconsentvalueforsdks")) {
        // One or several SDKs come in the same form, the ids first and then the value; the text of
        // ids is handed on unsplit.
        m_sdk.SetConsent(ConsentSubject::SDK, command.Text(1), command.Flag(2));
    } else if (command.Is("close")) {
        CloseWithoutDecision();
    } else if (command.Is("back")) {
        m_view->GoBack();
        After(RETURN_DELAY, &CmpPageBridge::SendGroupsAndColors);
    }
}

void CmpPageBridge::OnVendorList(const Command& command) {
    // The commands for several vendors give the value first.
    if (command.Is("readyfordata")) {
        CMUI_OnShowingOther.Raise();
        m_view->EvaluateScript("doDataBinding()");
    } else if (command.Is("didloaddata")) {
        CMUI_OnShowingOther.Raise();
        SendVendorChoices();
        Send("vendorColorsChanged", m_vendorColors);
    } else if (command.Is("updateconsentvalueforvendor")) {
        m_sdk.SetConsent(ConsentSubject::VENDOR, command.Text(1), command.Flag(2));
    } else if (command.Is("updateconsentvalueforvendors")) {
        // With the arguments true|7, Flag(1) gives the value and Text(2) the vendors. Swapping
        // them to match the single form would read the ids as a flag, which gives false.
        m_sdk.SetConsent(ConsentSubject::VENDOR, command.Text(2), command.Flag(1));
    } else if (command.Is("updateconsentvalueforgooglevendor")) {
        m_sdk.SetConsent(ConsentSubject::AD_PARTNER, command.Text(1), command.Flag(2));
    } else if (command.Is("updateconsentvalueforgooglevendors")) {
        m_sdk.SetConsent(ConsentSubject::AD_PARTNER, command.Text(2), command.Flag(1));
    } else if (command.Is("close") || (command.Is("back") && !m_view->CanGoBack())) {
        // Opened as the first page, the list has nothing to go back to, so back ends the dialog as
        // close does. This test must stay ahead of the plain back below.
        CloseWithoutDecision();
    } else if (command.Is("back")) {
        m_view->GoBack();
        // The argument is read only on iOS, so a back command without one raises no error on other
        // platforms.
        if (engine::Engine::Current().Application().IsIos() && command.Text(1) == "banner")
            CMUI_OnShowingBanner.Raise();
    }
}

void CmpPageBridge::OnVendorDetails(const Command& command) {
    if (command.Is("readyfordata")) {
        CMUI_OnShowingOther.Raise();
        m_view->EvaluateScript("doDataBinding()");
    } else if (command.Is("didloaddata")) {
        CMUI_OnShowingOther.Raise();
        ReflectUnsavedChanges();
    } else if (command.Is("updateconsentvalueforvendor")) {
        m_sdk.SetConsent(ConsentSubject::VENDOR, command.Text(1), command.Flag(2));
    } else if (command.Is("updateconsentvalueforvendorlegitimateinterest")) {
        m_sdk.SetConsent(ConsentSubject::VENDOR_LEGITIMATE_INTEREST, command.Text(1), command.Flag(2));
    } else if (command.Is("accept") || command.Is("close") || command.Is("back") || command.Is("reject")) {
        // All four commands just lead back; the choices themselves arrive through the update
        // commands above. The list is then sent the vendor choices anew.
        m_view->GoBack();
        After(RETURN_DELAY, &CmpPageBridge::SendVendorChoices);
    }
}

void CmpPageBridge::Decide(ConsentDecision decision) {
    // The decision is recorded before the event, so a listener that reacts to the closing finds it
    // in the SDK.
    m_sdk.Decide(decision);
    CMUI_OnClose.Raise();
}

void CmpPageBridge::CloseWithoutDecision() {
    // Start-up waits for a consent report, so leaving an unanswered dialog counts as closing its banner.
    if (m_sdk.IsBannerRequired()) {
        // Discarding first keeps half-made choices out of the decision that closes the banner.
        m_sdk.DiscardPendingChanges();
        m_sdk.Decide(ConsentDecision::BANNER_CLOSE);
    }
    CMUI_OnClose.Raise();
}

void CmpPageBridge::SendGroupsAndColors() {
    Send("groupsChanged", m_groupsData);
    Send("pcColorsChanged", m_pcColors);
}

void CmpPageBridge::SendVendorChoices() {
    ReflectUnsavedChanges();
    SendChoices("reflectUnsavedChangesGoogle", ConsentSubject::AD_PARTNER);
}

void CmpPageBridge::SendChoices(std::string_view function, ConsentSubject subject) {
    const Json choices = m_sdk.Choices(subject);
    // With no choices for the subject nothing is sent, and the page keeps what it shows.
    if (choices.IsObject() && !choices.AsObject().empty()) Send(function, choices);
}

void CmpPageBridge::Send(std::string_view function, const Json& argument) {
    // Null stands for data that has not been read yet, so there is nothing to tell the page.
    if (argument.IsNull()) return;
    // The script is put together now, so it carries the data as it was at this call even if a
    // cache changes before it runs.
    const std::string script = fmt::format("{}({})", function, ToScriptLiteral(argument));
    // By the time it runs, a link may have led the view to a page that must not see the player's choices.
    Outside().MainThread().Post(Bind(this, [this, script] {
        if (m_ownPageShown) m_view->EvaluateScript(script);
    }));
}

void CmpPageBridge::After(float seconds, void (CmpPageBridge::*method)()) {
    // The method reads the caches when the delay is over, not now, so changes made in between are
    // included.
    Outside().MainThread().Post(Bind(this, method), seconds);
}

}  // namespace Scrimlands

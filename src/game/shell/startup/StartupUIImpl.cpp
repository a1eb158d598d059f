/*
 * Runs the screen shown during startup and while a track loads: one container whose panels are
 * switched on and off. ShowUI has to come first, because the other methods, apart from DestroyUI,
 * use the container without testing for it. The sign-in and CMP steps clear the screen through
 * ResetUI before they show their own panel, while the terms and the dialogs appear on top of what
 * is there. Decisions are not stored as pending state; they reach the caller through the callbacks
 * placed on the buttons. The first HideUI ends the first-load mode, in which the loading screen is
 * not tied to a sport.
 */
#include "game/shell/startup/StartupUIImpl.h"

#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "engine/math/Random.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/SystemServices.h"
#include "engine/time/Time.h"
#include "engine/web/Url.h"
#include "framework/app/Log.h"
#include "framework/app/config/DeploymentSettings.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/managers/ConsentManager.h"
#include "framework/app/ui/UIManager.h"
#include "framework/services/files/FileUtils.h"
#include "framework/services/http/CoreMessages.h"
#include "framework/services/http/CoreRoutes.h"
#include "framework/services/http/HttpManager.h"
#include "game/layouts/leagues/LeagueWidgets.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"
#include "game/layouts/startup/ZVContainerLoadingUIA.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/meta/data/GraphicsManager.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

constexpr std::string_view CHANNEL = "StartupUI";
/// The deployment setting of the host of the policy pages.
constexpr std::string_view POLICY_HOST_SETTING = "policyHost";

void Info(std::string_view message) {
    Log::Info(fmt::format("[{}] {}", CHANNEL, message));
}

// The folder "bmx" with the name "trick_Smith" gives "images/trick_images/bmx/trick_Smith".
std::vector<std::string> TrickImages(std::string_view folder, std::initializer_list<std::string_view> names) {
    std::vector<std::string> paths;
    for (std::string_view name : names) paths.push_back(fmt::format("images/trick_images/{}/{}", folder, name));
    return paths;
}

// An id without a text comes back as itself, so a missing entry shows up on the screen as its id
// and not as a blank.
std::string Localized(const std::string& id) {
    return App::LocalizationManager().GetString(id).value_or(id);
}

/// One of `count`, from the engine's generator, so that a run with a seed shows the same pictures and tips.
size_t PickIndex(size_t count) {
    // Callers use the result as an index, so it has to stay below count: 10 entries allow 0 to 9.
    // A count of 0 has no valid answer, so the lists must not be empty.
    return static_cast<size_t>(engine::Engine::Current().Random().Range(0, static_cast<int>(count)));
}

void Show(UIElement element, bool shown) {
    // A wrapper can be held longer than its element lives, so a destroyed element is passed over.
    if (!element.IsDestroyed()) element.SetActivity(shown);
}

}  // namespace

StartupUIImpl::StartupUIImpl() {
    // The arrays count from 0 and the ids from 1: i = 0 gives "tip_generic_1" and i = 9 gives
    // "tip_generic_10".
    for (int i = 0; i < 10; ++i) {
        m_GenericTipLocIDs[i] = fmt::format("tip_generic_{}", i + 1);
        m_JamTipLocIDs[i] = fmt::format("tip_jam_{}", i + 1);
    }
    // GetRandomTrickImage reads this map with at(), which throws for a missing key. Each sport
    // that a loading screen can ask for, and each one in m_availableTrickSports, therefore needs a
    // list here. Sport::NONE has none, as it is swapped for a real sport before the lookup.
    m_trickImages[Sport::BMX] = TrickImages(
        "bmx", {"trick_360Spin",  "trick_360Tabletop",      "trick_720Spin",   "trick_BarSpin",        "trick_Crankarm",
                "trick_Crooked",  "trick_Decade",           "trick_DoublePeg", "trick_DoubleTailwhip", "trick_Icepick",
                "trick_Nothing",  "trick_SeatgrabSuperman", "trick_Smith",     "trick_Superman",       "trick_Tabletop",
                "trick_Tailwhip", "trick_Toboggan",         "trick_Toothpick", "trick_X-UpDoublePeg",  "trick_X-Up"});
    m_trickImages[Sport::SKATE] =
        TrickImages("skate", {"skate_test",      "trick_360Air",    "trick_360Flip",        "trick_5-0",
                              "trick_Airwalk",   "trick_Benihana",  "trick_Boardslide",     "trick_BS360Mute",
                              "trick_ChristAir", "trick_Darkslide", "trick_FS360Stalefish", "trick_FS720Indy",
                              "trick_Heelflip",  "trick_Kickflip",  "trick_LaserFlip",      "trick_Melon",
                              "trick_Method",    "trick_Nosegrind", "trick_Noseslide",      "trick_PopShove-It",
                              "trick_RocketAir", "trick_Tailslide", "trick_TripleKickflip"});
    m_trickImages[Sport::FREERUN] = TrickImages(
        "freerun", {"trick_360SpeedVault", "trick_Pike",          "trick_PopReverseVault", "trick_UfoVault",
                    "trick_XMarksTheSpot", "trick_KongVault",     "trick_360Spin",         "trick_720Spin",
                    "trick_NinjaFall",     "trick_BendAir",       "trick_FrontHandspring", "trick_SideFlip",
                    "trick_SplitVault",    "trick_Swallow",       "trick_ButterflyKick",   "trick_DashVault",
                    "trick_ArcSideFlip",   "trick_SpeedVault",    "trick_ReverseVault",    "trick_Railflip",
                    "trick_DoublePythons", "trick_LotusSideFlip", "trick_KneeTuck",        "trick_ButterflyTwist",
                    "trick_PopDoubleLeg",  "trick_FoldFlip",      "trick_KashVault",       "trick_Aerial"});
}

// The screen

void StartupUIImpl::ShowUI() {
    // HideUI only deactivates the container, so this branch also brings back one that was hidden
    // earlier. A container whose element was destroyed elsewhere counts as missing and is built
    // anew.
    if (m_ContainerLoadingUIA && !m_ContainerLoadingUIA->IsDestroyed()) {
        Log::Warning("Startup UI already visible");
        m_ContainerLoadingUIA->BaseElement().SetActivity(true);
    } else {
        Info("Showing UI");
        m_ContainerLoadingUIA = New<ZVContainerLoadingUIA>(App::UI().LoadingScreenElement());
    }
    // Needed after both branches: a reused container still has the panels of its last use switched
    // on.
    ResetUI();
}

void StartupUIImpl::HideUI() {
    Info("Hiding UI");
    Show(m_ContainerLoadingUIA->BaseElement(), false);
    // From here on the loading screen shows the sport container and pictures of the track's own
    // sport. Neither ResetUI nor DestroyUI sets this back, so a rebuilt container does not return
    // to the first-load look.
    m_firstLoad = false;
}

// Hides the panels one by one and leaves the container itself active, so that the caller can show
// the panel it wants next. A new panel has to be added here too, or it would stay visible behind
// the following step. Texts and the fill of the bar are left as they are.
void StartupUIImpl::ResetUI() {
    ZVContainerLoadingUIA& ui = *m_ContainerLoadingUIA;
    Show(ui.ZVContentLoadingBar().BaseElement(), false);
    ui.SetParameterLogoVisible(false);
    Show(ui.ZVContentLoadingScreen().BaseElement(), false);
    Show(ui.ZVContentLoadingCmp().BaseElement(), false);
    Show(ui.ZVContentLoadingToS().BaseElement(), false);
    Show(ui.ZVContentLoadingZelvaneLogi().BaseElement(), false);
    ui.ZVContentLoadingBar().SetParameterSubtitleVisible(false);
    Show(ui.ZVContentLoadingVersionCheck().BaseElement(), false);
    Show(ui.ZVContentLoadingServerOfflin().BaseElement(), false);
    ui.ZVContentLoadingScreen().ZVElementSportHeader().SetParameterLeagueBadgeVisible(false);
    Show(ui.ZVContentLoadingDownloadChec().BaseElement(), false);
    Show(ui.ZVContentLoadingTrackingInfo().BaseElement(), false);
}

// Works without a container too. Clearing the pointer makes the next ShowUI build a new one; until
// then the methods that use the container must not be called.
void StartupUIImpl::DestroyUI() {
    Info("Destroying Startup UI");
    if (m_ContainerLoadingUIA) m_ContainerLoadingUIA->Destroy();
    m_ContainerLoadingUIA = nullptr;
}

// The loading bar

void StartupUIImpl::EnableLoadingBarContainer() {
    Info("EnableLoadingBarContainer");
    // This is the whole panel, with its text. EnableLoadingBar switches only the bar inside it, so
    // the bar is seen only when both are on.
    Show(m_ContainerLoadingUIA->ZVContentLoadingBar().BaseElement(), true);
}

void StartupUIImpl::DisableLoadingBarContainer() {
    Info("DisableLoadingBarContainer");
    Show(m_ContainerLoadingUIA->ZVContentLoadingBar().BaseElement(), false);
}

void StartupUIImpl::SetLoadingBarText(const std::string& text) {
    Info("SetLoadingBarText");
    m_ContainerLoadingUIA->ZVContentLoadingBar().SetParameterLoadingText(text);
}

void StartupUIImpl::EnableGameLogoSplash() {
    Info("EnableLoadingImage");
    m_ContainerLoadingUIA->SetParameterLogoVisible(true);
}

void StartupUIImpl::DisableGameLogoSplash() {
    Info("DisableLoadingImage");
    m_ContainerLoadingUIA->SetParameterLogoVisible(false);
}

void StartupUIImpl::EnableLoadingBar() {
    Info("EnableLoadingBar");
    m_ContainerLoadingUIA->ZVContentLoadingBar().SetParameterBarVisible(true);
}

void StartupUIImpl::DisableLoadingBar() {
    Info("DisableLoadingBar");
    m_ContainerLoadingUIA->ZVContentLoadingBar().SetParameterBarVisible(false);
}

void StartupUIImpl::UpdateLoadingBar(float progress, const std::string& text) {
    Info(fmt::format("UpdateLoadingBar {} {}", progress, text));
    ZVContentLoadingBarUIA& bar = m_ContainerLoadingUIA->ZVContentLoadingBar();
    // The progress is handed on as given, with no clamping, so the caller has to keep it within
    // the range of the bar.
    bar.SetParameterLoadingFill(progress);
    bar.SetParameterLoadingText(text);
}

// The loading screen of a track

void StartupUIImpl::EnableContentLoadingElement(const std::any& parameters) {
    // The pointer form of any_cast gives null for another type or an empty value, so the exception
    // below can name the type that is expected.
    const auto* given = std::any_cast<ContentLoadingParameters>(&parameters);
    if (!given) throw std::invalid_argument("The parameters must be of type ContentLoadingParameters");
    // A copy, because the first load overrides the sport and the caller's parameters must stay
    // untouched.
    ContentLoadingParameters shown = *given;
    Sport pictureSport = shown.SportType;
    // Before the first HideUI the screen belongs to no sport: NONE lets the picture come from any
    // available sport, and the sport container is hidden further down.
    if (m_firstLoad) {
        shown.SportType = Sport::NONE;
        pictureSport = Sport::NONE;
    }
    const std::string picture = GetRandomTrickImage(pictureSport);
    const std::string title = shown.IsJam ? shown.JamName : Localized("your_scrimland");
    const Sport selected = Game::SelectedSport();
    const std::string sportNameImage = Game::Graphics().GetSportNameImage(shown.SportType);
    const League league = Game::LeagueManager().GetLeague(shown.SportType);
    const std::string leagueIcon = Game::LeagueManager().GetIcon(selected, league);
    const std::string leagueNameId = Game::LeagueManager().GetNameLocalizationId(league);
    const int rank = Game::SportManager().GetRank(selected);
    const std::string rankImage = Game::Graphics().GetRankRibbonImage(rank);

    ZVContentLoadingScreenUIA& screen = m_ContainerLoadingUIA->ZVContentLoadingScreen();
    ZVElementSportHeaderUIA& header = screen.ZVElementSportHeader();
    screen.SetParameterSportContainerVisible(!m_firstLoad);
    Show(screen.BaseElement(), true);
    screen.SetParameterSportImage(picture);
    // A jam and the player's own track show opposite parts: the jam its league badge, the own
    // track its rank. Both parts are filled in either way, and only their visibility differs.
    screen.SetParameterRankVisible(!shown.IsJam);
    screen.ZVContentRank().SetParameterRankImage(rankImage);
    screen.ZVContentRank().ZVTextHeader().SetParameterTextString(std::to_string(rank));
    header.SetParameterTextString(title);
    header.SetParameterSportNameImage(sportNameImage);
    header.SetParameterLeagueBadgeVisible(shown.IsJam);
    header.SetParameterOwnLevel(!shown.IsJam);
    header.ZVContentLeagueBadge().SetParameterLeagueIcon(leagueIcon);
    header.ZVContentLeagueBadge().ZVTextHeaderAutosize().SetParameterTextLocaId(leagueNameId);

    // ResetUI has hidden the panel and DisableLoadingBar may have switched off the bar in it, so
    // both are turned on again.
    EnableLoadingBarContainer();
    EnableLoadingBar();
    DisplayTips(shown.IsJam);
}

void StartupUIImpl::DisableContentLoadingElement() {
    Show(m_ContainerLoadingUIA->ZVContentLoadingScreen().BaseElement(), false);
}

std::string StartupUIImpl::GetRandomTrickImage(Sport sport) {
    const engine::DateTime now = Now();
    // The last picture is kept until the interval is over, and the sport asked for plays no part
    // until then. With an interval of 10 seconds and a picture chosen at 12:00:00, a call at
    // 12:00:09 returns the same one, and a call at 12:00:10 picks again, which may hit the same
    // picture by chance.
    if (!m_currentTrickImage.empty() && m_prevTrickChangeTime && *m_prevTrickChangeTime + MinChangeInterval > now) {
        return m_currentTrickImage;
    }
    // NONE has no list in the map, so it must become a real sport before at() is called.
    if (sport == Sport::NONE) {
        sport = m_availableTrickSports[PickIndex(m_availableTrickSports.size())];
    }
    const std::vector<std::string>& images = m_trickImages.at(sport);
    m_currentTrickImage = images[PickIndex(images.size())];
    m_prevTrickChangeTime = now;
    return m_currentTrickImage;
}

// Yields a localization id and not a text; DisplayTips hands it to the loading bar as an id.
std::string StartupUIImpl::GetRandomTip(bool isJam) {
    const auto& tips = isJam ? m_JamTipLocIDs : m_GenericTipLocIDs;
    return tips[PickIndex(tips.size())];
}

void StartupUIImpl::DisplayTips(bool jamTip) {
    const engine::DateTime now = Now();
    // The kind of tip matters only when a new one is due; until then the last tip stays, be it
    // generic or for a jam. The comparison is strict: with an interval of 10 seconds, a tip chosen
    // at 12:00:00 still stands at 12:00:10 and changes after that.
    if (m_currentTip.empty() || !m_prevTipChangeTime || *m_prevTipChangeTime + MinChangeInterval < now) {
        m_currentTip = GetRandomTip(jamTip);
        m_prevTipChangeTime = now;
    }
    // Set on every call, even when the tip stays the same, because the tip outlives the container
    // and a rebuilt one does not have it yet.
    m_ContainerLoadingUIA->ZVContentLoadingBar().SetParameterTextLocaId(m_currentTip);
}

// The terms

bool StartupUIImpl::DisplayToSPopupBeforeLoginIfNecessary(ConsentCallback callback) {
    const bool needed = !App::ConsentManager().GetToSBeforeLoginConsent();
    Info(fmt::format("DisplayToSPopupBeforeLoginIfNecessary: {}", needed ? "True" : "False"));
    // False means that no panel appears and the callback will not run, so the caller has to go on
    // by itself. After true it waits for the callback, which is only ever given true, as the panel
    // gets no action for refusing.
    if (!needed) return false;
    Show(m_ContainerLoadingUIA->ZVContentLoadingToS().BaseElement(), true);
    ArmTermsButtons([callback] {
        Info("DisplayToSPopupBeforeLoginIfNecessary Consent given.");
        // Stored before the callback runs, so that a check made from within the callback already
        // finds the consent. The panel stays open until HideTOSPopup or ResetUI.
        App::ConsentManager().SetToSBeforeLoginConsent(true);
        if (callback) callback(true);
    });
    return true;
}

bool StartupUIImpl::DisplayToSPopupAfterLoginIfNecessary(ConsentCallback callback) {
    // After the login the player's data decides whether to ask, and not the consent stored by the
    // consent manager.
    const bool needed = Game::PlayerData().MustAcceptTos();
    Info(fmt::format("DisplayToSPopupAfterLoginIfNecessary: {}", needed ? "True" : "False"));
    if (!needed) return false;
    Show(m_ContainerLoadingUIA->ZVContentLoadingToS().BaseElement(), true);
    ArmTermsButtons(Bind(this, [this, callback] { AcceptTermsAfterLogin(callback); }));
    return true;
}

void StartupUIImpl::AcceptTermsAfterLogin(const ConsentCallback& callback) {
    Info("DisplayToSPopupAfterLoginIfNecessary Consent given.");
    // The consent is stored and reported only once the answer to the request has arrived; without
    // that answer the callback does not run from here. The callback is captured by value, because
    // the answer can come after this method has returned and its reference parameter is gone.
    CoreRoutes::AcceptToS([callback](const EmptyResponse&) {
        App::ConsentManager().SetToSAfterLoginConsent(true);
        if (callback) callback(true);
    });
}

// Shared by the terms before and after the login, which differ only in what consenting does. The
// two links leave the panel open, and their addresses are built at the click, so the host setting
// is read at that moment.
void StartupUIImpl::ArmTermsButtons(Action consent) {
    ZVContentLoadingToSUIA& terms = m_ContainerLoadingUIA->ZVContentLoadingToS();
    EnableAction(terms.ConsentButtonController(), std::move(consent));
    EnableAction(terms.ToSContainerController(), [] { OpenUrl(TermsOfServiceUrl()); });
    EnableAction(terms.PPContainerController(), [] { OpenUrl(PrivacyPolicyUrl()); });
}

void StartupUIImpl::HideTOSPopup() {
    Info("HideTOSPopup");
    Show(m_ContainerLoadingUIA->ZVContentLoadingToS().BaseElement(), false);
}

void StartupUIImpl::ShowThirdPartyLoginPopup(ThirdPartyLoginCallback) {
    Info("ShowThirdPartyLoginPopup");
}

void StartupUIImpl::HideThirdPartyLoginPopup() {
    Info("HideThirdPartyLoginPopup");
}

// Dialogs

void StartupUIImpl::ShowOldVersionDialog() {
    ZVContentLoadingVersionCheckUIA& dialog = m_ContainerLoadingUIA->ZVContentLoadingVersionCheck();
    // The store's address is itself a localized text, so it can differ by language. If it is
    // missing, Localized returns the id, which OpenUrl then has to accept as a web address before
    // anything is opened.
    EnableAction(dialog.ButtonController1(), [] { OpenUrl(Localized(std::string(gameStoreUrlLocId))); });
    Show(dialog.BaseElement(), true);
}

void StartupUIImpl::ShowServerOfflineDialog(Action buttonClicked) {
    ZVContentLoadingServerOfflineUIA& dialog = m_ContainerLoadingUIA->ZVContentLoadingServerOfflin();
    Show(dialog.BaseElement(), true);
    // The click runs the caller's action and nothing else; the dialog stays up until
    // HideServerOfflineDialog or ResetUI.
    dialog.ButtonController().SetClickAction(std::move(buttonClicked));
}

void StartupUIImpl::HideServerOfflineDialog() {
    Show(m_ContainerLoadingUIA->ZVContentLoadingServerOfflin().BaseElement(), false);
}

void StartupUIImpl::DisplayDownloadConfirmationPopup(int64_t totalSize, Action okCallback) {
    ZVContentDownloadCheckUIA& check = m_ContainerLoadingUIA->ZVContentLoadingDownloadChec();
    Show(check.BaseElement(), true);
    check.SetParameterDownloadSize(FileUtils::BytesToLocalizedString(totalSize));
    // Only a phone pays for mobile data; a desktop is not warned about it.
    check.FindElement("text 1").SetActivity(engine::Engine::Current().Application().IsMobilePlatform());
    // The handlers sit on buttons of this very panel, so they hold it weakly: a strong pointer
    // could keep the panel alive through its own buttons, and a plain one could dangle after
    // DestroyUI.
    const Weak<ZVContentDownloadCheckUIA> weak = &check;
    EnableAction(check.DownloadButtonController(), [weak, okCallback] {
        // The panel closes before the callback runs, so it does not cover what the callback shows.
        // The callback runs even if the panel has gone by then.
        if (weak) Show(weak->BaseElement(), false);
        if (okCallback) okCallback();
    });
    EnableAction(check.ExitButtonController(), [] { engine::Engine::Current().Application().Quit(); });
    // The two cancel buttons work as a pair: this one closes the cancel popup, and
    // CancelButtonController1 opens it. Neither starts the download nor quits.
    EnableAction(check.CancelButtonController(), [weak] {
        if (weak) weak->SetParameterCancelPopup(false);
    });
    EnableAction(check.CancelButtonController1(), [weak] {
        if (weak) weak->SetParameterCancelPopup(true);
    });
}

// The account sign-in and consent steps

void StartupUIImpl::ShowZVLogin(Action login, Action later) {
    // Has to come first, because it hides the login panel too; called after the Show below, it
    // would leave the screen empty.
    ResetUI();
    ZVContentLoadingZelvaneLoginUIA& prompt = m_ContainerLoadingUIA->ZVContentLoadingZelvaneLogi();
    Show(prompt.BaseElement(), true);
    prompt.LoginContainerController().SetEnabled(true);
    prompt.SetAction("button_login", std::move(login));
    prompt.SetAction("button_later", std::move(later));
}

void StartupUIImpl::ShowZVAuthFailedReLogin(Action login, Action later) {
    ResetUI();
    ZVContentLoadingZelvaneLoginUIA& prompt = m_ContainerLoadingUIA->ZVContentLoadingZelvaneLogi();
    Show(prompt.BaseElement(), true);
    prompt.ZVTextHeaderAutosize().SetParameterTextLocaId("zv_auth_failed_header");
    prompt.ZVTextDescription().SetParameterTextLocaId("zv_auth_failed_description");
    prompt.LoginContainerController().SetEnabled(true);
    prompt.SetAction("button_login", std::move(login));
    // The numbers of the labels run against the order of the actions: label 2 belongs to
    // "button_login" and label 1 to "button_later". Swapping them would put each text on the wrong
    // button.
    prompt.SetParameterButton2LocaId("zv_auth_failed_login");
    prompt.SetAction("button_later", std::move(later));
    prompt.SetParameterButton1LocaId("zv_auth_failed_later");
}

void StartupUIImpl::ShowCmpUI() {
    ResetUI();
    ZVContentLoadingCmpUIA& cmp = m_ContainerLoadingUIA->ZVContentLoadingCmp();
    Show(cmp.BaseElement(), true);
    // The panel is switched on with its two containers off, so neither the content nor the buttons
    // show at first.
    Show(cmp.Container(), false);
    Show(cmp.ButtonContainer(), false);
    // ResetUI hides the panel but does not touch its error popup, so one left over from
    // ShowCmpErrorUI would appear again without this.
    HideCmpErrorUI();
}

void StartupUIImpl::HideCmpErrorUI() {
    m_ContainerLoadingUIA->ZVContentLoadingCmp().SetParameterErrorPopup(false);
}

void StartupUIImpl::ShowCmpErrorUI(Action retry) {
    ResetUI();
    ZVContentLoadingCmpUIA& cmp = m_ContainerLoadingUIA->ZVContentLoadingCmp();
    // The popup is part of the CMP panel, which ResetUI has just hidden, so the panel must be
    // active for the error to be seen. A click on retry does not close the popup here;
    // HideCmpErrorUI or ShowCmpUI does.
    Show(cmp.BaseElement(), true);
    cmp.SetParameterErrorPopup(true);
    cmp.SetAction("retry_button", std::move(retry));
}

// Links

void StartupUIImpl::OpenUrl(const std::string& url) {
    // An empty address is what the policy links give when no host is set, so it is passed over
    // without an error in the log.
    if (url.empty()) return;
    // The address may come from downloaded texts: only pages of the web are opened.
    const std::optional<engine::Url> parsed = engine::Url::Parse(url);
    if (!parsed || !parsed->IsWeb()) {
        Log::Error(fmt::format("[{}] Not a web address: {}", CHANNEL, url));
        return;
    }
    engine::Engine::Current().Outside().Links().OpenUrl(url);
}

std::string StartupUIImpl::TermsOfServiceUrl() {
    // The setting must hold the bare host name, as the scheme and the path are added here. Without
    // a host the result is empty rather than a broken address, and OpenUrl then does nothing.
    // PrivacyPolicyUrl follows the same rule.
    const std::string host = App::Deployment().Get(POLICY_HOST_SETTING);
    return host.empty() ? std::string() : "https://" + host + "/r/legal/terms/en";
}

std::string StartupUIImpl::PrivacyPolicyUrl() {
    const std::string host = App::Deployment().Get(POLICY_HOST_SETTING);
    return host.empty() ? std::string() : "https://" + host + "/r/legal/privacy/en";
}

void StartupUIImpl::EnableAction(Pravix::Button& button, Action callback) {
    button.SetEnabled(true);
    button.SetClickAction(std::move(callback));
}

engine::DateTime StartupUIImpl::Now() const {
    // UTC keeps the intervals for pictures and tips free of jumps when the time zone or daylight
    // saving time changes.
    return engine::Engine::Current().Time().UtcNow();
}

}  // namespace Scrimlands

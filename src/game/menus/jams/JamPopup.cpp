/*
 * Offers joining or hosting a jam of the selected sport on a coloured panel, beside the player's
 * league standing. A press compares the matching ticket balance with the price: enough tickets
 * lead through a black-screen fade to the jam manager, too few open a notice that quotes the
 * missing tickets in gems. Accepting the notice closes it first and then charges exactly the
 * quoted gems before the same fade. The popup's handle, layout and panel are created on entering
 * and dropped on leaving.
 */
#include "game/menus/jams/JamPopup.h"

#include "framework/app/Log.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/app/ui/UIManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/layouts/jams/JamPopupUIA.h"
#include "game/layouts/jams/JamsContainerUIA.h"
#include "game/layouts/leagues/LeagueProgressionUIA.h"
#include "game/layouts/popups/DefaultOutOfResourcesPopupUIA.h"
#include "game/layouts/tokens/ResourceWidgets.h"
#include "game/menus/jams/JamListPopup.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

/// With this many unclaimed jams of the sport no new one can be joined, and with exactly the next none hosted.
constexpr int JOIN_LIMIT = 3;
constexpr int HOST_LIMIT = 4;

// Gives the panel's look for the three sports listed. Any other sport yields nothing, and OnEnter
// then falls back to default parameters.
std::optional<JamsContainerParams> PanelOf(Sport sport) {
    // These keys must match the names that OnEnter passes to SetAction, or the buttons would not
    // reach joinJam and hostJam.
    JamsContainerParams panel{.m_hostJamActionKey = "host_jam", .m_joinJamActionKey = "join_jam"};
    switch (sport) {
        case Sport::FREERUN:
            panel.m_sportColor1 = "2A5D93";
            panel.m_sportColor2 = "6094CB";
            panel.m_sportImage = "sport_splash_freerun";
            break;
        case Sport::BMX:
            panel.m_sportColor1 = "A74A07";
            panel.m_sportColor2 = "FF852B";
            panel.m_sportImage = "sport_splash_bmx";
            break;
        case Sport::SKATE:
            panel.m_sportColor1 = "6A2B8A";
            panel.m_sportColor2 = "A96BC8";
            panel.m_sportImage = "sport_splash_skate";
            break;
        default: return std::nullopt;
    }
    panel.m_sportName = engine::EnumName(sport);
    return panel;
}

void ReportExit() {
    // Without an analytics manager the event is simply left out. Both the notice and the popup
    // report their closing through here.
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->CreateExitPopupStateChangeEvent();
}

}  // namespace

// The shortfall notice

NotEnoughJamTicketsPopup::NotEnoughJamTicketsPopup(const std::string& _title, const std::string& _text,
                                                   const std::string& _button1Text, Action _button1Action,
                                                   const std::string& _button2Text, Action _button2Action)
    : m_button1Action(std::move(_button1Action)), m_button2Action(std::move(_button2Action)) {
    m_popupHandle = New<PopupHandle>(
        PopupHandle::Type::OVERLAY,
        PopupOptions{.underlayDarkening = true, .tweenIn = false, .popupId = std::string("NotEnoughJamTicketsPopup")});
    // With outside clicks off, the player has to answer with one of the two buttons, and both
    // answers run through Press.
    m_popupHandle->SetAllowOutsideClick(false);
    m_uia = New<DefaultOutOfResourcesPopupUIA>(
        m_popupHandle->ContainerElement(),
        DefaultOutOfResourcesPopupParams{
            .m_header = _title, .m_body = _text, .m_button1Text = _button1Text, .m_button2Text = _button2Text});
    // Press receives the stored action by reference and moves it out, so each button hands over
    // its own member.
    m_uia->SetAction("Button1Pressed", Bind(this, [this] { Press(m_button1Action); }));
    m_uia->SetAction("Button2Pressed", Bind(this, [this] { Press(m_button2Action); }));
    // The handle's container owns the notice until a button is pressed.
    m_uia->BaseElement().Own(Ptr<Object>(this));
}

// Closes the notice and only then runs the choice, so whatever the action opens does not appear
// beneath it. An empty action, as behind "Nevermind", just closes.
void NotEnoughJamTicketsPopup::Press(Action& _action) {
    // Destroy gives up the container that owns this notice, which could release the last reference
    // while this method is still running; the local pointer keeps the object alive to the end.
    const Ptr<Object> keepAlive(this);
    // Held in a local, so the call below does not depend on the notice's members after Destroy.
    const Action action = std::move(_action);
    ReportExit();
    Destroy();
    if (action) action();
}

void NotEnoughJamTicketsPopup::Destroy() {
    // The handle may already have been destroyed from elsewhere, and after the first call it is
    // null, so calling this again is harmless.
    if (m_popupHandle && !m_popupHandle->IsDestroyed()) m_popupHandle->Destroy();
    m_popupHandle = nullptr;
    m_uia = nullptr;
}

// The popup

JamPopup::JamPopup(Action _closeCallback)
    : m_closeCallback(std::move(_closeCallback)),
      m_analyticsStateId(fmt::format("JamPopup.{0}", engine::EnumName(Game::SelectedSport()))) {}

void JamPopup::OnEnter() {
    State::OnEnter();
    const Sport sport = Game::SelectedSport();
    m_popup =
        New<PopupHandle>(PopupHandle::Type::OVERLAY,
                         PopupOptions{.underlayDarkening = true, .tweenIn = false, .popupId = m_analyticsStateId});
    // The handle's close action and the layout's back button both end in Exit, so there is a
    // single way out.
    m_popup->SetCloseAction(Bind(this, &JamPopup::Exit));

    m_uia = New<JamPopupUIA>(m_popup->ContainerElement(), JamPopupParams{});
    m_uia->SetAction("back", Bind(this, &JamPopup::Exit));
    const std::optional<JamsContainerParams> panel = PanelOf(sport);
    m_jams = New<JamsContainerUIA>(m_uia->Container(), panel.value_or(JamsContainerParams{}));

    JamManager& jams = Game::JamManager();
    // The first cost field belongs to joining and the second to hosting; swapping them would show
    // prices that differ from the ones joinJam and hostJam check.
    m_jams->ResourceCost().SetParameterResourceAmount(std::to_string(jams.GetJamJoinPrice(sport)));
    m_jams->ResourceCost1().SetParameterResourceAmount(std::to_string(jams.GetJamHostPrice()));
    m_jams->SetAction("join_jam", Bind(this, &JamPopup::joinJam));
    m_jams->SetAction("host_jam", Bind(this, &JamPopup::hostJam));

    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->ShowBaseAndTicketResources();
    jams.FetchLeaderboards();

    // The standing is read once on entering; nothing in this class refreshes it while the popup
    // stays open.
    LeagueManager& leagues = Game::LeagueManager();
    const League league = leagues.GetLeague(sport);
    LeagueProgressionUIA& standing = m_jams->LeagueProgression();
    standing.SetParameterLeagueName(LeagueManager::GetName(league));
    standing.SetParameterLeagueProgression(leagues.GetLeagueProgress(sport));
    standing.SetParameterLeaguePoints(std::to_string(leagues.GetRankPoints(sport)));
    standing.SetParameterCurrentLeagueIcon(LeagueManager::GetIcon(sport, league));
    standing.SetParameterLeagueGradient(LeagueManager::GetGradient(league));
}

// Prices and tickets are read at the press and not taken from the panel's text. With a price of 3
// and 3 tickets the player goes straight to the fade; with 2 the notice opens for the one that is
// missing.
void JamPopup::joinJam() {
    const Sport sport = Game::SelectedSport();
    const int price = Game::JamManager().GetJamJoinPrice(sport);
    const int tickets = Game::PlayerData().Tickets();
    if (tickets < price) {
        // The amount is worked out once and captured, so the gems named in the text and on the
        // button are the ones charged on acceptance.
        const int gems = TicketShortfallGems(price, tickets, Game::JamManager().GetTicketGemCost());
        m_shortfall = New<NotEnoughJamTicketsPopup>(
            "Not enough Jam Tickets", fmt::format("Use {} gems to join a Jam?", gems), "Nevermind", Action(),
            fmt::format("Use {} Gems", gems), Bind(this, [this, gems] { joinJamWithGems(gems); }));
        return;
    }
    // The final false marks the ticket path; joinJamWithGems passes true in the same place.
    App::UI().BlackScreenTweenIn([sport] { Game::JamManager().JoinNew(sport, DISPLAY_PLACEMENT, false); });
}

void JamPopup::hostJam() {
    const Sport sport = Game::SelectedSport();
    const int price = Game::JamManager().GetJamHostPrice();
    // Hosting draws on the premium balance, so the shortfall must be priced with the premium
    // ticket's gem cost as well.
    const int tickets = Game::PlayerData().PremiumTickets();
    if (tickets < price) {
        const int gems = TicketShortfallGems(price, tickets, Game::JamManager().GetPremiumTicketGemCost());
        m_shortfall = New<NotEnoughJamTicketsPopup>(
            "Not enough Premium Tickets",
            fmt::format("Collect tickets by joining jams. Use {} gems to host a Jam?", gems), "Nevermind", Action(),
            fmt::format("Use {} Gems", gems), Bind(this, [this, gems] { hostJamWithGems(gems); }));
        return;
    }
    App::UI().BlackScreenTweenIn([sport] { Game::JamManager().HostNew(sport, DISPLAY_PLACEMENT, false); });
}

void JamPopup::joinJamWithGems(int _gemPrice) {
    // Checked again here because the notice only quotes a price and never looks at the gem
    // balance. Holding exactly the price is enough; with less, nothing is spent and no fade
    // starts.
    if (Game::PlayerData().Gems() < _gemPrice) {
        Log::Error("not enough gems");
        return;
    }
    // The gems go before the fade begins, so the balance has already dropped when the callback
    // joins.
    Game::PlayerData().UseGems(_gemPrice);
    const Sport sport = Game::SelectedSport();
    App::UI().BlackScreenTweenIn([sport] { Game::JamManager().JoinNew(sport, DISPLAY_PLACEMENT, true); });
}

void JamPopup::hostJamWithGems(int _gemPrice) {
    if (Game::PlayerData().Gems() < _gemPrice) {
        Log::Error("not enough gems");
        return;
    }
    // Same order as in joinJamWithGems: check, spend, then fade and host with the flag set to
    // true.
    Game::PlayerData().UseGems(_gemPrice);
    const Sport sport = Game::SelectedSport();
    App::UI().BlackScreenTweenIn([sport] { Game::JamManager().HostNew(sport, DISPLAY_PLACEMENT, true); });
}

void JamPopup::updateJoinAndHostButtons() {
    // The panel exists only between entering and leaving, so a call outside that span has no
    // buttons to set.
    if (!m_jams) return;
    const Sport sport = Game::SelectedSport();
    const std::vector<Ptr<Jam>> jams = Game::JamManager().OngoingJams();
    // Counts by sport and leaves out null and claimed jams: with BMX selected, two unclaimed BMX
    // jams, one claimed BMX jam and one skate jam give 2.
    const auto count = std::ranges::count_if(
        jams, [sport](const Ptr<Jam>& jam) { return jam && !jam->IsClaimed() && jam->GetSport() == sport; });
    m_jams->JoinNewJam().SetActivity(count < JOIN_LIMIT);
    m_jams->StartNewJam().SetActivity(count < JOIN_LIMIT || count != HOST_LIMIT);
}

void JamPopup::OnExit() {
    ReportExit();
    State::OnExit();
    // The handle may be gone before the state exits, so it is destroyed only if it still stands.
    // Clearing the panel afterwards is what makes updateJoinAndHostButtons return early.
    if (m_popup && !m_popup->IsDestroyed()) m_popup->Destroy();
    m_popup = nullptr;
    m_uia = nullptr;
    m_jams = nullptr;
}

}  // namespace Scrimlands

/*
 * Runs one jam card: the type of its layout and the state of its jam decide which action is bound,
 * what is shown and whether a countdown runs. updateState makes that choice afresh on each call,
 * after stopping the old timer. When the countdown ends or a claim is answered, the owner's
 * callback receives the card and can bring it up to date. Joining and hosting compare the price
 * with the player's balance first, then start the jam through a black screen tween.
 */
#include "game/menus/jams/JamButtonUI.h"

#include "framework/app/Log.h"
#include "framework/app/ui/UIManager.h"
#include "game/layouts/jams/CompetitionCards.h"
#include "game/layouts/timers/TimerUIA.h"
#include "game/menus/SportData.h"
#include "game/menus/jams/JamListPopup.h"
#include "game/menus/jams/JamPopup.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"

namespace Scrimlands {

namespace {

constexpr char WINNING_COLOR[] = "#8CEE18";
constexpr char LOSING_COLOR[] = "#EE3518";

/// The two cards that show a placement share these setters.
template <class Card>
void SetPlacement(Card& card, const Jam& jam) {
    // A placement equal to LOSING_PLACEMENT already counts as losing; higher numbers are worse.
    const bool losing = jam.CurrentPlacement() >= JamButtonUI::LOSING_PLACEMENT;
    card.SetParameterTriangleDown(losing);
    card.SetParameterTriangleColor(losing ? LOSING_COLOR : WINNING_COLOR);
    card.SetParameterPosition(jam.CurrentPositionStr());
}

}  // namespace

JamButtonUI::JamButtonUI(Ptr<UIAssembly> button, int displayPlacement, Ptr<Jam> jam,
                         std::function<void(JamButtonUI&)> updateJamUICallback, Action notEnoughGemsCallback,
                         Weak<Tolvex::State> parent)
    : m_uia(std::move(button)),
      m_jam(std::move(jam)),
      m_updateJamUICallback(std::move(updateJamUICallback)),
      m_notEnoughGemsCallback(std::move(notEnoughGemsCallback)),
      m_displayPlacement(displayPlacement),
      m_parent(std::move(parent)) {
    // Added before updateState, which may destroy this card and put a claim card with its own
    // listener in its place.
    if (m_uia) m_uia->BaseElement().AddDestroyListener(this, &JamButtonUI::StopTimer);
    updateState();
}

// The layout's type is the only record of the card's kind. A null layout gives false, as does the
// claim card for all three of these tests.
bool JamButtonUI::IsJoinJam() const {
    return dynamic_cast<JoinCompetitionUIA*>(m_uia.Get()) != nullptr;
}

bool JamButtonUI::IsHostJam() const {
    return dynamic_cast<HostCompetitionUIA*>(m_uia.Get()) != nullptr;
}

bool JamButtonUI::IsOngoingJam() const {
    return dynamic_cast<OngoingCompetitionUIA*>(m_uia.Get()) != nullptr;
}

void JamButtonUI::updateState() {
    if (!m_uia || m_uia->IsDestroyed()) return;
    // A repeated call would otherwise leave the previous timer subscribed beside the new one.
    StopTimer();
    if (!m_jam) {
        if (auto* host = dynamic_cast<HostCompetitionUIA*>(m_uia.Get())) {
            host->SetParameterSportColor(SportData::GetCurrentSportColor());
            host->SetAction("host_jam", Bind(this, &JamButtonUI::hostJam));
        } else if (auto* join = dynamic_cast<JoinCompetitionUIA*>(m_uia.Get())) {
            join->SetParameterSportColor(SportData::GetCurrentSportColor());
            join->SetAction("join_jam", Bind(this, &JamButtonUI::JoinJam));
        }
        return;
    }
    // Tested before HasEnded, so a jam still waiting for results shows a countdown to ClaimableAt
    // and cannot be tapped, rather than turning into a claim card.
    if (m_jam->WaitingResults()) {
        if (auto* ongoing = dynamic_cast<OngoingCompetitionUIA*>(m_uia.Get())) SetPlacement(*ongoing, *m_jam);
        m_uia->BaseElement().SetInteractability(false);
        StartTimer(m_jam->ClaimableAt(), true);
        return;
    }
    if (m_jam->HasEnded()) {
        // Also for a card that was turned into the claim card already, so that a second look binds the claim again.
        if (IsOngoingJam()) ReplaceWithClaimCard();
        if (auto* claim = dynamic_cast<ClaimJamUIA*>(m_uia.Get())) {
            claim->SetAction("claim_jam", Bind(this, &JamButtonUI::claimJam));
            SetPlacement(*claim, *m_jam);
        }
        return;
    }
    if (auto* ongoing = dynamic_cast<OngoingCompetitionUIA*>(m_uia.Get())) {
        ongoing->SetAction("enter_jam", Bind(this, &JamButtonUI::enterJam));
        SetPlacement(*ongoing, *m_jam);
        StartTimer(m_jam->EndsAt(), false);
    }
}

void JamButtonUI::ReplaceWithClaimCard() {
    // Read before Destroy, because the claim card must hang under the same element.
    const UIElement parent = m_uia->BaseElement().Parent();
    m_uia->Destroy();
    m_uia = New<ClaimJamUIA>(parent);
    // The first listener belonged to the destroyed card's element, so the new one needs its own.
    m_uia->BaseElement().AddDestroyListener(this, &JamButtonUI::StopTimer);
}

// Expects no timer to be running; updateState has stopped it by then. m_waiting is set first
// because the direct call to OnTimerChanged at the end reads it, and that call fills in the time
// without waiting for the first change.
void JamButtonUI::StartTimer(engine::DateTime end, bool waiting) {
    m_waiting = waiting;
    m_timer = New<TimerUI>(end);
    m_timer->OnChange.Add(this, &JamButtonUI::OnTimerChanged);
    m_timer->OnEnded.Add(this, &JamButtonUI::OnTimerEnded);
    OnTimerChanged(m_timer->GetTimerString());
}

void JamButtonUI::OnTimerChanged(const std::string& time) {
    auto* ongoing = dynamic_cast<OngoingCompetitionUIA*>(m_uia.Get());
    if (!ongoing || ongoing->IsDestroyed()) return;
    if (m_waiting) ongoing->SetParameterTimerCopy(WAITING_COPY);
    ongoing->SetParameterTimerCopyVisible(m_waiting);
    ongoing->Timer().SetParameterText(time);
}

void JamButtonUI::OnTimerEnded() {
    // Stopped before the callback, which may start a new timer through updateState; stopping
    // afterwards would end that one instead.
    StopTimer();
    if (m_updateJamUICallback) m_updateJamUICallback(*this);
}

// Reached from updateState, from the timer's end and from the card's destruction, so a call
// without a timer does nothing. Both listeners are removed before the timer is disposed of.
void JamButtonUI::StopTimer() {
    if (!m_timer) return;
    m_timer->OnChange.Remove(this);
    m_timer->OnEnded.Remove(this);
    m_timer->Dispose();
    m_timer = nullptr;
}

void JamButtonUI::claimJam() {
    if (!m_jam) return;
    // The result is ignored: the owner is told whether or not the claim succeeded.
    Game::JamManager().ClaimJam(m_jam, Bind(this, [this](bool) {
                                    if (m_updateJamUICallback) m_updateJamUICallback(*this);
                                }));
}

void JamButtonUI::enterJam() {
    if (!m_jam) return;
    // The lambda holds the jam itself and not this card, so it does not depend on the card still
    // existing when it runs.
    App::UI().BlackScreenTweenIn([jam = m_jam] { Game::JamManager().EnterJamTrack(jam); });
}

void JamButtonUI::JoinJam() {
    const Sport sport = Game::SelectedSport();
    JamManager& jams = Game::JamManager();
    const int price = jams.GetJamJoinPrice(sport);
    const int tickets = Game::PlayerData().Tickets();
    // Having exactly the price is enough: with a price of 3, 3 tickets join at once and 2 open the
    // gem offer.
    if (tickets < price) {
        const int gems = TicketShortfallGems(price, tickets, jams.GetTicketGemCost());
        // The gem amount is fixed here, so the player is charged the figure that the popup shows.
        m_shortfall = New<NotEnoughJamTicketsPopup>(
            "Not enough Jam Tickets", fmt::format("Use {} gems to join a Jam?", gems), "Nevermind", Action(),
            fmt::format("Use {} Gems", gems), Bind(this, [this, gems] { joinJamWithGems(gems); }));
        return;
    }
    App::UI().BlackScreenTweenIn(
        [sport, placement = m_displayPlacement] { Game::JamManager().JoinNew(sport, placement, false); });
}

void JamButtonUI::joinJamWithGems(int gemPrice) {
    // Checked at confirmation, since the popup opens without looking at the gem balance.
    if (Game::PlayerData().Gems() < gemPrice) {
        Log::Error("not enough gems");
        return;
    }
    Game::PlayerData().UseGems(gemPrice);
    const Sport sport = Game::SelectedSport();
    // The last argument is true when gems paid and false when tickets did.
    App::UI().BlackScreenTweenIn(
        [sport, placement = m_displayPlacement] { Game::JamManager().JoinNew(sport, placement, true); });
}

// Hosting costs premium tickets, and a shortage opens the general out-of-resources popup instead
// of a gem offer.
void JamButtonUI::hostJam() {
    if (Game::PlayerData().PremiumTickets() < Game::JamManager().GetJamHostPrice()) {
        // Popups stack over whatever state is on top, the parent included.
        Game::Popups().OpenOutOfResources("hostJam");
        return;
    }
    const Sport sport = Game::SelectedSport();
    App::UI().BlackScreenTweenIn(
        [sport, placement = m_displayPlacement] { Game::JamManager().HostNew(sport, placement, false); });
}

void JamButtonUI::hostJamWithGems(int gemPrice) {
    if (Game::PlayerData().Gems() < gemPrice) {
        Log::Error("not enough gems");
        if (m_notEnoughGemsCallback) m_notEnoughGemsCallback();
        return;
    }
    // The gems are taken before the tween starts, and the sport is read now, so a later change of
    // selection does not affect this jam.
    Game::PlayerData().UseGems(gemPrice);
    const Sport sport = Game::SelectedSport();
    App::UI().BlackScreenTweenIn(
        [sport, placement = m_displayPlacement] { Game::JamManager().HostNew(sport, placement, true); });
}

}  // namespace Scrimlands

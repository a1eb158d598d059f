/*
 * Builds the main menu's game-mode buttons and keeps their countdowns running. The constructors
 * read the selected sport, rank, league and jams once, so a change of sport is met by the menu
 * destroying the buttons and making new ones. After that, events drive the updates: a timer's
 * change and end call updateTimer and timerEnded, and a jam's leaderboard redraws the place and
 * host. Several of these event sources belong to longer-lived objects, so OnDestroy must take the
 * button's listeners off them, while timers made here are disposed of. Taps go through the
 * button's named action to a popup.
 */
#include "game/menus/mainmenu/GameModeButtons.h"

#include "framework/app/Log.h"
#include "framework/app/ui/UIManager.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/SportData.h"
#include "game/menus/jams/JamListPopup.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/overlay/FloatingInfoUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"

namespace Scrimlands {

namespace {

constexpr char CLICK[] = "game_mode_click";
constexpr std::string_view LOCKED_TINT = "888888";

// The name given to the button and the name the handler is bound under must match for a tap to
// reach the handler, so both use CLICK here.
void SetClick(ZVButtonBaseUIA& base, Action action) {
    base.SetParameterButtonControllerEnabled(true);
    base.SetParameterButtonAction(CLICK);
    base.SetAction(CLICK, std::move(action));
}

}  // namespace

// The league and jams button

LeagueButtonUI::LeagueButtonUI(UIElement _parent) : BaseUI(_parent) {
    const Sport sport = Game::SelectedSport();
    const int rank = Game::SportManager().GetRank(sport);
    const int required = Game::JamManager().RequiredRank();

    ZVButtonBaseUIA& base = UIA()->ZVButtonBase();
    SetClick(base, Bind(this, &LeagueButtonUI::onClick));
    UIA()->SetParameterButtonWidth(BUTTON_WIDTH);

    m_content = New<ZVButtonContentJamsUIA>(base.ContentContainer());
    ZVTextTimerUIA& timer = m_content->ZVTextTimer();
    // The countdown starts hidden, and StartJamCountdown shows it only when it finds a jam still
    // running.
    timer.BaseElement().SetActivity(false);
    m_content->SetParameterHeaderTopLocalId("competitive");
    m_content->SetParameterHeaderBottomLocalId("jams");
    const LeagueManager& leagues = Game::LeagueManager();
    const League league = leagues.GetLeague(sport);
    m_content->SetParameterProgressionIcon(LeagueManager::GetIcon(sport, league));
    m_content->SetParameterLeagueText(LeagueManager::GetName(league));
    // One value both fills the bar and places the marker, so the two can't disagree: at 0.4 the
    // marker stands at the end of the fill.
    const float progress = leagues.GetLeagueProgress(sport);
    New<ZVContentGameModeProgressionStepUIA>(m_content->Progression())->SetParameterFillAmount(progress);
    m_content->SetParameterProgressionMarkerAlign(progress);

    StartJamCountdown();

    // Reaching the required rank is enough: with 5 required, rank 4 is locked and rank 5 is open.
    m_locked = rank < required;
    if (m_locked) {
        const UIElement content = m_content->BaseElement();
        content.SetColor(Color(LOCKED_TINT));
        App::UI().SetGrayscaleMaterialToElement(content);
        m_unlockText = LocalizedFormat("unlocks_at", std::to_string(required), "unlocks_at");
        m_content->SetParameterUnlockText(m_unlockText);
        m_content->SetParameterUnlockTextVisible(true);
        // Bound under the same name as onClick above, so it has to come after SetClick. A tap on
        // the locked button then explains the lock instead of opening the league.
        base.SetAction(CLICK, Bind(this, &LeagueButtonUI::showUnlockInfo));
        m_content->SetParameterBackgroundColor(SportData::GetZVSilverColor());
    } else {
        m_content->SetParameterBackgroundColor(SportData::GetZVYellowColor());
    }
}

// Counts down to the earliest end among the selected sport's ongoing jams: of jams ending at 300
// and 120, the one at 120 is taken. On a tie the first in the list stays. With no jam, or one that
// has already ended, no timer is made and the countdown stays hidden.
void LeagueButtonUI::StartJamCountdown() {
    Ptr<Jam> first;
    for (const Ptr<Jam>& jam : Game::JamManager().GetOngoingJams(Game::SelectedSport())) {
        if (!first || jam->EndsAt() < first->EndsAt()) first = jam;
    }
    if (!first || first->HasEnded()) return;
    m_content->ZVTextTimer().BaseElement().SetActivity(true);
    m_jamTimer = New<TimerUI>(first->EndsAt());
    m_jamTimer->OnChange.Add(this, &LeagueButtonUI::updateTimer);
    m_jamTimer->OnEnded.Add(this, &LeagueButtonUI::timerEnded);
    // Fills the text at once, so that the countdown doesn't wait for the timer's first change to
    // show a time.
    updateTimer(m_jamTimer->GetTimerString());
}

void LeagueButtonUI::onClick() {
    Game::PlaySound("/UI/os-button-pos");
    // The sound has already played by now, but the opening is handed over as a callback, since the
    // tutorial can hold a press back. The callback captures nothing, so it doesn't depend on this
    // button still existing.
    FTUE::Press(FTUE::MAIN_MENU_JAMS_BUTTON, [] { Game::Popups().OpenLeagueProgression(); });
}

void LeagueButtonUI::showUnlockInfo() {
    New<FloatingInfoUI>(m_unlockText);
}

// Also public, so it checks for the content itself instead of relying on the timer having been
// started.
void LeagueButtonUI::updateTimer(const std::string& _time) {
    if (m_content) m_content->ZVTextTimer().SetParameterText(LocalizedCountdown("jam_ends_in", _time));
}

void LeagueButtonUI::timerEnded() {
    if (m_content) m_content->ZVTextTimer().BaseElement().SetActivity(false);
}

void LeagueButtonUI::OnDestroy() {
    // This button made the timer, so it ends it here; otherwise the timer could go on calling a
    // destroyed button.
    if (m_jamTimer) m_jamTimer->Dispose();
    m_jamTimer = nullptr;
}

// The rank-trial button

RankTrialsButtonUI::RankTrialsButtonUI(UIElement _parent) : BaseUI(_parent), m_sport(Game::SelectedSport()) {
    const Sport sport = m_sport;
    SportManager& sports = Game::SportManager();
    Challenge* challenge = sports.GetCurrentChallenge(sport);
    // Held weakly because the manager replaces its challenges; OnDestroy must cope with this one
    // being gone.
    m_challenge = challenge;
    const int rank = sports.GetRank(sport);
    // Keeps the index within the steps drawn: -1 becomes 0, and 7 becomes 4.
    const int step = std::clamp(sports.GetCurrentChallengeIndex(sport), 0, STEP_COUNT - 1);

    ZVButtonBaseUIA& base = UIA()->ZVButtonBase();
    SetClick(base, Bind(this, &RankTrialsButtonUI::onClick));
    UIA()->SetParameterButtonWidth(BUTTON_WIDTH);

    m_content = New<ZVButtonContentRankTrialsUIA>(base.ContentContainer());
    // Without a challenge (none after login, or past the last rank) the button shows no countdown.
    const bool onTimer = challenge && challenge->IsOnTimer();
    m_content->ZVTextTimer().BaseElement().SetActivity(onTimer);
    m_content->SetParameterHeaderTopLocalId("rank");
    m_content->SetParameterHeaderBottomLocalId("trials");
    m_content->SetParameterBackgroundColor(SportData::GetZVYellowColor());
    ZVContentRankUIA& badge = m_content->ZVContentRank();
    badge.SetParameterRankImage("images/ranks/icon_rank_" + std::to_string(rank));
    badge.ZVTextHeader().SetParameterTextString(std::to_string(rank));
    badge.SetParameterRankTextVisible(false);

    // Steps before the current one take the past colour, while the current and later ones take the
    // future colour. At step 2, two are past and three are future, and the marker below stands at
    // 2 / 5 = 0.4. Because of the clamp, it goes no further than 0.8.
    for (int i = 0; i < STEP_COUNT; ++i) {
        const auto stepUI = New<ZVContentGameModeProgressionStepUIA>(m_content->Progression());
        const auto& colours = stepUI->Parameters();
        stepUI->SetParameterFillColor(i < step ? colours.m_colorPast : colours.m_colorFuture);
    }
    m_content->SetParameterProgressionMarkerAlign(float(step) / float(STEP_COUNT));

    // Without a challenge there is nothing to follow: neither event is subscribed to, and the
    // button keeps the yellow set above.
    if (!challenge) return;
    if (onTimer) {
        updateTimer(challenge->GetTimerString());
        m_content->SetParameterBackgroundColor(SportData::GetZVSilverColor());
    }
    Game::SportManager().OnChallengeTimerChange.Add(this, &RankTrialsButtonUI::onChallengeTimerChange);
    if (TimerUI* timer = challenge->Timer()) timer->OnEnded.Add(this, &RankTrialsButtonUI::timerEnded);
}

// The manager's event covers other sports too, so those are dropped first. A time that isn't empty
// only renews the text. An empty one isn't taken as the end by itself: the manager must also
// confirm that the wait is over.
void RankTrialsButtonUI::onChallengeTimerChange(Sport _sport, const std::string& _time, int) {
    if (_sport != m_sport) return;
    if (!_time.empty()) return updateTimer(_time);
    if (Game::SportManager().IsChallengeWaitOver(m_sport)) timerEnded();
}

void RankTrialsButtonUI::onClick() {
    Game::PlaySound("/UI/os-button-pos");
    FTUE::Press(FTUE::MAIN_MENU_RANK_TRIALS_BUTTON, [] { Game::Popups().OpenRankProgression(); });
}

void RankTrialsButtonUI::updateTimer(const std::string& _time) {
    if (m_content) m_content->ZVTextTimer().SetParameterText(LocalizedCountdown("trial_available_in", _time));
}

// Can be reached from both the challenge's own timer and the manager's event. It sets fixed
// values, so a second call changes nothing.
void RankTrialsButtonUI::timerEnded() {
    if (!m_content) return;
    m_content->ZVTextTimer().BaseElement().SetActivity(false);
    m_content->SetParameterBackgroundColor(SportData::GetZVYellowColor());
}

void RankTrialsButtonUI::OnDestroy() {
    // The game instance may already be gone when the button is destroyed, so it is checked before
    // the manager is reached.
    if (Game::TryInstance()) Game::SportManager().OnChallengeTimerChange.Remove(this);
    Challenge* challenge = m_challenge.Get();
    // The timer belongs to the challenge, so only this button's listener is removed and the timer
    // is left running.
    if (TimerUI* timer = challenge ? challenge->Timer() : nullptr) timer->OnEnded.Remove(this);
}

// The ongoing jams

EventButtonUI::EventButtonUI(UIElement _parent, Ptr<Jam> _jam) : BaseUI(_parent), m_jam(std::move(_jam)) {
    ZVButtonBaseCircleUIA& base = UIA()->ZVButtonBaseCircle();
    base.SetParameterButtonAction(CLICK);
    base.SetAction(CLICK, Bind(this, &EventButtonUI::OnClick));
    m_content = New<ZVButtonContentGameModesOngoingUIA>(base.ContentContainer());
    // The menu stays up while rivals come and the jam ends: the place follows the board, as the jam's other views do,
    // so that the tile never shows a place that the final board has taken away.
    if (m_jam) m_jam->GetLeaderboard().OnChanged.Add(this, &EventButtonUI::onLeaderboardChanged);
    UpdateContent();
}

void EventButtonUI::showPlacement(int placement) {
    if (m_content) m_content->ZVTextHeader().SetParameterTextString(LeaderboardUtils::GetPlacementString(placement));
}

void EventButtonUI::onLeaderboardChanged() {
    // The jam takes its own place from the board just after the board has changed.
    if (!m_jam) return;
    showPlacement(Jam::PostedPlacement(m_jam->GetLeaderboard(), Game::PlayerData().Tag()));
    // The host's name is read from the board too, and changes with it when the host renames.
    showHost();
}

void EventButtonUI::showHost() {
    if (m_content && m_jam) m_content->ZVTextHeaderAutosize1().SetParameterTextString(m_jam->HostName() + "'s");
}

void EventButtonUI::UpdateContent() {
    if (!m_content || !m_jam) return;
    showPlacement(m_jam->CurrentPlacement());
    showHost();
    m_content->ZVTextHeaderAutosize().SetParameterTextString("JAM");
    // The picture follows the selected sport, which is also the one whose jams EventButtonsUI
    // lists. Any other value leaves the image as it was.
    switch (Game::SelectedSport()) {
        case Sport::FREERUN: m_content->SetParameterEventImage("images/jam_image_freerun"); break;
        case Sport::SKATE: m_content->SetParameterEventImage("images/jam_image_skate"); break;
        case Sport::BMX: m_content->SetParameterEventImage("images/jam_image_bmx"); break;
        default: break;
    }
    // An ended jam still shows its place, host and picture; only the countdown is hidden, and no
    // timer is made.
    if (m_jam->HasEnded()) {
        m_content->SetParameterTimerVisible(false);
        return;
    }
    m_content->SetParameterTimerVisible(true);
    // UpdateContent is public and may run again, so the earlier timer is ended first; otherwise
    // two would write to the same text.
    if (m_timer) m_timer->Dispose();
    m_timer = New<TimerUI>(m_jam->EndsAt());
    m_timer->OnChange.Add(this, &EventButtonUI::updateTimer);
    m_timer->OnEnded.Add(this, &EventButtonUI::timerEnded);
    updateTimer(m_timer->GetTimerString());
}

void EventButtonUI::OnClick() {
    Game::PlaySound("/UI/os-button-pos");
    Game::Popups().Open<JamListPopup>();
}

void EventButtonUI::updateTimer(const std::string& _time) {
    if (m_content) m_content->ZVTextTimer().SetParameterText(_time);
}

void EventButtonUI::timerEnded() {
    if (m_content) m_content->SetParameterTimerVisible(false);
}

void EventButtonUI::OnDestroy() {
    // The leaderboard is the jam's, and the jam can outlive this button through other owners, so
    // the listener must go or a later change would call a destroyed button.
    if (m_jam) m_jam->GetLeaderboard().OnChanged.Remove(this);
    if (m_timer) m_timer->Dispose();
    m_timer = nullptr;
}

EventButtonsUI::EventButtonsUI(UIElement _parent) : BaseUI(_parent) {
    UpdateContent();
}

// Clears the old buttons before anything else, so a rebuild never doubles a jam's tile, and the
// list ends up empty when there is no layout to build into.
void EventButtonsUI::UpdateContent() {
    destroyContent();
    if (!UIA()) return;
    for (const Ptr<Jam>& jam : Game::JamManager().GetOngoingJams(Game::SelectedSport())) {
        m_events.push_back(New<EventButtonUI>(UIA()->BaseElement(), jam));
    }
}

void EventButtonsUI::destroyContent() {
    // The list is emptied before the first button is destroyed, so m_events never holds a
    // destroyed button and a repeated call finds nothing to do. The exchanged vector lives until
    // the loop ends, which keeps the buttons valid meanwhile.
    for (const Ptr<EventButtonUI>& button : std::exchange(m_events, {})) button->Destroy();
}

}  // namespace Scrimlands

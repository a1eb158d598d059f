/*
 * Draws and runs the screens that follow a run, one for a finish and one for a fall, each varied
 * for the home track, a jam and the editor. The two base constructors read the play state's run
 * once and draw the message, so every later redraw shows the same words. The home track and jam
 * finish screens build up in two steps: OnEnter shows the result, and Proceed draws the layout
 * again with the start button, missions and notifications. The failure screens are drawn whole on
 * entry and return to the lobby by timer. "start_run" goes back to the play state through a weak
 * handle.
 */
#include "game/runs/states/RunResultStates.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/ui/UIManager.h"
#include "game/menus/SportData.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/missions/Mission.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/runs/hud/LeaderboardUI.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/PlayState.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

constexpr float JAM_TUTORIAL_POPUP_DELAY = 0.5f;
/// The fifth and last challenge of a rank.
constexpr int LAST_CHALLENGE_INDEX = 4;

// Numbers start at 1 and are padded to two digits: a prefix of "bailed_" with a count of 3 gives
// bailed_01, bailed_02 and bailed_03. A count of 0 gives an empty list, which PickKey cannot draw
// from.
std::vector<std::string> Keys(std::string_view prefix, int count) {
    std::vector<std::string> keys;
    for (int i = 1; i <= count; ++i) keys.push_back(fmt::format("{}{:02}", prefix, i));
    return keys;
}

// The list must hold at least one key. The reference points into the list, so a caller that passes
// a temporary, as the RunFailureState constructor does, has to copy the key within the same
// statement.
const std::string& PickKey(const std::vector<std::string>& keys, engine::Random& random) {
    return keys[size_t(random.Range(0, int(keys.size())))];
}

engine::Random& GameRandom() {
    return engine::Engine::Current().Random();
}

// The sport is read at each call, so the same screen reports a different id once another sport is
// selected.
std::string StateId(std::string_view name) {
    return fmt::format("{}.{}", name, engine::EnumName(Game::SelectedSport()));
}

// An id without a text comes back as itself, so the button shows the key instead of staying blank.
std::string Localized(const std::string& id) {
    return App::LocalizationManager().GetString(id).value_or(id);
}

// Looked up afresh on each call, so two calls can see different states of the challenge. The
// result is tested for null before each use.
Challenge* CurrentChallenge() {
    return Game::SportManager().GetCurrentChallenge(Game::SelectedSport());
}

ResourceOverlayUI* TopBar() {
    return Game::ResourceOverlay();
}

// No missions for this mode and sport counts the same as none to claim.
bool AnyClaimable(MissionGameMode mode) {
    const SportMissions* missions = Game::MissionManager().GetCurrentMissions(mode, Game::SelectedSport());
    return missions && std::ranges::any_of(missions->missions, [](const Mission& m) { return m.claimable; });
}

void ShowBackToLobby(GameState& gameState) {
    if (ResourceOverlayUI* bar = TopBar()) {
        // The bar keeps this callback and may outlive the game state, so it holds a weak handle: a
        // press after the game state has gone does nothing.
        bar->ShowBackButton(
            [weak = Weak<GameState>(&gameState)] {
                if (GameState* state = weak.Get()) state->EnterLobbyState();
            },
            BackButtonText::BACK, false);
    }
}

}  // namespace

// RunFinishState

RunFinishState::RunFinishState(Scrimlands::PlayState& playState, MissionGameMode missionGameMode,
                               std::optional<int> scoreToBeat)
    : MenuBaseState(&playState.GameState()), m_playState(&playState), m_missionGameMode(missionGameMode) {
    RegisterAction("start_run", [weak = Weak<Scrimlands::PlayState>(&playState)] {
        Game::PlaySound("/UI/os-button-pos");
        if (Scrimlands::PlayState* state = weak.Get()) state->StartRun();
    });
    // Drawn here and kept, because OnEnter and Proceed both show it: a draw in each would change
    // the words while the player reads them. Without a run the score counts as 0, which is never
    // taken for a new best.
    const GameplayRun* run = playState.Run();
    m_randomCheer = ChooseCheer(run ? run->Score() : 0, scoreToBeat, playState.GameState().GetHighScore(),
                                Game::SelectedSport(), GameRandom());
}

bool RunFinishState::hasClaimableMissions() const {
    return AnyClaimable(m_missionGameMode);
}

void RunFinishState::ShowStartButton() {
    UIA().StartRunButton().SetParameterText(Localized("restart_button_text"));
    UIA().StartRunButton().SetParameterSportColor(SportData::GetCurrentSportColor());
}

// RunFailureState

RunFailureState::RunFailureState(Scrimlands::PlayState& playState, MissionGameMode missionGameMode)
    : MenuBaseState(&playState.GameState()), m_playState(&playState), m_missionGameMode(missionGameMode) {
    RegisterAction("start_run", [weak = Weak<Scrimlands::PlayState>(&playState)] {
        if (Scrimlands::PlayState* state = weak.Get()) state->StartRun();
    });
    // Drawn among the messages of what made the rider fall: one drawn among all of them blamed a rail or a flip for
    // a bail that had neither.
    const GameplayRun* run = playState.Run();
    // Without a run the cause is UNKNOWN, which draws from the whole range of messages.
    m_randomBail = PickKey(BailMessages(run ? run->FailCause() : BailCause::UNKNOWN), GameRandom());
}

// Turns the cause of the fall into the message keys that fit it. Each named cause lists at least
// one number, as PickKey needs. A cause with a single number, such as RAIL_BACKWARDS with 13,
// shows the same message every time.
std::vector<std::string> RunFailureState::BailMessages(BailCause cause) {
    // Messages shared by the two causes that go through levelAnd. A number added here reaches both
    // of them, but not ON_RAIL, which keeps its own shorter list.
    static const std::vector<int> level{1, 3, 7, 14, 19, 22, 23, 24, 28, 30};
    const auto keys = [](std::vector<int> numbers) {
        std::vector<std::string> keys;
        for (const int number : numbers) keys.push_back(fmt::format("bailed_{:02}", number));
        return keys;
    };
    // Puts the cause's own message in front of the shared ones: levelAnd(16) gives bailed_16,
    // bailed_01, bailed_03 and so on, 11 keys in all, so the specific message is one choice among
    // eleven.
    const auto levelAnd = [&](int number) {
        std::vector<int> numbers{number};
        numbers.insert(numbers.end(), level.begin(), level.end());
        return keys(numbers);
    };
    switch (cause) {
        case BailCause::OBSTACLE: return keys({9, 10, 11, 20});
        case BailCause::RAIL_BACKWARDS: return keys({13});
        case BailCause::ON_RAIL: return keys({1, 3, 7, 14, 30});
        case BailCause::MID_TRICK: return keys({12, 21, 25});
        case BailCause::TOO_FAR_BACK: return levelAnd(16);
        case BailCause::TOO_FAR_FORWARD: return levelAnd(17);
        case BailCause::UPSIDE_DOWN: return keys({2, 6, 8, 15, 18, 29});
        case BailCause::OVERTURNED: return keys({4, 15, 26});
        // A lean held into the ground is eased off sooner: a message that the flip was left half-done would say to
        // turn it on further, the other way. Held through a hop off flat ground it can never come round: the messages
        // say where a flip has the air for it, but not to a rider who flew off a kicker.
        case BailCause::LEAN_HELD: return keys({5, 27});
        case BailCause::LEAN_HELD_OFF_KICKER: return keys({27});
        // Leaned into from the take-off, a flip could not have begun sooner: the messages say it came down unfinished.
        case BailCause::SHORT_OF_ROUND: return keys({2, 8, 15});
        // No flip comes round off a hop: the message says where one does.
        case BailCause::FLIP_OFF_FLAT: return keys({5});
        case BailCause::UNKNOWN: break;
    }
    // Reached by UNKNOWN, which leaves the switch without a list of its own.
    return Keys("bailed_", BAIL_MESSAGE_COUNT);
}

void RunFailureState::OnEnter() {
    MenuBaseState::OnEnter();
    if (ResourceOverlayUI* bar = TopBar()) bar->HideAll();
    // Both cancelled if the screen is left first, so a state that has gone is never sent back to the lobby.
    After(MESSAGE_SECONDS, Bind(this, &RunFailureState::FadeOut));
    // Both delays count from entry, not one from the other, hence the sum: the fade starts at
    // MESSAGE_SECONDS and the lobby follows RETURN_DELAY later, behind the black screen.
    After(MESSAGE_SECONDS + RETURN_DELAY, Bind(this, &RunFailureState::ReturnToLobby));
}

void RunFailureState::FadeOut() {
    App::UI().BlackScreenTweenIn();
}

void RunFailureState::OnExit() {
    MenuBaseState::OnExit();
    // A restart during the fade leaves this state with the screen partly or fully black; clearing
    // it here keeps the next run from starting in the dark.
    App::UI().BlackScreenImmediatelyOut();
}

// The lobby is entered first and the black screen lifted after, so the change happens out of
// sight. The lift does not depend on the play state: if that has gone, the screen still must not
// stay black.
void RunFailureState::ReturnToLobby() {
    if (Scrimlands::PlayState* state = m_playState.Get()) state->EnterLobby();
    App::UI().BlackScreenImmediatelyOut();
}

void RunFailureState::ShowStartButton(const std::string& text) {
    UIA().StartRunButton().SetParameterText(text);
    UIA().StartRunButton().SetParameterSportColor(SportData::GetCurrentSportColor());
}

// HomeTrackRunFinishState

namespace {

/// The rank trial's score, which only a run of the home track rides against.
/// None while no trial is open: a trial on its wait reads a score of -1, which every run would "beat".
std::optional<int> TrialScore() {
    const Challenge* challenge = CurrentChallenge();
    // Only a negative time left counts as open; 0 still counts as waiting. With 12 minutes left
    // there is no score to beat, while with -1 left and a required score of 5000 the run is
    // measured against 5000.
    const bool open = challenge && challenge->activeChallenge && challenge->GetTimeLeftInMinutes() < 0;
    return open ? std::optional(challenge->requiredScore) : std::nullopt;
}

}  // namespace

// The trial's score is read once, at construction, so the message is judged against the trial as
// it stood then. Proceed reads the challenge again for the layout.
HomeTrackRunFinishState::HomeTrackRunFinishState(HomeTrackPlayState& playState)
    : RunFinishState(playState, MissionGameMode::single, TrialScore()) {
    RegisterAction("claim", Bind(this, &HomeTrackRunFinishState::Claim));
}

std::optional<std::string> HomeTrackRunFinishState::GetStateIDForAnalytics() const {
    return StateId("HomeTrackRunFinishState");
}

void HomeTrackRunFinishState::Claim() {
    Game::PlaySound("/UI/os-claim");
    // The rank progression is not opened directly but handed to FTUE::Press as the action of this
    // button.
    FTUE::Press(FTUE::VICTORY_CLAIM_BUTTON, Bind(this, &HomeTrackRunFinishState::openRankProgression), false);
}

bool HomeTrackRunFinishState::IsChallengeClaimable() const {
    const Challenge* challenge = CurrentChallenge();
    return challenge && challenge->claimable;
}

void HomeTrackRunFinishState::OnEnter() {
    RunFinishState::OnEnter();
    // The flags go by position, so a call is best compared flag by flag with the one in Proceed.
    // The fifth is set on each screen here that also calls updateRunResults, and left off on the
    // editor's screens, which do not.
    Show(false, false, false, false, true, false, false, false, false, false, false, false, false, false, false, false);
    updateRunResults(false, m_randomCheer);
}

void HomeTrackRunFinishState::OnFocus() {
    RunFinishState::OnFocus();
    ResourceOverlayUI* bar = TopBar();
    if (!bar) return;
    bar->HideAll();
    // With a challenge to claim, no way back to the lobby is offered beside the claim. Proceed
    // follows the same rule, and the two have to stay in step.
    if (!IsChallengeClaimable()) ShowBackToLobby(OwningPlayState()->GameState());
    bar->ShowBaseAndBuildResources();
    bar->ShowSeasonProgression();
    bar->ShowMentors(true);
}

void HomeTrackRunFinishState::OnExit() {
    RunFinishState::OnExit();
}

void HomeTrackRunFinishState::Proceed() {
    // The call can come after the player has left the screen; without this check it would draw the
    // result over whatever is shown by then.
    if (!IsEntered()) return;
    const Challenge* challenge = CurrentChallenge();
    const bool claimable = challenge && challenge->claimable;
    const GameplayRun* run = OwningPlayState() ? OwningPlayState()->Run() : nullptr;
    const int score = run ? run->Score() : 0;
    // True when this run reaches the required score on the last challenge of the rank, which turns
    // off the fourth flag of Show. With 5000 required, a score of 5200 at index 4 sets it, while
    // the same score at index 3 does not.
    const bool lastChallengeReached =
        challenge && score >= challenge->requiredScore &&
        Game::SportManager().GetCurrentChallengeIndex(Game::SelectedSport()) == LAST_CHALLENGE_INDEX;
    Show(false, false, false, !lastChallengeReached, true, false, true, false, false, false, false, false, !claimable,
         claimable, false, false);
    ShowStartButton();
    updateRunResults(false, m_randomCheer);
    updateMissionUI(MissionGameMode::single);
    updateChallengeUI();
    updateRunFinishedNotifications();
    ResourceOverlayUI* bar = TopBar();
    if (claimable) {
        if (bar) bar->HideAll();
    } else {
        updateMentorSuggestion();
        // The bar is emptied before the back button is added, since the other order would hide the
        // button again. The resources, season progression and mentors follow below for both cases.
        if (bar) bar->HideAll();
        if (OwningPlayState()) ShowBackToLobby(OwningPlayState()->GameState());
    }
    if (bar) {
        bar->ShowBaseAndBuildResources();
        bar->ShowSeasonProgression();
        bar->ShowMentors(true);
    }
}

// JamRunFinishState

JamRunFinishState::JamRunFinishState(JamPlayState& playState) : RunFinishState(playState, MissionGameMode::multi) {
    RegisterAction("claim", Bind(this, &MenuBaseState::claimJamRewards));
}

std::optional<std::string> JamRunFinishState::GetStateIDForAnalytics() const {
    return StateId("JamRunFinishState");
}

void JamRunFinishState::OnEnter() {
    RunFinishState::OnEnter();
    Show(false, false, false, false, true, true, false, false, false, false, false, false, false, false, false, false);
    updateRunResults(false, m_randomCheer);
    Jam* jam = Game::JamManager().OngoingJam();
    // Built once per entry, and only while a jam is ongoing; without one the screen shows the
    // result alone. OnExit clears the handle, so the next entry builds a new board.
    if (!m_leaderboardUI && jam) {
        m_leaderboardUI = New<LeaderboardUI>(UIA().CompeteContainer().BaseElement(), *jam, nullptr, false);
    }
    After(JAM_TUTORIAL_POPUP_DELAY, Bind(this, &JamRunFinishState::AllowTutorialPopup));
}

void JamRunFinishState::AllowTutorialPopup() {
    // Any rank points in this sport set the skip flag. Both FTUE calls are made either way, with
    // the popup allowed before it is pressed.
    const bool skip = Game::LeagueManager().GetRankPoints(Game::SelectedSport()) > 0;
    const std::string stateId = GetStateIDForAnalytics().value_or("");
    FTUE::AllowPopup(FTUE::TUTORIAL_POPUP_LEAGUE_JAMS_RUN_FINISHED, stateId, skip);
    FTUE::Press(FTUE::TUTORIAL_POPUP_LEAGUE_JAMS_RUN_FINISHED, {}, true);
}

void JamRunFinishState::OnFocus() {
    RunFinishState::OnFocus();
    ResourceOverlayUI* bar = TopBar();
    if (!bar) return;
    bar->HideAll();
    // Unlike the home track's screen, this one offers the way back whether or not there is
    // something to claim.
    if (OwningPlayState()) ShowBackToLobby(OwningPlayState()->GameState());
    bar->ShowBaseAndTicketResources();
    bar->ShowSeasonProgression();
    bar->ShowMentors(true);
}

void JamRunFinishState::OnExit() {
    RunFinishState::OnExit();
    // The board is destroyed explicitly before the handle is dropped, and the cleared handle is
    // what lets OnEnter build another.
    if (m_leaderboardUI) m_leaderboardUI->Destroy();
    m_leaderboardUI = {};
}

// The second step of the jam's screen. It leaves the top bar and the leaderboard alone: they stay
// as OnFocus and OnEnter set them up.
void JamRunFinishState::Proceed() {
    if (!IsEntered()) return;
    Show(false, false, false, true, true, true, false, false, false, false, false, false, true, false, false, false);
    ShowStartButton();
    updateRunResults(false, m_randomCheer);
    updateMissionUI(MissionGameMode::multi);
    updateJamStartRunButtons();
    updateRunFinishedNotifications();
    updateMentorSuggestion();
}

// EditorRunFinishState

EditorRunFinishState::EditorRunFinishState(EditorPlayState& playState)
    : RunFinishState(playState, MissionGameMode::single) {}

std::optional<std::string> EditorRunFinishState::GetStateIDForAnalytics() const {
    return StateId("EditorRunFinishState");
}

// Complete on entry, with the start button already set, as a test ride has no match answer to wait
// for. The result and its message are not shown.
void EditorRunFinishState::OnEnter() {
    RunFinishState::OnEnter();
    Show(false, false, false, false, false, false, false, false, false, false, false, false, true, false, false, false);
    ShowStartButton();
    if (ResourceOverlayUI* bar = TopBar()) {
        bar->HideAll();
        // Leaves through the play state's EnterLobby, where the other finish screens call the game
        // state directly. The weak handle makes a late press harmless once the play state has
        // gone.
        bar->ShowBackButton(
            [weak = m_playState] {
                if (Scrimlands::PlayState* state = weak.Get()) state->EnterLobby();
            },
            BackButtonText::BACK, false);
    }
}

// The failure variants

HomeTrackRunFailureState::HomeTrackRunFailureState(HomeTrackPlayState& playState)
    : RunFailureState(playState, MissionGameMode::single) {}

std::optional<std::string> HomeTrackRunFailureState::GetStateIDForAnalytics() const {
    return StateId("HomeTrackRunFailureState");
}

void HomeTrackRunFailureState::OnEnter() {
    // The base comes first: it hides the bar and starts the timers. The player has until the timed
    // return to press the start button.
    RunFailureState::OnEnter();
    Show(false, false, false, false, true, false, false, false, false, false, false, false, false, false, false, false);
    ShowStartButton("RESTART");
    updateRunResults(true, m_randomBail);
    updateMissionUI(m_missionGameMode);
}

JamRunFailureState::JamRunFailureState(JamPlayState& playState) : RunFailureState(playState, MissionGameMode::multi) {
    RegisterAction("claim", Bind(this, &MenuBaseState::claimJamRewards));
}

std::optional<std::string> JamRunFailureState::GetStateIDForAnalytics() const {
    return StateId("JamRunFailureState");
}

void JamRunFailureState::OnEnter() {
    RunFailureState::OnEnter();
    Show(false, false, false, false, true, false, false, false, false, false, false, false, false, false, false, false);
    ShowStartButton(Localized("restart_button_text"));
    updateRunResults(true, m_randomBail);
    updateMissionUI(m_missionGameMode);
}

EditorRunFailureState::EditorRunFailureState(EditorPlayState& playState)
    : RunFailureState(playState, MissionGameMode::single) {}

std::optional<std::string> EditorRunFailureState::GetStateIDForAnalytics() const {
    return StateId("EditorRunFailureState");
}

// Shows neither result nor missions, so the message drawn in the base constructor goes unused
// here.
void EditorRunFailureState::OnEnter() {
    RunFailureState::OnEnter();
    Show(false, false, false, false, false, false, false, false, false, false, false, false, true, false, false, false);
    ShowStartButton("RESTART");
}

// The base OnEnter hides the whole bar; this brings back just the back button, so the rider can
// return to the editor's lobby without waiting for the timer.
void EditorRunFailureState::OnFocus() {
    RunFailureState::OnFocus();
    if (ResourceOverlayUI* bar = TopBar()) {
        bar->HideAll();
        if (OwningPlayState()) ShowBackToLobby(OwningPlayState()->GameState());
    }
}

}  // namespace Scrimlands

/*
 * Drives the lobby of the home track, the jam and the editor: it wires up the buttons, pans the
 * camera under the finger and hands over to the play state. Constructors register the actions and
 * the touch listener; entering subscribes to manager events and picks the sport, and leaving has
 * to undo those subscriptions. Gaining focus sets the visible parts and the top bar again, since
 * an open track overview changes which of them belong on the screen. Touches pass from press
 * through move to release, and share the drag flag, the travelled distance and the last cast
 * point. A run starts through a chain of StartRun overrides that ends in the game state entering
 * its play state.
 */
#include "game/runs/states/LobbyStates.h"

#include "framework/app/Log.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/ui/UIManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/hometrack/overview/NewTrackOverviewUI.h"
#include "game/layouts/buttons/ClaimButtonUIA.h"
#include "game/layouts/menu/MenuBaseUIA.h"
#include "game/layouts/run/StartRunButtonUIA.h"
#include "game/layouts/track/overview/ZVContainerTrackOverviewUIA.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/missions/Mission.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/ghosts/GhostController.h"
#include "game/runs/hud/LeaderboardUI.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/LevelState.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {

namespace {

constexpr float TUTORIAL_POPUP_DELAY = 0.1f;
// Also the interval at which JamLobbyState::AllowTutorialPopup tries again while the black screen
// is still up.
constexpr float JAM_TUTORIAL_POPUP_DELAY = 0.01f;
/// Between the jam's claim or waiting button and the overview's Go and cards, in layout units.
constexpr float CARDS_GAP = 20;
// In layout units, held against the sideways, upward and top padding corrections one by one: if
// each is below 0.5 nothing moves, and if one reaches it all three are applied.
constexpr float PLACED_CLOSE_ENOUGH = 0.5f;

/// The top, on the screen, of what the element and its subtree draw; `top` when they draw nothing higher.
float DrawnTop(UIElement element, float top) {
    // An inactive element ends the descent here, so nothing in its subtree counts. An invisible
    // one adds nothing itself, but its children are still visited below.
    if (!element.IsActive()) return top;
    if (element.IsVisible() && element.Graphics().Count() > 0) {
        // Screen y grows upwards and the position is the lower edge: an element at y 100 that is
        // 40 high reaches 140. Taking the maximum means the result never falls below the `top`
        // passed in.
        top = std::max(top, element.ScreenPosition().y + element.ScreenSize().y);
    }
    for (const UIElement child : element.Children()) top = DrawnTop(child, top);
    return top;
}

// Reads the selected sport at the time of the call, so the same lobby reports a different id after
// the sport has changed.
std::string StateId(std::string_view name) {
    return fmt::format("{}.{}", name, engine::EnumName(Game::SelectedSport()));
}

// May be null, which is why the callers test it before touching the bar.
ResourceOverlayUI* TopBar() {
    return Game::ResourceOverlay();
}

}  // namespace

// LobbyState

LobbyState::LobbyState(Scrimlands::GameState& gameState, MissionGameMode missionGameMode)
    : MenuBaseState(&gameState), m_missionGameMode(missionGameMode), m_lobbyGameState(&gameState) {
    // The action holds the game state weakly: it does not keep the state alive, and a press that
    // arrives after the state has gone does nothing.
    RegisterAction("back", [weak = Weak<Scrimlands::GameState>(&gameState)] {
        if (Scrimlands::GameState* state = weak.Get()) state->EnterMainMenuState();
    });
    RegisterAction("start_run", Bind(this, &LobbyState::StartRun));
    RegisterAction("auto_fill", Bind(this, &LobbyState::autofillDeck));
    // The touch area makes the listener and this class keeps only a plain pointer to it, because
    // castPointer needs its touch id to ask for the finger's position.
    m_dragListener = &UIA().TouchArea().CreatePointerListener<Pravix::TouchDragListener>(
        Bind(this, &LobbyState::touchAreaPress), Bind(this, &LobbyState::touchAreaMove),
        Bind(this, &LobbyState::touchAreaRelease));
    // The track is given the player's saved deck for this track id before the lobby is entered.
    // When none is saved, it is told so with nullopt rather than left as it was.
    if (Game::HomeTrackManager().HasTrackControl()) {
        const DeckData* deck = Game::PlayerData().GetDeck(gameState.TrackId());
        Game::HomeTrackManager().TrackControl().SetDeck(deck ? std::optional<DeckData>(*deck) : std::nullopt);
    }
}

void LobbyState::OnEnter() {
    MenuBaseState::OnEnter();
    // The target is the x at which the camera already stands, so entering the lobby does not carry
    // the view along the track.
    GameState().TweenCameraTo(App::CameraManager().Position().x);
    // From here on the lobby places the camera itself, by the tween above and by touchAreaMove.
    // The play states switch the gameplay camera on again when their run starts.
    CameraManager::SetGamePlayCameraActive(false);
    Game::HomeTrackManager().DownloadUnlockedTrackPieces();
}

void LobbyState::OnExecute() {
    MenuBaseState::OnExecute();
}

// Empties the whole top bar for whichever state comes next. The home track and jam lobbies fill it
// again in OnFocus.
void LobbyState::OnExit() {
    MenuBaseState::OnExit();
    if (ResourceOverlayUI* bar = TopBar()) bar->HideAll();
}

// The last link of the chain: the home track lobby gets here only after its track has been saved,
// and the jam lobby only while its jam is still running.
void LobbyState::StartRun() {
    MenuBaseState::StartRun();
    GameState().EnterPlayState();
}

// Looks at the mode given to the constructor, which is single for the home track and the editor
// and multi for jams. When the manager has no missions for that mode and sport, the answer is
// false.
bool LobbyState::hasClaimableMissions() const {
    const SportMissions* missions = Game::MissionManager().GetCurrentMissions(m_missionGameMode, Game::SelectedSport());
    if (!missions) return false;
    return std::ranges::any_of(missions->missions, [](const Mission& mission) { return mission.claimable; });
}

void LobbyState::autofillDeck() {
    if (!Game::HomeTrackManager().HasTrackControl()) return;
    TrackControl& track = Game::HomeTrackManager().TrackControl();
    // The lane has to be filled before GetDeck is called below, or the deck stored for the player
    // would lack the new pieces.
    track.Lane(Game::SelectedSport()).AutoFillDeck();
    Game::PlayerData().SetDeck(GameState().TrackId(), track.GetDeck());
}

// A missing or destroyed overview counts as not busy, so that presses and pans work without one.
bool LobbyState::IsOverviewBusy() const {
    const NewTrackOverviewUI* overview = TrackOverviewUI();
    return overview && !overview->IsDestroyed() && overview->State() != TrackOverviewState::Lobby;
}

void LobbyState::touchAreaPress() {
    if (IsOverviewBusy()) return;
    // A pan whose finger lifted while a piece was selected was never told of the release: a new touch starts afresh.
    m_dragStarted = false;
    m_dragDistance = 0;
    OnTouchPressed();
}

// Adds up the length of the finger's path, not its distance from the start, and does so in layout
// units so that the threshold does not depend on the screen's resolution. Two moves of (3, 4) give
// 5 and then 10: the second passes the threshold of 6 and starts the pan, and the camera first
// moves with the third.
void LobbyState::touchAreaMove(Float2 delta) {
    if (IsOverviewBusy()) return;
    const Float2 layoutDelta = UIA().BaseElement().ToLayoutScale(delta);
    m_dragDistance += std::sqrt(layoutDelta.x * layoutDelta.x + layoutDelta.y * layoutDelta.y);
    if (m_dragStarted) {
        const float3 p = castPointer();
        // The camera goes against the finger, so the track seems to be pulled along. A finger that
        // moves from x 10 to x 8 on the track's plane shifts the camera by (10 - 8) * 2.5 = 5 to
        // the right.
        GameState().MoveCameraTo((m_dragStartPosition.x - p.x) * PAN_FACTOR + App::CameraManager().Position().x);
        // Cast again instead of reusing p: once the camera has moved, the finger covers another
        // point of the track, and with p the next move would count the camera's own shift as the
        // finger's.
        m_dragStartPosition = castPointer();
    } else if (m_dragDistance > PAN_THRESHOLD) {
        m_dragStarted = true;
        // The pan is measured from the point where the threshold was passed, so the travel up to
        // there does not make the camera jump.
        m_dragStartPosition = castPointer();
        OnDragStarted();
    }
}

// Stricter than IsOverviewBusy, as a missing overview also ends it here. A release that is skipped
// leaves m_dragStarted set until a later press gets through and clears it.
void LobbyState::touchAreaRelease() {
    const NewTrackOverviewUI* overview = TrackOverviewUI();
    if (!overview || overview->IsDestroyed() || overview->State() != TrackOverviewState::Lobby) return;
    m_dragStarted = false;
    OnTouchReleased();
}

float3 LobbyState::castPointer() const {
    const std::optional<Float2> touch = App::PravixCore()->Inputs().GetTouchPosition(m_dragListener->TouchId());
    if (!touch) return m_dragLastPosition;
    // The plane faces along z at the depth of the lane's first waypoint, which stands for the
    // whole lane. Without a track control, or with an empty lane, the depth stays 0.
    float planeZ = 0;
    if (Game::HomeTrackManager().HasTrackControl()) {
        const LaneControl& lane = Game::HomeTrackManager().TrackControl().Lane(Game::SelectedSport());
        if (!lane.Waypoints().empty()) planeZ = lane.Waypoints().front().z;
    }
    const engine::Plane plane = engine::Plane::Through(float3(0, 0, planeZ), float3(0, 0, 1));
    return App::CameraManager().CastScreenPosition(float2(touch->x, touch->y), plane).value_or(m_dragLastPosition);
}

// HomeTrackLobbyState

HomeTrackLobbyState::HomeTrackLobbyState(HomeTrackGameState& gameState)
    : LobbyState(gameState, MissionGameMode::single) {
    RegisterAction("select_freerun", [this_ = Weak<HomeTrackLobbyState>(this)] {
        if (auto* lobby = this_.Get()) lobby->changeSport(Sport::FREERUN);
    });
    RegisterAction("select_bmx", [this_ = Weak<HomeTrackLobbyState>(this)] {
        if (auto* lobby = this_.Get()) lobby->changeSport(Sport::BMX);
    });
    RegisterAction("select_skate", [this_ = Weak<HomeTrackLobbyState>(this)] {
        if (auto* lobby = this_.Get()) lobby->changeSport(Sport::SKATE);
    });
    RegisterAction("claim", Bind(this, &HomeTrackLobbyState::openRankProgression));
    // The same set of parts that OnFocus shows while no track overview is open; the two calls have
    // to be changed together.
    Show(false, false, false, true, false, false, true, false, false, false, true, false, false, false, false, false);
}

std::optional<std::string> HomeTrackLobbyState::GetStateIDForAnalytics() const {
    return StateId("HomeTrackLobbyState");
}

// Both timer events are subscribed with `this` as the key, and OnExit removes them by that key. A
// subscription added here needs its counterpart there.
void HomeTrackLobbyState::OnEnter() {
    LobbyState::OnEnter();
    Game::SportManager().OnChallengeTimerChange.Add(this, &HomeTrackLobbyState::OnChallengeTimer);
    Game::MissionManager()
        .GetMissionContainerByGameMode(MissionGameMode::single)
        .OnMissionTimerChange.Add(this, &HomeTrackLobbyState::OnMissionTimer);
    // Comes before the updates below so that they fill the screen for the right sport. It is
    // called even though the sport stays the same, because it also resets the run.
    changeSport(Game::SelectedSport());
    updateMainMenuContent();
    updateHomeTrackLobbyContent();
    updateMissionUI(MissionGameMode::single);
    updateChallengeUI();
    updateMentorSuggestion();
    // An overview that is still there from an earlier entry is kept, and a second one is not laid
    // over it.
    if (!TrackOverviewUI()) createTrackOverview(false);
}

// Sets every part afresh instead of relying on what was shown before, as the overview may have
// opened or closed in the meantime and LobbyState::OnExit clears the top bar. Two of the switches
// follow the overview and are off while it is open.
void HomeTrackLobbyState::OnFocus() {
    LobbyState::OnFocus();
    const bool overviewOpen = IsTrackOverviewActive();
    Show(false, false, false, !overviewOpen, false, false, !overviewOpen, false, false, false, true, false, false,
         false, false, false);
    if (ResourceOverlayUI* bar = TopBar()) {
        bar->ShowBackButton(
            [weak = Weak<Scrimlands::GameState>(&GameState())] {
                if (Scrimlands::GameState* state = weak.Get()) state->EnterMainMenuState();
            },
            BackButtonText::MAIN_MENU, false);
        bar->ShowSeasonProgression();
        bar->ShowBaseResourcesOnly();
        bar->HideMessagingButton();
        bar->ShowMentors(true);
    }
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->HideMentors();
    updateHomeTrackLobbyContent();
    updateMentorSuggestion();
    if (NewTrackOverviewUI* overview = TrackOverviewUI()) overview->UpdateState();
    After(TUTORIAL_POPUP_DELAY, Bind(this, &HomeTrackLobbyState::AllowTutorialPopup));
}

// The popup is first allowed for this state id and then pressed. The last argument of AllowPopup
// is a plain false here, whereas the jam lobby works it out from the player's results.
void HomeTrackLobbyState::AllowTutorialPopup() {
    const std::string stateId = GetStateIDForAnalytics().value_or("");
    FTUE::AllowPopup(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, stateId, false);
    FTUE::Press(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, {}, true);
}

void HomeTrackLobbyState::OnChallengeTimer(Sport sport, const std::string& time, int gemCost) {
    onChallengeTimerChange(sport, time, gemCost);
}

void HomeTrackLobbyState::OnMissionTimer(MissionGameMode mode, Sport sport, const std::string& time, int gemCost) {
    onMissionTimerChange(mode, sport, time, gemCost);
}

void HomeTrackLobbyState::OnExit() {
    LobbyState::OnExit();
    // The managers' events do not end with this lobby, so a listener left in place would go on
    // being called for a lobby that is no longer on the screen.
    Game::SportManager().OnChallengeTimerChange.Remove(this);
    Game::MissionManager().GetMissionContainerByGameMode(MissionGameMode::single).OnMissionTimerChange.Remove(this);
}

void HomeTrackLobbyState::StartRun() {
    Game::PlaySound("/UI/os-button-pos");
    // The run waits for the track to be saved. The player may leave during that time, so the
    // callback checks that the lobby still exists and is still entered. The call is qualified with
    // LobbyState:: because the plain virtual one would come back here and save again.
    Game::HomeTrackManager().SaveHomeTrack([weak = Weak<HomeTrackLobbyState>(this)] {
        if (HomeTrackLobbyState* lobby = weak.Get(); lobby && lobby->IsEntered()) lobby->LobbyState::StartRun();
    });
}

void HomeTrackLobbyState::changeSport(Sport sport) {
    MenuBaseState::changeSport(sport);
    // The game's selection changes before the run hears of it, so that a run which asks for the
    // selected sport gets the new one. The run then learns of the sport first and is reset second;
    // without a run, the selection is all that changes.
    Game::Instance().ChangeSport(sport);
    if (GameplayRun* run = GameState().Run()) {
        run->OnSportChanged();
        run->Reset();
    }
}

// JamLobbyState

JamLobbyState::JamLobbyState(JamGameState& gameState)
    : LobbyState(gameState, MissionGameMode::multi), m_gameState(&gameState) {
    RegisterAction("claim", Bind(this, &JamLobbyState::claimJamRewards));
    if (ResourceOverlayUI* bar = TopBar()) {
        bar->ShowBackButton(
            [weak = Weak<JamGameState>(&gameState)] {
                if (JamGameState* state = weak.Get()) state->EnterMainMenuState();
            },
            BackButtonText::MAIN_MENU, false);
        bar->ShowSeasonProgression();
        bar->ShowBaseAndTicketResources();
        bar->HideMessagingButton();
    }
}

std::optional<std::string> JamLobbyState::GetStateIDForAnalytics() const {
    return StateId("JamLobbyState");
}

void JamLobbyState::OnEnter() {
    LobbyState::OnEnter();
    updateMentorSuggestion();
    Log::Warning("EnterLobby");
    CameraManager::SetGamePlayCameraActive(false);
    Jam* jam = Game::JamManager().OngoingJam();
    // With a jam going on, its sport decides; otherwise the player's selection stands in for it.
    // Much of this method has to cope with a null jam in the same way.
    changeSport(jam ? jam->GetSport() : Game::SelectedSport());
    updateJamStartRunButtons();
    Game::MissionManager()
        .GetMissionContainerByGameMode(MissionGameMode::multi)
        .OnMissionTimerChange.Add(this, &JamLobbyState::OnMissionTimer);
    if (!TrackOverviewUI()) createTrackOverview(true);
    // Needs a jam to show, so without one there is no leaderboard and Leaderboard() returns null.
    if (!m_leaderboardUI && jam) {
        m_leaderboardUI = New<LeaderboardUI>(UIA().CompeteContainer().BaseElement(), *jam, nullptr, true);
    }
    // Made anew on each entry and destroyed in OnExit. It is given the touch area here, which the
    // play state's ghost controller is not.
    m_ghostController = New<GhostController>();
    if (JamGameState* state = m_gameState.Get()) m_ghostController->Init(*state, UIA().TouchArea());
    After(JAM_TUTORIAL_POPUP_DELAY, Bind(this, &JamLobbyState::AllowTutorialPopup));
}

void JamLobbyState::AllowTutorialPopup() {
    // The page shows a picture of the lobby behind it, taken as it opens: while the jam's track still comes in from
    // black, that picture would be black, and the fade would lie over the page.
    if (App::UI().IsBlackScreenShown()) {
        After(JAM_TUTORIAL_POPUP_DELAY, Bind(this, &JamLobbyState::AllowTutorialPopup));
        return;
    }
    // The tutorial is skipped for someone who has already competed: rank points in the selected
    // sport, or an own score above 0 in this jam, are enough. With no rank points and an own score
    // of 0 it is not skipped, even if another entry has 500, because only the local player's entry
    // counts.
    bool skip = Game::LeagueManager().GetRankPoints(Game::SelectedSport()) > 0;
    if (Jam* jam = Game::JamManager().OngoingJam()) {
        for (const Ptr<LeaderboardEntry>& entry : jam->GetLeaderboard().Entries()) {
            skip = skip || (entry->isLocalPlayer && entry->score > 0);
        }
    }
    const std::string stateId = GetStateIDForAnalytics().value_or("");
    FTUE::AllowPopup(FTUE::TUTORIAL_POPUP_LEAGUE_JAMS_LOBBY, stateId, skip);
    FTUE::Press(FTUE::TUTORIAL_POPUP_LEAGUE_JAMS_LOBBY, {}, true);
}

void JamLobbyState::OnFocus() {
    LobbyState::OnFocus();
    const bool overviewOpen = IsTrackOverviewActive();
    Show(false, false, false, !overviewOpen, false, !overviewOpen, false, false, false, false, true, false, false,
         false, false, false);
    updateMentorSuggestion();
    if (ResourceOverlayUI* bar = TopBar()) {
        bar->ShowBackButton(
            [weak = Weak<JamGameState>(m_gameState)] {
                if (JamGameState* state = weak.Get()) state->EnterMainMenuState();
            },
            BackButtonText::MAIN_MENU, false);
        // The track overview hides the season button while it is open; it comes back with the lobby.
        if (!overviewOpen) bar->ShowSeasonProgression();
        bar->ShowMentors(true);
    }
    // The parts just switched take the claim, the waiting button and the jam's end with the rest: after a popup over an
    // ended jam's lobby, the lobby would no longer offer the claim.
    if (JamGameState* state = m_gameState.Get(); state && !overviewOpen && state->Jam().HasEnded()) {
        updateJamStartRunButtons();
    }
}

// The buttons and the ghosts are dealt with every frame, since the overview's cards, its Go button
// and the ghosts can all move or change without telling the lobby.
void JamLobbyState::OnExecute() {
    LobbyState::OnExecute();
    KeepJamButtonsOffTheCards();
    FadeGhostsByTheRider();
}

// The ghosts ride from the start of the track, where the player's rider waits: one that passes the rider fades, with
// its badge, as it does in a run, rather than being drawn over the rider.
void JamLobbyState::FadeGhostsByTheRider() {
    GameplayRun* run = GameState().Run();
    // There are no ghosts before OnEnter and after OnExit, and a run may still be without its
    // rider; in those cases there is nothing to measure against.
    if (!m_ghostController || !run || !run->Player()) return;
    m_ghostController->UpdateOpacity(PlayerExtensions::GetPosition(*run->Player()));
}

// The bottom bar's claim and waiting buttons lie where the track overview's cards run along the bottom. While the
// overview shows its cards they stand beside its Go button instead, as high as Go and no lower than just above what
// the cards draw (their spots reach above them): the bar's list places its columns along it, so the column is moved
// across by its padding and up by its offset, and its buttons, which take the column's height, are brought down to
// Go's by its top padding.
void JamLobbyState::KeepJamButtonsOffTheCards() {
    MenuBaseUIA& ui = UIA();
    const UIElement buttons = ui.BottomRightButtons();
    Pravix::Layout& list = buttons.Layout();
    Bounds padding = list.AbsolutePadding();
    const NewTrackOverviewUI* overview = TrackOverviewUI();
    const UIElement go =
        overview && !overview->IsDestroyed() && overview->UIA() ? overview->UIA()->GoButton() : UIElement();
    const bool shown = ui.ClaimButton().BaseElement().IsActive() || ui.StartRunButton().BaseElement().IsActive();
    // With no jam button showing, or no Go button to stand beside, the earlier shift is taken
    // back, so the bar returns to its own place once the cards are gone.
    if (!shown || !go || !go.IsActive()) {
        padding.right = 0;
        padding.top = 0;
        list.SetAbsolutePadding(padding);
        buttons.SetOffset(0, 0);
        return;
    }
    const Float2 gap = buttons.ToScreenScale({CARDS_GAP, CARDS_GAP});
    const Float2 corner = buttons.ScreenPosition();
    // Where the buttons end now: the list's right edge less the padding already applied. On a
    // scale of 1, a list at x 600 that is 400 wide with a padding of 50 ends at 950. If Go starts
    // at 820 and the gap is 20, the wanted edge is 800, the shift is 150 and the padding becomes
    // 200, which puts the edge at 800.
    const float contentRight = corner.x + buttons.ScreenSize().x - buttons.ToScreenScale({padding.right, 0}).x;
    const float wantedRight = go.ScreenPosition().x - gap.x;
    // The higher of two limits: Go's lower edge, and the top of what the cards draw plus the gap.
    // With Go at 90, cards up to 100 and a gap of 20, the buttons stand at 120.
    const float wantedBottom = std::max(go.ScreenPosition().y, DrawnTop(overview->UIA()->TrackContainer(), 0) + gap.y);
    const Float2 shift = buttons.ToLayoutScale({contentRight - wantedRight, wantedBottom - corner.y});
    // What remains of the column's height above a button as high as Go: 300 high with a bottom
    // padding of 40 and a Go of 120 leaves 140 for the top. It stays at 0 when Go is taller than
    // the room there is.
    const float wantedTop =
        std::max(0.0f, buttons.Height() - padding.bottom - buttons.ToLayoutScale(go.ScreenSize()).y);
    // Once in place, the rounding of the layout is left alone rather than laid out again every frame.
    if (std::abs(shift.x) < PLACED_CLOSE_ENOUGH && std::abs(shift.y) < PLACED_CLOSE_ENOUGH &&
        std::abs(wantedTop - padding.top) < PLACED_CLOSE_ENOUGH) {
        return;
    }
    // Never negative, so the buttons are not pushed out past the list's right edge when Go lies
    // further to the right.
    padding.right = std::max(0.0f, padding.right + shift.x);
    padding.top = wantedTop;
    list.SetAbsolutePadding(padding);
    // The shift is added to the present offset because it was measured from the position that
    // offset already produces. Setting it alone would drop the bar back on the next frame.
    buttons.SetOffset(0, buttons.Offset().y + shift.y);
}

void JamLobbyState::OnMissionTimer(MissionGameMode mode, Sport sport, const std::string& time, int gemCost) {
    onMissionTimerChange(mode, sport, time, gemCost);
}

// Takes down what OnEnter set up before the common part of the lobby is left. Emptying the
// pointers matters too: OnEnter makes a new leaderboard only when there is none, and
// JamLobbyGhosts returns null from here on.
void JamLobbyState::OnExit() {
    if (m_ghostController) m_ghostController->Destroy();
    m_ghostController = {};
    Game::MissionManager().GetMissionContainerByGameMode(MissionGameMode::multi).OnMissionTimerChange.Remove(this);
    if (m_leaderboardUI) m_leaderboardUI->Destroy();
    m_leaderboardUI = {};
    LobbyState::OnExit();
}

// Called once for each pan, when the threshold is passed, so a mere tap does not interrupt the
// following of a ghost.
void JamLobbyState::OnDragStarted() {
    if (m_ghostController) m_ghostController->StopGhostFollow();
}

// The jam can end while its lobby is open, so it is looked up again at the press. With no jam or
// an ended one, no run starts and the overview's layout is switched off instead.
void JamLobbyState::StartRun() {
    Jam* jam = Game::JamManager().OngoingJam();
    if (jam && !jam->HasEnded()) {
        LobbyState::StartRun();
    } else if (NewTrackOverviewUI* overview = TrackOverviewUI()) {
        overview->UIA()->BaseElement().SetActivity(false);
    }
}

// Unlike the other two lobbies, this override does not itself set the game's sport or reset the
// run. It refreshes the jam's notifications and its multi missions.
void JamLobbyState::changeSport(Sport sport) {
    MenuBaseState::changeSport(sport);
    updateJamLobbyNotifications();
    updateMissionUI(MissionGameMode::multi);
}

// EditorLobbyState

EditorLobbyState::EditorLobbyState(EditorGameState& gameState) : LobbyState(gameState, MissionGameMode::single) {
    // Each action captures its sport by value, as the loop variable is gone by the time a button
    // is pressed.
    for (auto [key, sport] : {std::pair{"select_freerun", Sport::FREERUN}, std::pair{"select_bmx", Sport::BMX},
                              std::pair{"select_skate", Sport::SKATE}}) {
        RegisterAction(key, [weak = Weak<EditorLobbyState>(this), sport] {
            if (EditorLobbyState* lobby = weak.Get()) lobby->changeSport(sport);
        });
    }
    if (ResourceOverlayUI* bar = TopBar()) {
        // Clears what an earlier state left on the bar, so that only the back button remains. That
        // button leaves the game state altogether instead of going to the main menu.
        bar->HideAll();
        bar->ShowBackButton(
            [weak = Weak<Scrimlands::GameState>(&GameState())] {
                if (Scrimlands::GameState* state = weak.Get()) state->Exit();
            },
            BackButtonText::EDIT, false);
    }
    Show(true, false, false, false, false, false, false, false, false, false, true, false, true, false, false, false);
}

std::optional<std::string> EditorLobbyState::GetStateIDForAnalytics() const {
    return StateId("EditorLobbyState");
}

// Subscribes to no timers and creates no overview, which is why OnExit has nothing of its own to
// undo.
void EditorLobbyState::OnEnter() {
    LobbyState::OnEnter();
    changeSport(Game::SelectedSport());
}

void EditorLobbyState::OnExit() {
    LobbyState::OnExit();
}

// Follows the same order as the home track lobby: the game's selection first, then the run's
// notice, then its reset.
void EditorLobbyState::changeSport(Sport sport) {
    MenuBaseState::changeSport(sport);
    Game::Instance().ChangeSport(sport);
    if (GameplayRun* run = GameState().Run()) {
        run->OnSportChanged();
        run->Reset();
    }
}

}  // namespace Scrimlands

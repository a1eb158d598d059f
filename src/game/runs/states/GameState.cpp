/*
 * Runs the state over a loaded track, with variants for the home track, a jam and the editor.
 * Entering sets the camera data and, after a short delay, CreateRun builds the track control and
 * the run and raises OnEnterState. From then on the variants switch the sub-state between menu,
 * lobby and play; the home track and the jam may first have to wait for a session to open or
 * close. The menu camera's target is worked out from the selected sport's lane and the rider, then
 * set at once or tweened to.
 */
#include "game/runs/states/GameState.h"

#include "framework/app/Log.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/startup/StartupStage.h"
#include "framework/app/ui/UIManager.h"
#include "game/hometrack/model/HomeMatch.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/riders/GameplayInstanceTag.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/camera/CameraControllerSystem.h"
#include "game/runs/level/Level.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/LevelState.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/states/PlayState.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"

namespace Scrimlands {

namespace {

constexpr float PI = 3.14159265f;
constexpr float DEGREES_TO_RADIANS = PI / 180;
// As a requested x this means the start of the lane, because CameraPositionBetweenSpots raises any
// x below the rider's to the rider's own.
constexpr float NEGATIVE_INFINITY = -std::numeric_limits<float>::infinity();

}  // namespace

// GameState

GameState::GameState(Scrimlands::LevelState& levelState) : m_levelState(&levelState) {
    if (Scrimlands::RootState* root = Game::RootState()) root->SetGameState(this);
}

// Null once the level state is gone, because m_levelState is only a weak reference.
Scrimlands::Level* GameState::Level() const {
    return m_levelState ? m_levelState->Level() : nullptr;
}

std::string GameState::TrackId() const {
    // Two things can be absent: the level state, which leaves this pointer null, and the info it
    // points to. Either way the id is an empty string.
    const auto* info = m_levelState ? &m_levelState->LevelInfo() : nullptr;
    return info && *info ? (*info)->levelId : std::string();
}

void GameState::OnEnter() {
    State::OnEnter();
    Log::Info("entered GameState");
    Ecs::SetSingletonData(CameraSettings{.minDistance = 5,
                                         .maxDistance = 9,
                                         .targetCenter = float3(0, 0, 0),
                                         .offset = float2(0, 1.65f),
                                         .lookAtOffset = float2(0.5f, -0.5f)});
    After(RUN_CREATION_DELAY, Bind(this, &GameState::CreateRun));
}

// The order matters to listeners: the track control exists and the run is registered as a
// singleton before OnEnterState is raised, and the black screen lifts only after they have been
// called. The best score is read here, for the sport selected at this moment.
void GameState::CreateRun() {
    App::CameraManager().EnableSkybox();
    Game::HomeTrackManager().CreateTrackControl(Ptr<Scrimlands::Level>(Level()));
    m_run = New<GameplayRun>(GetHighScore());
    Ecs::SetSingleton(m_run);
    OnEnterState.Raise();
    App::UI().BlackScreenTweenOut();
    StartupUI().HideUI();
}

void GameState::OnExit() {
    State::OnExit();
    // Done before OnExitState is raised, so its listeners should not count on the tagged entities.
    DestroyEntitiesWithComponent<GameplayInstanceTag>(Ecs::Entities());
    OnExitState.Raise();
}

// Collects the lane data and leaves the geometry to CameraPositionBetweenSpots. For example, with
// the first waypoint at x 0 and a request for 10.5 that lies between waypoints, the zoom is sin(45
// degrees) = 0.707: the camera stands 3 + 0.707 * 17 = 15.0 from laneZ and 9.2 above the eased
// path height.
float3 GameState::CalculateCameraPositionBetweenSpots(float3& rotation, float x) const {
    CameraLane lane;
    lane.cameraPosition = App::CameraManager().Position();
    if (Game::HomeTrackManager().HasTrackControl()) {
        const LaneControl& control = Game::HomeTrackManager().TrackControl().Lane(Game::SelectedSport());
        lane.endX = control.EndPosition().x;
        lane.waypoints = control.Waypoints();
        lane.laneZ = control.Offset().z;
        lane.riderPoint = control.StartPosition();
    } else {
        // With the lane's end and the rider both at the camera's x, and no waypoints, any request
        // gives back the camera's present position, unless a player moves the rider point below.
        lane.endX = lane.cameraPosition.x;
        lane.riderPoint = lane.cameraPosition;
    }
    // Comes last so that the live rider replaces the lane's start position.
    if (m_run && m_run->Player())
        lane.riderPoint = PlayerExtensions::GetPosition(*m_run->Player(), CAMERA_RIDER_OFFSET);
    return CameraPositionBetweenSpots(rotation, x, lane);
}

void GameState::MoveCameraTo(float x) {
    float3 rotation;
    const float3 position = CalculateCameraPositionBetweenSpots(rotation, x);
    // The rotation comes in degrees: a pitch of 30 becomes 0.524 radians.
    App::CameraManager().SetTransform(position, quaternion(rotation * DEGREES_TO_RADIANS));
}

void GameState::TweenCameraTo(float x) {
    float3 rotation;
    const float3 position = CalculateCameraPositionBetweenSpots(rotation, x);
    App::CameraManager().TweenTo(position, quaternion(rotation * DEGREES_TO_RADIANS));
}

// HomeTrackGameState

HomeTrackGameState::HomeTrackGameState(Scrimlands::LevelState& levelState) : GameState(levelState) {
    Log::Info("constructed HomeTrackGameState");
}

int HomeTrackGameState::GetHighScore() {
    return Game::PlayerData().GetTrackScore(TrackId(), Game::SelectedSport());
}

void HomeTrackGameState::OnEnter() {
    GameState::OnEnter();
    Log::Info("entered HomeTrackGameState");
}

void HomeTrackGameState::OnExit() {
    GameState::OnExit();
    // Follows the base call, so OnExitState is raised while the menu listeners are still attached.
    OnMainMenuEntered.Clear();
    Log::Info("exited HomeTrackGameState");
}

void HomeTrackGameState::EnterMainMenuState() {
    Log::Info("enter home track main menu");
    HomeMatch& match = Game::HomeTrackManager().HomeMatch();
    // With a session open, the menu is opened from the callback of ExitSession. The event and the
    // camera move below don't wait for that, so a listener can't assume that the menu is already
    // the sub-state.
    if (!match.OngoingSessionId().empty()) {
        match.ExitSession(Bind(this, &HomeTrackGameState::OpenMainMenu));
    } else {
        OpenMainMenu();
    }
    const bool initial = m_isInitialMainMenuEnter;
    // Cleared before the event is raised, so a listener that enters the menu again gets false.
    m_isInitialMainMenuEnter = false;
    OnMainMenuEntered.Raise(initial);
    MoveCameraTo(NEGATIVE_INFINITY);
}

void HomeTrackGameState::OpenMainMenu() {
    ChangeSubState(New<NewMainMenuState>(this));
}

Ptr<LobbyState> HomeTrackGameState::EnterLobbyState() {
    const Ptr<HomeTrackLobbyState> lobby = New<HomeTrackLobbyState>(*this);
    Log::Info("enter lobby");
    HomeMatch& match = Game::HomeTrackManager().HomeMatch();
    if (!match.OngoingSessionId().empty()) {
        ChangeSubState(lobby);
    } else {
        // The callback may come after this state is gone, hence the weak reference; in that case
        // the lobby is dropped without being entered. The caller holds the lobby either way,
        // perhaps before it is the sub-state.
        match.EnterSession([weak = Weak<HomeTrackGameState>(this), lobby] {
            if (HomeTrackGameState* state = weak.Get()) state->ChangeSubState(lobby);
        });
    }
    return lobby;
}

void HomeTrackGameState::EnterPlayState() {
    Log::Info("enter play");
    ChangeSubState(New<HomeTrackPlayState>(*this));
}

// JamGameState

JamGameState::JamGameState(Scrimlands::LevelState& levelState, Ptr<Scrimlands::Jam> jam)
    : GameState(levelState), m_jam(std::move(jam)) {
    // Reads m_jam because the parameter has been moved from; the jam must not be null. Changing
    // the sport in the constructor puts it ahead of CreateRun and of the camera's choice of lane.
    Game::Instance().ChangeSport(m_jam->GetSport());
}

int JamGameState::GetHighScore() {
    return m_jam->CurrentScore();
}

void JamGameState::OnExit() {
    GameState::OnExit();
}

Ptr<LobbyState> JamGameState::EnterLobbyState() {
    const Ptr<JamLobbyState> lobby = New<JamLobbyState>(*this);
    if (Game::JamManager().OngoingMatchId()) {
        ChangeSubState(lobby);
    } else {
        Game::JamManager().StartJamSession(*m_jam, [weak = Weak<JamGameState>(this), lobby] {
            if (JamGameState* state = weak.Get()) state->ChangeSubState(lobby);
        });
    }
    // Moves the camera without waiting for the session, even if the lobby is entered later.
    MoveCameraTo(NEGATIVE_INFINITY);
    return lobby;
}

// A jam has no main menu of its own: going there means leaving the jam for the home track, with
// LeaveJam as the callback of the fade to black.
void JamGameState::EnterMainMenuState() {
    App::UI().BlackScreenTweenIn(Bind(this, &JamGameState::LeaveJam));
}

void JamGameState::LeaveJam() {
    StartupUI().ShowUI();
    StartupUI().EnableLoadingBarContainer();
    StartupUI().DisableLoadingBar();
    // Going home is the managers' work, and goes on whatever becomes of this state.
    Game::JamManager().ExitJamSession(*m_jam, [] { Game::HomeTrackManager().EnterHomeTrack(false); });
}

void JamGameState::EnterPlayState() {
    ChangeSubState(New<JamPlayState>(*this));
}

// EditorGameState

int EditorGameState::GetHighScore() {
    return Game::PlayerData().GetTrackScore(TrackId(), Game::SelectedSport());
}

void EditorGameState::EnterMainMenuState() {
    Exit();
}

// Test rides need no session, so the switch to the lobby is requested before this returns.
Ptr<LobbyState> EditorGameState::EnterLobbyState() {
    const Ptr<EditorLobbyState> lobby = New<EditorLobbyState>(*this);
    ChangeSubState(lobby);
    return lobby;
}

void EditorGameState::EnterPlayState() {
    ChangeSubState(New<EditorPlayState>(*this));
}

}  // namespace Scrimlands

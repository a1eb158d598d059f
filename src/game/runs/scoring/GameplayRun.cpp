/*
 * Drives one run through its states and keeps the engine in step with them. `Reset` leaves a new
 * rider waiting in `READY` with physics off; `Start` schedules `GoLive`, which hands the rider to
 * the camera, turns physics on and begins the ghost recording. While the run is `RUNNING`,
 * `Update` feeds the rider's position to the scoring base and records a frame. Time scale,
 * physics, camera target and active player are global to the engine, so a transition has to set
 * those it needs and can't rely on what the last run left.
 */
#include "game/runs/scoring/GameplayRun.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/entities/SystemGroups.h"
#include "engine/entities/World.h"
#include "engine/time/Time.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/camera/CameraTarget.h"
#include "framework/app/physics/PhysicsManager.h"
#include "framework/levels/model/LevelSystems.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/camera/CameraControllerSystem.h"
#include "game/riders/players/PlayerBase.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/ghosts/GhostRecorder.h"
#include "game/runs/scoring/BoostData.h"
#include "ui/core/runtime/Updatable.h"

namespace Scrimlands {

namespace {

// Feeds both the engine's fixed delta time and the rate manager of the simulation group in
// `Reset`; the two must agree, or scoring time would drift from simulated time.
constexpr float FIXED_STEP = 1.0f / 60;
/// What boost would add, were it ever enabled.
constexpr float BOOST_STRENGTH = 0.1f;
/// The follow camera starts above the rider, and behind it.
constexpr float3 CAMERA_TARGET_OFFSET{0, 1, 0};
/// As far back as the follow camera hangs, so that a run does not begin with the camera pulling away.
constexpr float3 CAMERA_OFFSET{0, 1, -4.5f};

std::string_view StateName(GameplayRun::State state) {
    switch (state) {
        case GameplayRun::State::READY: return "READY";
        case GameplayRun::State::RUNNING: return "RUNNING";
        case GameplayRun::State::PAUSED: return "PAUSED";
        case GameplayRun::State::FINISHED: return "FINISHED";
    }
    return "UNKNOWN";
}

void SetTimeScale(float scale) {
    engine::Engine::Current().Time().SetTimeScale(scale);
}

// An empty entity clears the target, as `Pause` and `DestroyPlayer` do.
void SetCameraTarget(engine::Entity target) {
    Ecs::SetSingletonData(CameraTargetData(target));
}

}  // namespace

// The context goes to the base before the body runs, because `Reset` already asks it for the
// course, the sport and the rider.
GameplayRun::GameplayRun(int highScore, Ptr<RunContext> context)
    : RunScoring(std::move(context)), m_highScore(highScore) {
    App::PhysicsManager().DisablePhysics();
    Reset();
    m_state = State::READY;
}

Ptr<GhostData> GameplayRun::Ghost() const {
    return m_ghostRecorder ? m_ghostRecorder->Data() : nullptr;
}

// The last run's recorder and tick count are left alone until `GoLive` replaces them, so `Ghost`
// still gives the earlier recording after a reset.
void GameplayRun::Reset() {
    // A run may be reset while it is paused, with the time scale at 0.
    SetTimeScale(1);
    App::PhysicsManager().DisablePhysics();
    Ecs::World().GetOrCreateSystem<ResetLevelSystem>().Reset();
    engine::Engine::Current().Time().SetFixedDeltaTime(FIXED_STEP);
    SetTimeScale(1);
    // One step of the simulation for every update of the world, and no catching up.
    Ecs::World().GetSystem<engine::FixedStepSimulationSystemGroup>().SetRateManager(
        std::make_shared<engine::FixedRateManager>(FIXED_STEP));

    m_state = State::READY;
    m_newHighScore = false;
    m_bailIsFinal = false;
    ResetScoring();
    // A start that is still pending belongs to the rider who is about to go.
    CancelStart();
    // The old rider has to go first: `CreatePlayer` overwrites the handle through which it is
    // destroyed.
    DestroyPlayer();
    CreatePlayer();
}

void GameplayRun::CreatePlayer() {
    // Read before the rider is made and written back afterwards, so that making a rider leaves the
    // camera's target data as it was.
    const CameraTarget camera = Ecs::GetSingletonData<CameraTarget>();
    m_course = Context().GetCourse();
    // With no sport selected the rider is a BMX one.
    const Sport sport = Context().SelectedSport() == Sport::NONE ? Sport::BMX : Context().SelectedSport();
    m_player = Context().CreateRider(sport, m_course.start);
    if (auto* state = Ecs::Entities().TryGet<PlayerSystemState>(m_player->PlayerEntity())) {
        state->waitForGroundContactBeforeFinishing = m_course.needsGroundContact;
    }
    Ecs::SetSingletonData(camera);
    const float3 position = PlayerExtensions::GetPosition(*m_player);
    // For a rider at (1.5, 0.25, 0) the camera looks at (1.5, 1.25, 0) from (1.5, 1.25, -4.5).
    CameraManager::SetGamePlayCameraPosition(position + CAMERA_TARGET_OFFSET, position + CAMERA_OFFSET);
    PlayerExtensions::AddGameplayInstanceTag(*m_player);
}

// Camera target and active player are emptied first, so that neither singleton names an entity
// that is gone.
void GameplayRun::DestroyPlayer() {
    SetCameraTarget({});
    Ecs::SetSingletonData(ActivePlayer{});
    if (m_player) m_player->Destroy();
}

bool GameplayRun::ExpectState(State expected, std::string_view verb) const {
    if (m_state == expected) return true;
    Log::Error(fmt::format("Failed to {} gameplay. Current state is {}", verb, StateName(m_state)));
    return false;
}

// Input is cleared even when the start is refused. The state stays `READY` until `GoLive`, so a
// second call during the delay is accepted and begins the delay again.
void GameplayRun::Start() {
    ClearPlayerInput();
    if (!ExpectState(State::READY, "start")) return;
    // A fresh record wipes the notes that an earlier run left in the singleton.
    BoostData boost;
    boost.boostStrength = BOOST_STRENGTH;
    Ecs::SetSingletonData(boost);
    CancelStart();
    m_startTask = New<Task>(START_DELAY, Bind(this, &GameplayRun::GoLive));
}

// The task is held weakly, so it may be gone already or be destroyed but still reachable; both
// cases are passed over.
void GameplayRun::CancelStart() {
    if (Task* task = m_startTask.Get(); task && !task->IsDestroyed()) task->Destroy();
    m_startTask = nullptr;
}

void GameplayRun::GoLive() {
    m_startTask = nullptr;
    if (!m_player) return;
    Ecs::SetSingletonData(ActivePlayer(*m_player));
    // The target must be in place before the camera snaps to it.
    SetCameraTarget(m_player->PlayerEntity());
    if (auto* camera = Ecs::World().FindSystem<CameraControllerSystem>()) camera->SnapToTarget();
    m_runTicks = 0;
    m_state = State::RUNNING;
    App::PhysicsManager().EnablePhysics();
    // Made only now, so that the recording begins with the first live step and not with the wait
    // before it.
    m_ghostRecorder = New<GhostRecorder>(m_player);
    m_ghostRecorder->StartRecord();
    Context().RecordPlayerVisuals(*m_ghostRecorder);
}

// Scoring stops as well, since `Update` does nothing outside `RUNNING`. `Resume` restores the
// camera target, physics and time scale that are taken away here.
void GameplayRun::Pause() {
    if (!ExpectState(State::RUNNING, "pause")) return;
    m_state = State::PAUSED;
    SetTimeScale(0);
    ClearPlayerInput();
    SetCameraTarget({});
    App::PhysicsManager().DisablePhysics();
}

void GameplayRun::Resume() {
    if (!ExpectState(State::PAUSED, "resume")) return;
    if (m_player) SetCameraTarget(m_player->PlayerEntity());
    App::PhysicsManager().EnablePhysics();
    SetTimeScale(1);
    m_state = State::RUNNING;
}

void GameplayRun::Update() {
    if (m_state != State::RUNNING || !m_player) return;
    const float deltaTime = App::FixedDeltaTime();
    const float3 position = PlayerExtensions::GetPosition(*m_player);
    // Scoring comes before the recording, so a score event of this step reaches the ghost ahead of
    // the step's frame. The tick is counted after both the clock and the score have moved on.
    Advance(deltaTime, float2(position));
    ++m_runTicks;
    if (m_ghostRecorder) m_ghostRecorder->RecordFrame(deltaTime);
    // From the next step on, the play state may have reported the bail.
    if (Failed() && !m_bailIsFinal) {
        // Reports the bail once, and from here on `Finish` turns the run down.
        m_bailIsFinal = true;
        Context().OnRunEnded(false);
    }
}

void GameplayRun::Finish() {
    // A run ends once; a finish in the step of a bail still beats it.
    if (m_state == State::FINISHED || m_bailIsFinal) return;
    const float x = m_player ? PlayerExtensions::GetPosition(*m_player).x : 0;
    Log::Warning(fmt::format("run finished after {} ticks at: {}, finish line({}), from {}", m_runTicks, x,
                             m_course.end.x, StateName(m_state)));
    m_state = State::FINISHED;
    // A grind, manual or slide still unpaid at the line has to be in the score before it is
    // compared and stored.
    ScorePendingMoves();
    // An equal score is no new high score: with 1200 standing, 1200 changes nothing and 1201 sets
    // the flag.
    if (Score() > m_highScore) {
        m_highScore = Score();
        m_newHighScore = true;
    }
    // Handed over on each finish, also when the score is below the high score.
    Context().StoreScore(Score());
    Context().OnRunEnded(true);
}

void GameplayRun::OnScoreChanged() {
    if (m_ghostRecorder) m_ghostRecorder->RecordEvent(GhostKeys::SCORE, Score());
}

// Riders of other sports, and a BMX rider that is not a `PlayerBase`, are left as they are.
void GameplayRun::SetPlayerAnimation(const std::string& animation) {
    if (!m_player || m_player->Sport() != Sport::BMX) return;
    if (auto* rider = dynamic_cast<PlayerBase*>(m_player.Get())) {
        rider->Animator().SetSpeed(1);
        rider->Animator().Play(animation);
    }
}

}  // namespace Scrimlands

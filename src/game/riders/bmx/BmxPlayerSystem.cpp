/*
 * Moves a BMX rider by one step and picks the animation, pelvis sway and run sound that go with
 * the motion. OnUpdatePlayer builds a Step on the stack, fills it with ReadBody and hands it to
 * RunStages, which calls the methods below between the shared stages. Contacts come first, then
 * ground motion and lean work out `v2` and `omega2`, and only after WriteVelocity do rig, tricks,
 * animation and sound follow. What must last from one step to the next, such as the rider state
 * and the air and jump counters, lives in PlayerSystemState.
 */
#include "game/riders/bmx/BmxPlayerSystem.h"

#include "engine/animation/Animator.h"
#include "framework/app/Log.h"
#include "framework/app/camera/CameraTarget.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/physics/PhysicsData.h"
#include "game/riders/RiderRun.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/WheeledStep.h"
#include "game/riders/WheeledTutorial.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/BoostData.h"

namespace Scrimlands {

namespace {

using Tolvex::CollisionData;
using namespace WheeledStages;

// Tuning of the step that has no name of its own elsewhere.
constexpr float ZOOM_ACCELERATION = 0.3f;
constexpr float PITCH_ASSIST = 0.324f;
constexpr float PEDAL_SPEED_LIMIT = 9;
// In steps of travel, not a distance, so a faster rider looks further ahead.
constexpr float RAIL_AHEAD_STEPS = 7;

constexpr std::string_view PEDAL_ANIMATION = "main.bmx_rig_ride_pedal";
constexpr std::string_view DRINK_ANIMATION = "main.bmx_rig_run_finish_zvdrink";
constexpr std::string_view DRINK_PLACEMENT = "bmx_rank_trials_run_end";

/// A spot of the ground or the air, but not a rail's.
bool IsSpot(engine::EntityManager& entities, engine::Entity parent) {
    // A parent that carries grind data is refused even if it is also a spot, since FindGrindSpot
    // looks for rails in a stage of its own.
    return !entities.Has<GrindSpotData>(parent) &&
           (entities.Has<AirSpotData>(parent) || entities.Has<SpotData>(parent));
}

// The 2 is `wrongWaySteps`, which RunStages passes on to BailOrLand.
constexpr WheeledTuning TUNING = TuningOf<BmxPlayerSystem>(ZOOM_ACCELERATION, BmxPlayerSystem::GRIND_BASE_ACCELERATION,
                                                           "/SFX/os-BMX-jump", 2, IsSpot);

}  // namespace

/// What one step works on and finds out, in the order of its stages.
struct BmxPlayerSystem::Step : WheeledStep {
    // The same object as the base's `rider`, but with the BMX type, which the wheel colliders and
    // sound helpers need.
    BmxPlayer& player;
    BmxRigReferences& rig;

    // The wheels' contacts.
    std::vector<CollisionData> front;
    std::vector<CollisionData> rear;

    // Counts contact records, not wheels, so one wheel can give more than 1; 0 means that the
    // wheel touches nothing.
    int F() const { return int(front.size()); }
    int R() const { return int(rear.size()); }
};

std::string_view BmxPlayerSystem::AnimatorState(State state) {
    switch (state) {
        case State::MENU: return "main.idle_menu";
        case State::GROUND_PEDAL: return PEDAL_ANIMATION;
        case State::GROUND_ZOOM: return "main.bmx_rig_ride_zoom";
        case State::GROUND_RIDE: return "main.bmx_rig_ride";
        case State::FINISH_BRAKE: return "main.bmx_rig_run_finish_brake";
        case State::FINISH_STEP: return "main.bmx_rig_run_finish_step";
        case State::FINISH_IDLE: return "main.bmx_rig_run_finish_idle";
        default: return {};
    }
}

// OnUpdatePlayer fetches the BoostData singleton without a check, so the system must not update
// before it exists.
void BmxPlayerSystem::OnCreate() {
    RequireForUpdate<BoostData>();
    SportPlayerSystem::OnCreate();
}

void BmxPlayerSystem::OnUpdatePlayer(PlayerSystemData& data) {
    engine::EntityManager& entities = Entities();
    const Ptr<RiderRun> run = RiderRun::Current();
    const Ptr<BmxPlayer>* player = entities.TryGet<Ptr<BmxPlayer>>(data.playerEntity);
    // The order matters: the component, then the pointer in it, then the rig's animator, each
    // tested before it is used.
    if (!run || !player || !*player || !(*player)->References().animator) return;

    Step step{{.entities = entities,
               .data = data,
               .s = data.state,
               .run = *run,
               .boost = Tolvex::GetSingletonData<BoostData>(entities),
               .dt = DeltaTime(),
               .rider = **player},
              **player,
              (*player)->References()};
    ReadBody(step);
    RunStages(*this, step, TUNING);
}

void BmxPlayerSystem::FeedCamera(Step& step) const {
    if (step.player.IsGhost()) return;
    WheeledStages::FeedCamera(step, Tolvex::GetSingletonData<Tolvex::CameraTarget>(step.entities));
}

// The event is recorded even if the rider already pedals and changeState does nothing, so that a
// ghost has an animation from its first tick.
void BmxPlayerSystem::StartOfRun(Step& step) {
    if (step.run.RunTicks() != 0) return;
    changeState(step, State::GROUND_PEDAL);
    step.run.RecordEvent(GhostKeys::START_ANIMATION, PEDAL_ANIMATION);
}

void BmxPlayerSystem::ReadContacts(Step& step) const {
    if (const auto* contacts = step.entities.TryGetBuffer<CollisionData>(step.data.playerEntity)) {
        for (const CollisionData& contact : *contacts) {
            if (contact.collider == &step.player.FrontWheel()) step.front.push_back(contact);
            if (contact.collider == &step.player.RearWheel()) step.rear.push_back(contact);
            // Rail contacts count for any of the rider's colliders, not just the wheels, but not
            // until `lastJumpTime` reaches 4, so a jump off a rail isn't taken for a grind at
            // once.
            if (step.s.lastJumpTime >= 4 && step.entities.Has<GrindTag>(contact.entity)) step.grindContact = true;
        }
    }
    SettleContacts(step, step.F() > 0, step.R() > 0, AIR_TIME_THRESHOLD);
    float2 normals{};
    for (const auto* wheel : {&step.front, &step.rear}) {
        for (const CollisionData& contact : *wheel) normals += XY(contact.normal);
    }
    NoteGround(step, normals);
}

void BmxPlayerSystem::ReadGrindAndManual(Step& step) const {
    WheeledStages::ReadGrindAndManual(step, "/SFX/os-BMX-land", 9, 5);
    step.S = step.s.finished ? 0 : step.data.input.steering.x;
    // Holding the button gives 1.5 only without a lean to the positive side: steering of 0 or -1
    // does, 0.2 leaves it at 1.
    step.zoom = step.S <= 0 && step.J ? ZOOM_FACTOR : 1;
}

void BmxPlayerSystem::MoveAlongGround(Step& step) {
    if (LeaveGround(step)) return;
    // On one wheel the ground's own slope leads; on both, the bike's.
    const std::vector<CollisionData>* single =
        step.R() >= 1 && step.F() == 0 ? &step.rear : (step.F() >= 1 && step.R() == 0 ? &step.front : nullptr);
    TakeSlope(step, single ? std::optional(XY(single->front().normal)) : std::nullopt);
    if (!step.s.finished) {
        Accelerate(step, TUNING);
    } else if (const std::optional<State> next = BrakeToFinish(step, step.s.m_bmxState)) {
        // changeState also restarts `m_stateChanged`, by which BrakeToFinish times the change from
        // FINISH_STEP to FINISH_IDLE.
        changeState(step, *next);
    }
}

void BmxPlayerSystem::LeanAndPitch(Step& step) const {
    PlayerSystemState& s = step.s;
    const float S = step.S;
    const float omega = step.omega;
    // Reckoned at the speed with which the step began, before this step's pedalling.
    const float b = Clamp01(step.v.x / JUMP_VELOCITY_Y);
    // 1 with the rider upright on the slope, 0 once tilted a right angle or more from its normal.
    const float c = Clamp01(glm::dot(step.up, step.n));
    if (S != 0 && step.A >= AIR_TIME_THRESHOLD) step.v2.x *= AIR_LEAN_DRAG;

    if (S == 0 || step.grindContact) {
        // The mass keeps its offset between steps, so the last lean has to be cleared here.
        step.data.mass.centerOfMass.x = 0;
        step.omega2 = DampSpin(omega, TUNING);
        PitchAssist(step);
        return;
    }
    step.data.mass.centerOfMass.x = CENTER_OF_MASS_TILT_OFFSET_X * S;
    // A positive lean turns the rider towards negative spin, so equal signs mean leaning against
    // the spin, which is damped first. With a lean of 1, a spin of 2 becomes 1.6, and just after a
    // jump 1.6 - 0.81 = 0.79.
    step.omega2 = (S > 0) == (omega > 0) && omega != 0 ? omega * MAX_ANGULAR_ON_AIR_DAMP : omega;
    if (s.lastJumpTime >= 1 && s.lastJumpTime <= 13) {
        step.omega2 += -ANGULAR_ACCELERATION * S * (S > 0 ? 3 : 1);
    } else if (s.airTime >= 1) {
        // Without a recent jump the lean gains its grip gradually: nothing up to an air time of 5,
        // half at 12, all from 19.
        step.omega2 += -ANGULAR_ACCELERATION * S * Clamp01((float(s.airTime) - 5) / 14);
    } else if (s.frontAirTime == s.rearAirTime || (S < 0) == (s.rearAirTime < s.frontAirTime)) {
        if (b >= 0.7f) {
            const bool noseUp = s.frontAirTime > s.rearAirTime;
            const float k1 = noseUp ? -5.7f : -6.5f, k2 = noseUp ? 3.6f : 4.7f;
            // Replaces the spin instead of adding to it, and changes sign with the tilt, so a held
            // lean settles at an angle. With the nose up, a lean of -1 and `b` at 1, upright gives
            // 2.1, but `c` at 0 gives -3.6; the balance lies at 3.6 / 5.7, about 51 degrees.
            step.omega2 = b * S * (c * k1 + k2);
        } else {
            PitchAssist(step);
        }
    } else {
        // Leaning towards the raised wheel's descent brings it down, faster the steeper the tilt:
        // 3 when upright, 5.7 at a right angle.
        step.omega2 = -S * (MAX_ANGULAR_VELOCITY - 2.7f * c);
    }
}

// Pushes a raised wheel back down, while the other has been off the ground for at most 2 steps.
// For the first steps after a jump it holds back, or it would work against the jump's own kick.
void BmxPlayerSystem::PitchAssist(Step& step) const {
    const PlayerSystemState& s = step.s;
    if (s.lastJumpTime < 8) return;
    if (s.frontAirTime >= 7 && s.rearAirTime <= 2) {
        step.omega2 -= PITCH_ASSIST;
    } else if (s.rearAirTime >= 7 && s.frontAirTime <= 2) {
        step.omega2 += PITCH_ASSIST;
    }
}

// Presses a rider who rolled off an edge back down during air times 1 to 11; after a recent jump
// it does nothing. At a speed of 1.6 it takes 0.15 off the vertical and 0.025 off the forward
// speed.
void BmxPlayerSystem::LandingDrag(Step& step) const {
    const PlayerSystemState& s = step.s;
    if (s.airTime < 1 || s.airTime > AIRBORNE_AFTER || s.lastJumpTime < 13) return;
    const float b = Clamp01(step.v.x / JUMP_VELOCITY_Y);
    step.v2.y -= 0.3f * b;
    step.v2.x -= 0.05f * b;
}

void BmxPlayerSystem::WriteVelocity(Step& step) const {
    WheeledStages::WriteVelocity(step, MAX_ANGULAR_VELOCITY);
}

void BmxPlayerSystem::SwayPelvis(Step& step) const {
    PlayerSystemState& s = step.s;
    const float3 change = step.data.velocity.linear - step.oldPreviousVelocity;
    // Turns the change of velocity into the rider's own frame, with travel along x placed on the z
    // axis.
    const float3 local = glm::inverse(step.data.transform.rotation) * float3(0, change.y, change.x);
    const PelvisPush push = PushPelvis(s.m_pelvisOffset, local);
    // The cap keeps repeated pushes from adding up: a length of 2 is stored as 0.95, and the rig
    // gets half of that. The stored offset is where the next step starts.
    const float3 o = 0.95f * std::min(push.length, 1.0f) * push.direction;
    s.m_pelvisOffset = o;
    const bool inTrick = s.m_bmxState == State::TRICK || s.m_bmxState == State::QUICKTRICK;
    setPelvisOffset(step.rig, 0.5f * o, inTrick ? 0.1f : (s.onGroundTime <= 44 ? 0.75f : 0.25f));
}

void BmxPlayerSystem::TurnRig(Step& step) const {
    // Speed times 4 is the turn rate in radians: at speed 8, a sixtieth of a second turns the
    // wheels by about 30.6 degrees. The length has no sign, so they turn the same way when rolling
    // back.
    const float wheelDegrees = glm::length(step.v2) * 4 * step.dt * RADIANS_TO_DEGREES;
    for (engine::SceneObject* wheel : {step.rig.wheel_back.Get(), step.rig.wheel_front.Get()}) {
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * engine::EulerDegrees({wheelDegrees, 0, 0}));
    }
    TurnFollowAndHead(step);
}

void BmxPlayerSystem::AdvanceTrick(Step& step) const {
    PlayerSystemState& s = step.s;
    s.trickTime += step.dt;
    if (s.trickPhase != TrickPhase::COMPLETED) {
        AdvanceRunningTrick(step);
        return;
    }
    // A new trick needs a cause in this very step, the button let go or a jump, unless `trickMore`
    // asks for another.
    if (!step.released && !step.jumpStep && !s.trickMore) return;
    if (s.trickTime < s.trickDuration.animation) {
        Log::Info("lol");
        return;
    }
    StartAirTrick(step, s.m_bmxState);
}

void BmxPlayerSystem::AnimateGrind(Step& step) const {
    // The shared stage writes the state through this reference and starts the clip itself, without
    // changeState; the sound plays only as the grind animation begins.
    WheeledStages::AnimateGrind(step, step.s.m_bmxState, RAIL_AHEAD_STEPS,
                                [](const Trick&) { playSingleShotSound("/SFX/os-BMX-metal-hit"); });
}

void BmxPlayerSystem::ChooseGroundAnimation(Step& step) {
    const PlayerSystemState& s = step.s;
    if (!step.N || s.finished || step.grindContact || s.grindAnimation || s.trickPhase != TrickPhase::COMPLETED) return;
    const float speed = glm::length(float3(step.v2, step.vz));
    State target = State::GROUND_RIDE;
    float animationSpeed = 1;
    // Pedalling comes before zooming, so below a speed of 9 without a lean the rider pedals even
    // with the button held. At speed 6 the clip runs at 0.6.
    if (step.S == 0 && speed < PEDAL_SPEED_LIMIT) {
        target = State::GROUND_PEDAL;
        animationSpeed = speed / 10;
    } else if (step.J) {
        target = State::GROUND_ZOOM;
    }
    if (s.m_bmxState != target) {
        changeState(step, target);
        step.run.RecordEvent(GhostKeys::START_ANIMATION, AnimatorState(target));
    }
    // Must follow changeState, whose startAnimation sets the animator's speed back to 1.
    SetGroundAnimationSpeed(step, animationSpeed);
}

void BmxPlayerSystem::Finish(Step& step) {
    PlayerSystemState& s = step.s;
    // A finish in the air can wait for the ground, but a failed rider doesn't wait.
    if (s.finished && (!s.waitForGroundContactBeforeFinishing || step.N || s.failed)) {
        step.run.Finish();
        const bool finishing = s.m_bmxState == State::FINISH_BRAKE || s.m_bmxState == State::FINISH_STEP ||
                               s.m_bmxState == State::FINISH_IDLE;
        // The tutorial is ended and braking begun only on entering the finish states; later steps
        // must not throw the rider back to FINISH_BRAKE.
        if (!finishing) {
            if (const Ptr<WheeledTutorial> tutorial = Tutorial(step.entities)) tutorial->EndOfRide(s);
            changeState(step, State::FINISH_BRAKE);
        }
    }
    if (!s.finished) s.wasJumpDown = step.J;
}

void BmxPlayerSystem::DriveRunSound(Step& step) const {
    PlayerSystemState& s = step.s;
    const BmxPlayer& player = step.player;
    // The finish states are tested first because a finished rider may still be on the ground or a
    // rail, whose sounds would win otherwise.
    if (s.m_bmxState == State::FINISH_STEP || s.m_bmxState == State::FINISH_IDLE) {
        s.runStateSoundNext = RunStateSound::Stopped;
        changeSoundCutout(player, 0);
    } else if (s.m_bmxState == State::FINISH_BRAKE) {
        s.runStateSoundNext = RunStateSound::Stopping;
        changeSoundSpeed(player, SOUND_STEADY_SPEED);
    } else if (step.N && step.grindContact) {
        s.runStateSoundNext = RunStateSound::OnGrind;
        changeSoundCutout(player, 0);
        changeSoundSpeed(player, SOUND_STEADY_SPEED);
    } else if (step.N) {
        s.runStateSoundNext = RunStateSound::OnGravel;
        changeSoundCutout(player, 0);
        changeSoundSpeed(player, step.v.x);
    } else {
        s.runStateSoundNext = RunStateSound::OnAir;
        changeSoundCutout(player, 0);
    }
    updateSoundState(player, s);
}

void BmxPlayerSystem::changeState(Step& step, State state, float normalizedTime, int offsetStateChangedTicks) {
    // Asking for the current state again neither restarts its clip nor resets `m_stateChanged`.
    if (step.s.m_bmxState == state) return;
    Log::Warning(fmt::format("state: {}", engine::EnumName(state)));
    step.s.m_bmxState = state;
    step.s.m_stateChanged = offsetStateChangedTicks;
    startAnimation(step, state, normalizedTime);
}

void BmxPlayerSystem::startAnimation(Step& step, State state, float normalizedTime) {
    engine::Animator& animator = step.Animator();
    // Comes before the test for a name, so that states without a clip here also lose the pedalling
    // pace.
    animator.SetSpeed(1);
    const std::string_view name = AnimatorState(state);
    if (name.empty()) return;
    // When ShowDrink returns false, the ordinary idle clip plays instead.
    if (state == State::FINISH_IDLE && ShowDrink(animator, step.run, DRINK_ANIMATION, DRINK_PLACEMENT, normalizedTime))
        return;
    animator.CrossFade(name, normalizedTime);
}

void BmxPlayerSystem::startAnimation(const BmxRigReferences& rig, std::string_view state, float transitionDuration) {
    if (engine::Animator* animator = rig.animator.Get()) animator->CrossFade(state, transitionDuration);
}

}  // namespace Scrimlands

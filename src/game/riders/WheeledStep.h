#pragma once

#include "game/riders/AirTricks.h"
#include "game/riders/PlayerSystem.h"
#include "game/riders/RiderRun.h"
#include "game/riders/WheeledTutorial.h"
#include "ui/core/animation/Ease.h"

namespace Tolvex {
struct CameraTarget;
}

namespace Scrimlands {

class WheeledPlayer;
struct BoostData;

/// What one step of a wheeled rider, on a bike or a board, works on and finds out, as far as both sports share it. Each
/// system's own step adds its rider, rig and wheel or truck contacts.
struct WheeledStep {
    engine::EntityManager& entities;
    PlayerSystemData& data;
    PlayerSystemState& s;
    RiderRun& run;
    BoostData& boost;
    float dt;
    WheeledPlayer& rider;

    // The body at the start of the step.
    float2 v;
    float vz = 0;
    float omega = 0;
    float2 p;
    float2 up;
    float2 right;
    bool J = false;

    // Contacts
    bool grindContact = false;
    bool grounded = false;
    bool landed = false;
    int A = 0;
    bool N = false;

    TutorialSpeedLimit limit;
    bool startGrind = false, endGrind = false;
    bool manualHolds = false, startManual = false, endManual = false;
    float S = 0;
    float zoom = 1;

    // The new motion
    float2 d;
    float2 n;
    float2 v2;
    float omega2 = 0;
    /// The button was let go in this step.
    bool released = false;
    bool jumpStep = false;
    float3 oldPreviousVelocity;

    // Rails, tricks and failing
    bool railAhead = false, railBelow = false;
    bool railBackwards = false, castHit = false, failTrigger = false;
    /// How far the rider turned in this air phase, flips and all, before a touchdown forgets it; positive backwards.
    float airTurn = 0;

    engine::Animator& Animator() const;
};

/// The constants of a sport that the shared stages read.
struct WheeledTuning {
    float maxSpeed;
    float maxManualSpeed;
    float maxGrindSpeed;
    float baseAcceleration;
    /// With the button held.
    float zoomAcceleration;
    float manualBaseAcceleration;
    /// What a rail takes off the speed in a step, at a standstill; nothing at `maxGrindSpeed`.
    float railAcceleration;
    Pravix::Ease accelerationCurve;
    float maxAngularVelocity;
    float minAngularOnAirDamp;
    float maxAngularOnAirDamp;
    float jumpVelocityY;
    /// The vertical speed at which a jump adds nothing.
    float maxJumpVelocityY;
    /// Each component of the velocity near rails stays within this.
    float maxLinearVelocity;
    std::string_view jumpSound;
    /// Landing the wrong way round on one end, down for this many steps, is a bail.
    int wrongWaySteps;
    /// Whether the parent of a trigger is a spot that the sport does tricks in.
    bool (*isSpot)(engine::EntityManager& entities, engine::Entity parent);
};

/// A sport's tuning from its system's constants, and the few of its step's own.
template <class System>
constexpr WheeledTuning TuningOf(float zoomAcceleration, float railAcceleration, std::string_view jumpSound,
                                 int wrongWaySteps, bool (*isSpot)(engine::EntityManager&, engine::Entity)) {
    return {
        .maxSpeed = System::MAX_SPEED,
        .maxManualSpeed = System::MAX_MANUAL_SPEED,
        .maxGrindSpeed = System::MAX_GRIND_SPEED,
        .baseAcceleration = System::BASE_ACCELERATION,
        .zoomAcceleration = zoomAcceleration,
        .manualBaseAcceleration = System::MANUAL_BASE_ACCELERATION,
        .railAcceleration = railAcceleration,
        .accelerationCurve = System::ACCELERATION_CURVE,
        .maxAngularVelocity = System::MAX_ANGULAR_VELOCITY,
        .minAngularOnAirDamp = System::MIN_ANGULAR_ON_AIR_DAMP,
        .maxAngularOnAirDamp = System::MAX_ANGULAR_ON_AIR_DAMP,
        .jumpVelocityY = System::JUMP_VELOCITY_Y,
        .maxJumpVelocityY = System::MAX_JUMP_VELOCITY_Y,
        .maxLinearVelocity = System::MAX_LINEAR_VELOCITY,
        .jumpSound = jumpSound,
        .wrongWaySteps = wrongWaySteps,
        .isSpot = isSpot,
    };
}

/// The stages that the BMX and skate steps run alike, each at its place in their order, and the parts of the others
/// that they share.
namespace WheeledStages {

inline constexpr float RADIANS_TO_DEGREES = 57.29578f;
inline constexpr float SMALLEST_NORMAL = 1.17549435e-38f;
inline constexpr float ZOOM_FACTOR = 1.5f;
inline constexpr float AIR_LEAN_DRAG = 0.9875f;
/// Steps without ground contact, after which the rider no longer drives along the ground.
inline constexpr int AIRBORNE_AFTER = 11;
inline constexpr float BRAKE = 0.975f;
inline constexpr int FINISH_IDLE_AFTER = 60;
inline constexpr float FINISH_STOP_SPEED = 0.5f;
inline constexpr float SOUND_STEADY_SPEED = 5;

inline float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

inline float2 XY(float3 v) {
    return {v.x, v.y};
}

/// The parent of a trigger volume, which carries what the volume stands for.
engine::Entity ParentOf(engine::EntityManager& entities, engine::Entity trigger);

/// Takes the body's motion and the button at the start of the step.
void ReadBody(WheeledStep& step);
/// Tells the follow camera where the rider's centre is and how it moves.
void FeedCamera(WheeledStep& step, Tolvex::CameraTarget& camera);
/// Past the lane's end the rider has finished, and lets go of the button.
void CheckFinishLine(WheeledStep& step);
/// Counts the air time of each end and of the rider from the ends that touch, and tells the run of a landing.
void SettleContacts(WheeledStep& step, bool frontDown, bool rearDown, int airTimeThreshold);
/// Keeps the tilt of the ground under the wheels, from the sum of their contacts' `normals`, and on rolling off it
/// without a jump, the tilt that the flight took off from (a jump takes it in `JumpOnRelease`).
void NoteGround(WheeledStep& step, float2 normals);
/// A grind holds while a rail is touched; otherwise a manual holds while one end alone has been up for `manualUp`
/// steps and the other for at most `manualDown`.
void ReadGrindAndManual(WheeledStep& step, const std::string& landSound, int manualUp, int manualDown);

/// Long off the ground the rider keeps its speed and its own axes. False while it still drives along the ground.
bool LeaveGround(WheeledStep& step);
/// The ground's direction: along the normal of the one end that touches, else along the rider.
void TakeSlope(WheeledStep& step, std::optional<float2> normal);
/// Pedalling or pushing, a manual's and a rail's pace, braking, the tutorial's speed limit and boost.
void Accelerate(WheeledStep& step, const WheeledTuning& tuning);

/// After the finish the rider brakes, steps off and stands; the state to change to, if any.
template <class State>
std::optional<State> BrakeToFinish(WheeledStep& step, State state) {
    step.v2 = BRAKE * step.v;
    if (step.v2.x < FINISH_STOP_SPEED && state == State::FINISH_BRAKE) {
        step.v2 *= 0.5f;
        return State::FINISH_STEP;
    }
    if (state == State::FINISH_IDLE) {
        step.v2 = {};
    } else if (state == State::FINISH_STEP) {
        step.v2 = {};
        if (step.s.m_stateChanged > FINISH_IDLE_AFTER) return State::FINISH_IDLE;
    }
    return std::nullopt;
}

/// The spin without a lean: damped the more, the faster it turns.
float DampSpin(float omega, const WheeledTuning& tuning);
/// In a step shorter than a sixtieth of a second, keeps of the lean's change to the pitch and the speed only the step's
/// share of a full step, and nothing of the change without a lean.
void LeanForTheStepsLength(WheeledStep& step, float omegaBefore, float2 velocityBefore);
/// On letting go of the button near the ground the rider jumps; a straight jump kicks the nose up, and the kick is
/// taken back five steps later.
void JumpOnRelease(WheeledStep& step, const WheeledTuning& tuning);
/// Tells the run of the manual and the grind that start or end.
void ReportManualAndGrind(WheeledStep& step);
/// Adds up the turn of a flight, and scores a flip once it is half round and the rider within a quarter of upright.
void CountFlips(WheeledStep& step);
void WriteVelocity(WheeledStep& step, float maxAngularVelocity);

/// The pelvis offset pushed against the change of motion `local`, as a length and a direction.
struct PelvisPush {
    float length;
    float3 direction;
};
PelvisPush PushPelvis(float3 offset, float3 local);

/// Turns the follow bone with the spin, and has the head's soft bones sway with the speed.
void TurnFollowAndHead(WheeledStep& step);
/// The spot of the first trigger whose parent `isSpot`, while grounded and between tricks.
void FindSpot(WheeledStep& step, bool (*isSpot)(engine::EntityManager&, engine::Entity));
/// The rail's spot under the rider; leaving one counts only once the rider is down and off the rail.
void FindGrindSpot(WheeledStep& step);
void FindFailTrigger(WheeledStep& step);

/// A trick that runs: it starts executing, is cut short by a hit, or completes.
void AdvanceRunningTrick(WheeledStep& step);
/// Plays a trick that has begun: fitted to the spot's air time, at once.
void PlayAirTrick(WheeledStep& step, const BegunAirTrick& begun);

/// Begins the air trick that the run hands out, as a spot's or a quick one.
template <class State>
void StartAirTrick(WheeledStep& step, State& state) {
    const std::optional<BegunAirTrick> begun = BeginAirTrick(step.s, step.run, step.Animator());
    if (!begun) return;
    step.s.m_stateChanged = 0;
    state = begun->start.trickState == AirTrickSource::SPOT ? State::TRICK : State::QUICKTRICK;
    PlayAirTrick(step, *begun);
}

/// In the air, whether a rail lies ahead within `railAheadSteps` steps of travel or right below.
void LookForRails(WheeledStep& step, float railAheadSteps);
void SetGrindClip(WheeledStep& step, const Trick& trick);
void PlayGrindIn(WheeledStep& step, const Trick& trick);
void PlayGrindOut(WheeledStep& step);

/// The grind animation begins on a rail ahead or a grind, and ends once the rider is clear of every rail.
/// `onGrindIn` marks its beginning.
template <class State>
void AnimateGrind(WheeledStep& step, State& state, float railAheadSteps,
                  const std::function<void(const Trick&)>& onGrindIn) {
    LookForRails(step, railAheadSteps);
    PlayerSystemState& s = step.s;
    if (!s.grindAnimation && (step.railAhead || s.grind)) {
        const Ptr<Trick> trick = step.run.InitGrind();
        if (!trick) return;
        onGrindIn(*trick);
        s.grindAnimation = true;
        SetGrindClip(step, *trick);
        s.m_stateChanged = 0;
        state = State::GRIND;
        PlayGrindIn(step, *trick);
    } else if (s.grindAnimation && !step.railBelow && s.lastGrindTime >= 4 && !s.grind && !step.railAhead) {
        PlayGrindOut(step);
    }
}

/// Near a rail the rider is pulled down onto it, and its speed is held within `maxLinearVelocity`.
void PullTowardRail(WheeledStep& step, float maxLinearVelocity);
/// The animator's pace on the ground, recorded for the ghost whenever it changes.
void SetGroundAnimationSpeed(WheeledStep& step, float speed);
/// Rolling back on a rail, a hit, a fail trigger, a ragdoll that touched something or landing the wrong way round on
/// one end, down for at least `oneEndSteps`, is a bail; otherwise a landing completes the combo, and so does the
/// ground under a trick that has played out since the last landing.
void BailOrLand(WheeledStep& step, int oneEndSteps, const Ptr<WheeledTutorial>& tutorial);
/// What a bail that no rolling back, trigger or trick explains is put down to: by the turn of the flight in radians, a
/// flip turned past a whole turn or one short of it; after a smaller turn, by the rider's tilt.
BailCause BailCauseOfTurn(float turn, float tilt, bool onRail = false);
/// What a bail is put down to by the rider's tilt from upright in radians, positive leaning back; nearly upright, by
/// whether the rider was on a rail or over one, or else ran into something.
BailCause BailCauseOfTilt(float tilt, bool onRail = false);
void AdvanceCounters(WheeledStep& step);

/// One step of a wheeled rider: its stages in their order, `system`'s own in those where the sports differ.
template <class System, class SportStep>
void RunStages(System& system, SportStep& step, const WheeledTuning& tuning) {
    PlayerSystemExtensions::AccountBoost(step.boost);
    system.FeedCamera(step);
    system.StartOfRun(step);
    if (step.data.input.jumpCancelled) step.s.wasJumpDown = false;
    CheckFinishLine(step);
    system.ReadContacts(step);
    if (const Ptr<WheeledTutorial> tutorial = system.Tutorial(step.entities)) {
        step.limit = tutorial->Step(step.data, step.rider);
    }
    system.ReadGrindAndManual(step);
    system.MoveAlongGround(step);
    const float2 beforeLean = step.v2;
    system.LeanAndPitch(step);
    LeanForTheStepsLength(step, step.omega, beforeLean);
    JumpOnRelease(step, tuning);
    system.LandingDrag(step);
    ReportManualAndGrind(step);
    CountFlips(step);
    system.WriteVelocity(step);
    system.SwayPelvis(step);
    system.TurnRig(step);
    FindSpot(step, tuning.isSpot);
    FindGrindSpot(step);
    FindFailTrigger(step);
    system.AdvanceTrick(step);
    system.AnimateGrind(step);
    PullTowardRail(step, tuning.maxLinearVelocity);
    system.ChooseGroundAnimation(step);
    BailOrLand(step, tuning.wrongWaySteps, system.Tutorial(step.entities));
    system.Finish(step);
    system.DriveRunSound(step);
    AdvanceCounters(step);
}

}  // namespace WheeledStages

}  // namespace Scrimlands

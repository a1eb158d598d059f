/*
 * Runs a runner through one step of a state machine: it senses the ground, rails and ledges, picks
 * a state, moves in it, then settles bails, combos and the finish. OnUpdatePlayer builds a Step,
 * which the stages fill and read in a fixed order, so a stage may rely on what earlier ones found.
 * What must outlive the step sits in PlayerSystemState, above all the state, its countdown
 * stateTime and the counters of steps since a jump, a landing or a rail. The start and end methods
 * enter states and play their animations, while Move and its helpers steer velocity or write the
 * position directly. The counters and last inputs are advanced at the very end, so each stage
 * compares this step with the one before.
 */
#include "game/riders/freerun/FreerunPlayerSystem.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/colliders/ConvexColliders.h"
#include "framework/app/Log.h"
#include "framework/app/camera/CameraTarget.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/physics/PhysicsData.h"
#include "game/riders/AirTricks.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/RiderRun.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/tutorial/RiderTutorial.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/RunMissionData.h"
#include "game/runs/scoring/RunScoring.h"
#include "game/runs/scoring/TrickManager.h"

namespace Scrimlands {

namespace {

using Tolvex::CollisionData;

constexpr float PI = 3.1415927f;
constexpr float DEGREES_TO_RADIANS = PI / 180;

// The probes' reach.
constexpr float CAPSULE_RADIUS = FreerunPlayer::COLLIDER_RADIUS;
constexpr float LONG_GROUND_RAY = 1.1555556f;
constexpr float SHORT_GROUND_RAY = FreerunJump::GROUND_RAY;
constexpr float DOWN_CAST = 1.1111112f;
// The sine and cosine of 25 degrees, the steepest direction that a run is driven along. They must
// change together, or the clamped direction in ProbeGround is no longer of unit length.
constexpr float MAX_SLOPE_SIN = 0.42261824f;
constexpr float MAX_SLOPE_COS = 0.9063078f;
constexpr float LEDGE_PROBE_RADIUS = 0.1388889f;
constexpr float LEDGE_REACH = 2.6f;
constexpr float LEDGE_TOP = 5.25f;
constexpr float LEDGE_HEIGHT = 0.8333334f;
constexpr float VAULT_HEIGHT = 1.9444445f;
constexpr float CLIMB_HEIGHT = 4.4444447f;
constexpr float LEDGE_NEAR = 0.7f;

// The moves' tuning.
constexpr float CLIMB_SPEED = 0.85f * FreerunPlayerSystem::RUN_SPEED;
constexpr float CLIMB_ACC = 0.2f;
constexpr float CLIMB_DEC = 0.007f;
constexpr float ROLL_DROP = 3.0f;
constexpr float ROLL_SPEED_LIMIT = 6.0f;
// The share of the gap to the ground closed in one step, negative because it is added to y. A gap
// of 0.4 moves the body down by 0.1044, and the next step takes its share of what is left.
constexpr float SNAP = -0.261f;
constexpr float FALL_DECOMPRESSION = 0.050724637f;
constexpr float CLIMB_LOW_DECOMPRESSION = 0.016908212f;
constexpr float FINISH_BRAKE = 0.965f;
constexpr float RAIL_AHEAD_STEPS = 20;
constexpr float RAIL_BELOW = 4;
constexpr float TRICK_START_SECONDS = 0.24f;
constexpr float SOUND_STEADY_SPEED = 5;
/// A flip begun this many steps after the jump, or fewer, was pressed with the let-go.
constexpr int TAKE_OFF_FLIP_STEPS = 3;

constexpr std::string_view DRINK_ANIMATION = "main.freerun_rig_run_finish_zvdrink";
constexpr std::string_view DRINK_PLACEMENT = "freerun_rank_trials_run_end";

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

float2 XY(float3 v) {
    return {v.x, v.y};
}

/// `value` toward `target` by at most `step` degrees, the shorter way round.
float TurnToward(float value, float target, float step) {
    // The remainder lies within a full turn either way, and the two corrections bring it within
    // half a turn. From 356 toward 0 with a step of 5 the delta is 4, so the result is 0 itself
    // and not 360.
    float delta = std::fmod(target - value, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return std::abs(delta) <= step ? target : value + (delta > 0 ? step : -step);
}

// Slow at both ends: 0.25 gives 0.0625, 0.75 gives 0.9375, and both halves meet at 0.5.
float EaseInOutCubic(float q) {
    if (q < 0.5f) return 4 * q * q * q;
    const float f = 2 * q - 2;
    return (f * f * f + 2) / 2;
}

// Spot and fail data sit on the trigger's parent, not on the trigger. A trigger without a parent
// gives the null entity, which callers must test before asking for components.
engine::Entity ParentOf(engine::EntityManager& entities, engine::Entity trigger) {
    const auto* parent = entities.TryGet<engine::Parent>(trigger);
    return parent ? parent->value : engine::Entity();
}

bool IsFinishing(FreerunState state) {
    return state == FreerunState::FINISHED || state == FreerunState::FINISH_BRAKE || state == FreerunState::FINISH_IDLE;
}

}  // namespace

/// What one step works on and finds out, in the order of its stages.
struct FreerunPlayerSystem::Step {
    engine::EntityManager& entities;
    PlayerSystemData& data;
    PlayerSystemState& s;
    FreerunPlayer& player;
    FreerunRigReferences& rig;
    RiderRun& run;
    BoostData& boost;
    float dt;

    // A working copy of the body's position. It is not written back at the end as the velocity is,
    // so a stage that changes it must write data.transform as well.
    float3 p;
    /// The working velocity, written back at the end of the step.
    float3 v;

    bool grounded = false;
    // The mean ground normal, the tangent that runs toward positive x, and that tangent limited to
    // 25 degrees of slope. Runs and rolls are driven along d, slides along t.
    float2 n{0, 1};
    float2 t{1, 0};
    float2 d{1, 0};
    ColliderCast downCast;
    float groundAngle = 0;
    bool onGrind = false;
    bool slopeAhead = false;
    bool ledgeFound = false;
    // The ledge's top point in the world, and the same point measured from the capsule's bottom.
    // Both mean something only while ledgeFound is set.
    float3 L;
    float3 D;
    // Held is true for as long as the lean lasts, new for its first step alone.
    bool leftHeld = false, rightHeld = false, leftNew = false, rightNew = false;
    bool jumped = false;
    /// An air trick played out in this step.
    bool trickEnded = false;
    // A rail about to be met along the velocity, and a rail below the runner. The second is not
    // looked for once the first is found.
    bool grindImminent = false, overGrind = false;
    bool failTrigger = false, trickCollision = false, flipBail = false, grindBackwards = false;

    State state() const { return s.m_freerunState; }
    engine::Animator& Animator() const { return *rig.animator; }
    /// The capsule's bottom above the body's position.
    float Compression() const { return player.GetColliderCompression(); }
    /// The centre of the capsule's lower end above the body's position.
    float V0() const { return Compression() + CAPSULE_RADIUS; }
};

FtueTrigger FreerunPlayerSystem::GetFtueTrigger(std::string_view id) {
    return RiderTutorial::GetFtueTrigger(id, RiderSurroundings::Current().SportLevel());
}

// Positive degrees turn clockwise: the point (0, 1) about the origin by 90 becomes (1, 0).
// OffsetVisual depends on this sense for both the lean and the flip.
float2 FreerunPlayerSystem::rotateAroundZ(float2 point, float2 pivot, float degrees) {
    const float a = degrees * DEGREES_TO_RADIANS;
    const float2 delta = point - pivot;
    return pivot + float2(delta.x * std::cos(a) + delta.y * std::sin(a), delta.y * std::cos(a) - delta.x * std::sin(a));
}

// The rates are per step, not per second, and the target is never overshot: from 5 with an
// acceleration of 0.2 toward 5.1, the result is 5.1. A speed that is not a number is replaced by
// the target, so it can't spread from step to step.
float FreerunPlayerSystem::calculateSpeed(float current, float acceleration, float deceleration, float target) {
    const float speed =
        current < target ? std::min(current + acceleration, target) : std::max(current - deceleration, target);
    return std::isnan(speed) ? target : speed;
}

// The angle from straight up, in degrees, negative where the normal leans toward positive x, which
// is ground that falls away ahead. The normal (0.5, 0.866) gives about -30. A zero normal counts
// as level.
float FreerunPlayerSystem::NormalAngle(float2 normal) {
    const float2 unit = engine::NormalizeSafe(normal);
    if (unit == float2(0)) return 0;
    float angle = std::acos(std::clamp(unit.y, -1.0f, 1.0f)) / DEGREES_TO_RADIANS;
    if (unit.x > 0) angle = -angle;
    return angle > 180 ? angle - 360 : angle;
}

// The stages' order carries meaning. Sensing comes before Transition, which picks the state that
// Move then acts on. Bail comes before BankCombo, which must see a fresh failure, and BankCombo
// before Finish, which banks for itself.
void FreerunPlayerSystem::OnUpdatePlayer(PlayerSystemData& data) {
    engine::EntityManager& entities = Entities();
    const Ptr<RiderRun> run = RiderRun::Current();
    const Ptr<FreerunPlayer>* player = entities.TryGet<Ptr<FreerunPlayer>>(data.playerEntity);
    // Without a run, a player and a rig with an animator there is nothing to step, and the state
    // stays as it was.
    if (!run || !player || !*player || !(*player)->RigObject()) return;
    auto* references = (*player)->RigObject()->GetBehaviourInTree<FreerunRigReferences>(true);
    if (!references || !references->animator) return;
    FreerunRigReferences& rig = *references;
    BoostData* boost = entities.TryGetSingleton<BoostData>();

    Step step{.entities = entities,
              .data = data,
              .s = data.state,
              .player = **player,
              .rig = rig,
              .run = *run,
              .boost = boost ? *boost : m_noBoost,
              .dt = DeltaTime()};
    step.p = data.transform.position;
    step.v = data.velocity.linear;

    PlayerSystemExtensions::AccountBoost(step.boost);
    FeedCamera(step);
    ReadTilt(step);
    ProbeGround(step);
    RunTutorial(step);
    ReadAction(step);
    ReadGrind(step);
    ProbeSlope(step);
    ScanLedge(step);
    ChooseLedgeMove(step);
    // The spot is chosen on the ground and with no trick playing, so that the one taken off from
    // stays active through the flight.
    if (step.grounded && step.s.trickPhase == TrickPhase::COMPLETED) detectActiveSpot(step);
    for (const TriggerData& trigger : data.Triggers()) {
        const engine::Entity parent = ParentOf(entities, trigger.trigger);
        if (parent != engine::Entity() && entities.Has<FailTriggerTag>(parent)) step.failTrigger = true;
    }
    // A ledge move begun just above holds through here, because StartMove sets a long stateTime,
    // which Jump and LeaveGround both respect.
    Transition(step);
    KeepSlide(step);
    DecompressCollider(step);
    LookForRail(step);
    AdvanceTrick(step);
    Flip(step);
    Lean(step);
    Move(step);
    Bail(step);
    BankCombo(step);
    Finish(step);
    OffsetVisual(step);
    data.velocity.linear = glm::clamp(step.v, float3(-MAX_LINEAR_VELOCITY), float3(MAX_LINEAR_VELOCITY));
    // The sound and lastVelocity take the limited velocity, the one that physics gets.
    step.v = data.velocity.linear;
    PlayerSystemState& s = step.s;
    if (step.grounded) {
        // Land measures its drop from here, so this must stay the last position with ground below.
        // In the step that lands it still holds the take-off or edge.
        s.lastGroundPosition = step.p;
        s.airTime = 0;
        s.onGroundTime += 1;
    } else {
        s.airTime += 1;
        s.onGroundTime = 0;
        step.run.InAir();
    }
    DriveRunSound(step);
    AdvanceCounters(step);
}

// A ghost returns at once, so it never pulls the camera away from the player's own runner.
void FreerunPlayerSystem::FeedCamera(Step& step) const {
    if (step.player.IsGhost()) return;
    auto* camera = step.entities.TryGetSingleton<Tolvex::CameraTarget>();
    if (!camera) return;
    const float3 c = step.data.mass.centerOfMass;
    const float4x4& toWorld = step.entities.Get<engine::LocalToWorld>(step.data.playerEntity).value;
    // The centre of mass is followed with its local x left out, and goes through the body's world
    // matrix, so the visual's flip and lean don't swing the camera.
    camera->m_currentTargetPosition = float3(toWorld * float4(0, c.y, c.z, 1));
    camera->m_physicsVelocity = step.v;
    // The runner is framed without the lag that a wheeled rider's changes of speed give and without its look down in
    // the air; what a bike or a board fed in an earlier run must not stand in for them.
    camera->m_physicsVelocityChange = float3(0);
    camera->m_onAir = false;
    // Past the finish line the camera frames the runner below the result, as it frames the riders.
    camera->m_runFinished = step.s.overFinishLine;
}

// Crossing the finish line is latched and never undone here. From then on no lean is read, so a
// flip in the air ends at its next full round instead of going on.
void FreerunPlayerSystem::ReadTilt(Step& step) const {
    PlayerSystemState& s = step.s;
    if (!s.overFinishLine && step.p.x >= step.run.FinishX()) s.overFinishLine = true;
    if (s.overFinishLine) {
        s.leftButtonDownTime = s.rightButtonDownTime = 0;
        return;
    }
    const float tilt = step.data.input.steering.x;
    step.leftHeld = tilt < 0;
    step.rightHeld = tilt > 0;
    // The last step's tilt is stored by AdvanceCounters. A swing straight from right to left still
    // counts as a new left lean, since only the same side is compared.
    step.leftNew = step.leftHeld && !(s.lastTilt < 0);
    step.rightNew = step.rightHeld && !(s.lastTilt > 0);
    s.leftButtonDownTime = step.leftHeld ? s.leftButtonDownTime + 1 : 0;
    s.rightButtonDownTime = step.rightHeld ? s.rightButtonDownTime + 1 : 0;
}

// Casts from the centre of the capsule's lower end, which rises with the compression, so tucked
// legs also lift the rays' start. With no hit the normal falls back to straight up and the tangent
// to level.
void FreerunPlayerSystem::ProbeGround(Step& step) const {
    PlayerSystemState& s = step.s;
    const State state = step.state();
    // On foot the ray is nearly twice as long, so that a runner crossing a dip or a small step
    // down stays grounded and is eased down by Move rather than sent into a fall.
    const float length =
        state == State::RUN || state == State::ROLL || state == State::SLIDE ? LONG_GROUND_RAY : SHORT_GROUND_RAY;
    const float v0 = step.V0();
    // One ray goes down a little ahead and one at the centre. Either is enough for ground, and
    // with both the normals are averaged, which softens the change at a kink.
    const Raycast a = PlayerExtensions::RayCast(step.player, {0.15f, v0, 0}, {0, -length, 0});
    const Raycast b = PlayerExtensions::RayCast(step.player, {0, v0, 0}, {0, -length, 0});
    float2 sum{};
    int hits = 0;
    for (const Raycast* ray : {&a, &b}) {
        if (!ray->result) continue;
        sum += XY(ray->hit.surfaceNormal);
        ++hits;
    }
    step.n = hits > 0 ? sum / float(hits) : float2(0, 1);
    // Just after a take-off the rays still reach the ground that was left. Without the blind steps
    // the runner would land again at once; step 13 is the first that can.
    step.grounded = hits > 0 && s.lastJumpTime > FreerunJump::GROUND_BLIND_STEPS;
    // Down to the ground, through the volume of any spot that the runner is in: a cast that met it would start inside
    // it and stop at once, and a runner landing on a rail in its grind spot would never be snapped down onto the rail.
    step.downCast = PlayerExtensions::SolidColliderCast(step.player, {0, -DOWN_CAST, 0});
    const float nLength = glm::length(step.n);
    // The normal turned a quarter clockwise: (0, 1) gives (1, 0), and (0.5, 0.866) gives (0.866,
    // -0.5), which is downhill. An average of normals can be shorter than one, hence the division.
    step.t = nLength > 0 ? float2(step.n.y, -step.n.x) / nLength : float2(1, 0);
    // The tangent's y is the sine of the slope. A 30 degree climb has 0.5, past the limit of about
    // 0.42, and is driven along 25 degrees instead.
    if (step.t.y > MAX_SLOPE_SIN) {
        step.d = {MAX_SLOPE_COS, MAX_SLOPE_SIN};
    } else if (step.t.y < -MAX_SLOPE_SIN) {
        step.d = {MAX_SLOPE_COS, -MAX_SLOPE_SIN};
    } else {
        step.d = step.t;
    }
    if (!step.grounded) return;
    if (s.airTime >= 11) playSingleShotSound("/SFX/os-Parkour-land");
    // onGroundTime is still 0 in the landing step alone, so a landing is reported once. It must be
    // read with airTime before the reset below; 30 steps in the air are reported as half a second.
    if (s.onGroundTime == 0) step.run.OnGround(float(s.airTime) / 60);
    s.airTime = 0;
}

void FreerunPlayerSystem::RunTutorial(Step& step) const {
    PlayerSystemState& s = step.s;
    RiderTutorial::Recognise(step.data, true);
    if (s.activeFtueTriggerFinished || RiderSurroundings::Current().IsTutorialDisabled()) return;
    if (s.activeFtueTrigger == FtueTrigger::HOLD_ACTION) RiderTutorial::Hold(step.data, "images/ftue_speed_freerun");
    if (s.activeFtueTrigger == FtueTrigger::RELEASE_ACTION) {
        RiderTutorial::Release(step.data, RiderTutorial::SLOW_MOTION / 60, "images/ftue_jump_freerun");
    }
}

// A jump comes from letting the button go, since holding it sprints. The release is kept as
// pending until a stage uses or drops it, and this must run after ProbeGround, which clears
// airTime on the ground.
void FreerunPlayerSystem::ReadAction(Step& step) const {
    PlayerSystemState& s = step.s;
    const bool released = !step.data.input.jump && s.wasJumpDown && !s.overFinishLine;
    if (!s.actionPending) {
        // Up to 11 steps past an edge still count, which forgives a late release. A timed state
        // takes one early: let go in a roll with 7 steps left, it waits until Jump accepts it at
        // 4.
        s.actionPending =
            released && s.airTime <= 11 && s.lastJumpTime >= 13 && step.state() != State::JUMP && s.stateTime < 8;
    }
}

// Compares this step's rail contact with the last one's, kept in s.grind, to find where a grind
// begins and ends.
void FreerunPlayerSystem::ReadGrind(Step& step) const {
    PlayerSystemState& s = step.s;
    // Contacts of the first steps after a jump are passed over, so that a jump off a rail isn't
    // taken back by the rail it is leaving.
    if (s.lastJumpTime >= 4) {
        if (const auto* contacts = step.entities.TryGetBuffer<CollisionData>(step.data.playerEntity)) {
            for (const CollisionData& contact : *contacts) {
                if (step.entities.Has<GrindTag>(contact.entity)) step.onGrind = true;
            }
        }
    }
    if (step.onGrind) {
        if (s.grind) {
            // Cleared in every step on the rail and raised by AdvanceCounters, so it counts the
            // steps since the last contact.
            s.lastGrindTime = 0;
        } else {
            s.grindTime = s.lastGrindTime = 0;
            if (step.state() != State::GRIND) {
                step.run.StartGrind(XY(step.p));
                s.m_freerunState = State::GRIND;
            }
        }
    } else {
        s.grindTime = 0;
        // Leaving the rail ends the grind in whatever state the runner left it: by a jump, or by running off its end
        // into a fall. Otherwise the run would go on counting a grind on the ground.
        if (s.grind) step.run.EndGrind();
    }
    s.grind = step.onGrind;
}

// Looks down at 0.3, 0.5, 0.7 and 0.9 ahead. A slide needs all four to find ground that falls by
// 25 to 65 degrees, so a single short ramp tile doesn't start one.
void FreerunPlayerSystem::ProbeSlope(Step& step) const {
    const float v0 = step.V0();
    step.slopeAhead = true;
    for (int i = 0; i < 4; ++i) {
        const Raycast ray = PlayerExtensions::RayCast(step.player, {0.3f + 0.2f * float(i), v0, 0}, {0, -2, 0});
        if (!ray.result) {
            // No ground at all under a probe doesn't start a slide, but it lets one that is under
            // way go on, as at the slope's lower edge.
            step.slopeAhead = step.state() == State::SLIDE;
            break;
        }
        const float angle = NormalAngle(XY(ray.hit.surfaceNormal));
        if (angle < -65 || angle > -25) {
            step.slopeAhead = false;
            break;
        }
    }
    step.groundAngle = NormalAngle(step.n);
}

// Climbs along whatever stands ahead. Each round casts a sphere forward at height h, and on a hit
// drops another from above at that spot to find the top. The round's number lengthens the reach,
// so that a wall set back behind the first is still met.
void FreerunPlayerSystem::ScanLedge(Step& step) const {
    const float c = step.Compression();
    // h is measured from the capsule's bottom, and ref is the world height that the next top is
    // compared with, starting at the feet.
    float h = HALF_VOXEL;
    float ref = step.p.y + c;
    const float3 P = step.entities.Get<engine::LocalToWorld>(step.data.playerEntity).Position();
    for (int j = 0; j < 6 && h <= LEDGE_TOP; ++j) {
        const ColliderCast forward = PlayerExtensions::SphereCast(step.player, LEDGE_PROBE_RADIUS, {0, c + h, 0},
                                                                  {LEDGE_REACH + LEDGE_PROBE_RADIUS * float(j), 0, 0});
        if (!forward.result) {
            h += FULL_VOXEL;
            continue;
        }
        const ColliderCast top = PlayerExtensions::SphereCast(
            step.player, CAPSULE_RADIUS, {forward.hit.position.x - P.x, c + LEDGE_TOP, 0}, {0, -LEDGE_TOP, 0});
        if (!top.result) {
            h += FULL_VOXEL;
            continue;
        }
        const float3 T = top.hit.position;
        const float height = std::max(T.y - ref, 0.0f);
        // A top counts as a ledge when it is too high to step onto, or at any height for a runner
        // who has been in the air for over 12 steps and no longer rises. The loop goes on, and a
        // later find replaces this one.
        if (height > LEDGE_HEIGHT || (step.v.y < 0.1f && step.s.airTime > 12)) {
            step.ledgeFound = true;
            step.L = T;
        } else {
            // A low step becomes the new level to measure from: with tops at 0.5 and 1.2, the
            // second rises by only 0.7 and is no ledge either.
            ref = T.y;
        }
        h += height;
    }
    const float c2 = step.Compression();
    step.D = step.L - float3(step.p.x, step.p.y + c2, step.p.z);
}

// Acts on the ledge from four states alone, so a move under way isn't restarted by the ledge it is
// heading for. High ledges need a pending release, low ones a falling body.
void FreerunPlayerSystem::ChooseLedgeMove(Step& step) const {
    PlayerSystemState& s = step.s;
    const State state = step.state();
    if (!step.ledgeFound ||
        (state != State::RUN && state != State::SPRINT && state != State::FALL && state != State::JUMP)) {
        return;
    }
    const float3 D = step.D, L = step.L;
    if (D.y > LEDGE_HEIGHT) {
        // Too close for a move to play, so the runner stops at the wall. The release, if there is
        // one, stays pending for StartClimb.
        if (D.x < LEDGE_NEAR) {
            stop(step, L);
            return;
        }
        if (!s.actionPending) return;
        s.actionPending = false;
        if (D.y < VAULT_HEIGHT) {
            // A thin top is vaulted over; one that goes on for a stride is rolled onto.
            bool deep = true;
            // Five short rays look for a surface at 0.2 to 1.0 past the edge, each from just above
            // the top to just below it. One miss makes the top thin.
            for (int k = 1; k <= 5 && deep; ++k) {
                const float x = L.x + 0.2f * float(k);
                deep =
                    Raycast::Cast({x, L.y + 0.1f, L.z}, {x, L.y - 0.2f, L.z}, PlayerUtils::PLAYER_CAST_COLLISION_FILTER)
                        .result;
            }
            if (deep) {
                StartMove(step, State::LEDGE, {1.8f, 0.65f});
            } else {
                StartMove(step, State::VAULT, {1.8f, 0.75f});
            }
        } else if (D.y < CLIMB_HEIGHT) {
            StartMove(step, State::CLIMB_HIGH, {1.8f, 0.65f});
        }
        // Keeps Transition on its airborne path. Still grounded, a slope ahead would turn the new
        // move into a slide, because that check comes before the one on stateTime.
        step.grounded = false;
        return;
    }
    // ProbeGround clears airTime on the ground, so 13 steps or more can only mean a runner in
    // flight. One that comes down against a low edge rolls onto it without any input.
    if (D.x < LEDGE_NEAR && step.v.y < 0.1f && (state == State::FALL || state == State::JUMP) && s.airTime >= 13) {
        StartMove(step, State::LEDGE, {1.8f, 0.65f});
    }
}

// Begins the approach; the move's animation starts later, when the runner is offset.x short of the
// contact point. offset.y is how far the body ends below the ledge's top, and by how much the
// capsule is drawn up to make up for it.
void FreerunPlayerSystem::StartMove(Step& step, State state, float2 offset) const {
    PlayerSystemState& s = step.s;
    s.m_freerunState = state;
    // Holds off jumps, falls and runs during the approach. The Move method puts the real length in
    // its place once the animation starts.
    s.stateTime = 100;
    s.vaultStartPosition = XY(step.p);
    s.vaultContactPosition = XY(step.L);
    s.vaultAnimationOffset = offset;
    // Below zero means still approaching; from zero on it counts the animation's steps.
    s.vaultAnimationTime = -1;
}

// The moves switch the colliders off to pass through edges, so leaving one must switch them on. It
// looks at the old state and has to be called before a new one is set.
void FreerunPlayerSystem::LeaveMove(Step& step) const {
    if (IsMove(step.state())) PlayerExtensions::EnablePlayerColliders(step.player);
}

// Tells the run of at most one change a step: a new spot goes first, and a new grind spot waits
// for the next step. The first trigger found of each kind wins.
void FreerunPlayerSystem::detectActiveSpot(Step& step) const {
    PlayerSystemState& s = step.s;
    engine::Entity spot, grindSpot;
    for (const TriggerData& trigger : step.data.Triggers()) {
        const engine::Entity parent = ParentOf(step.entities, trigger.trigger);
        if (parent == engine::Entity()) continue;
        if (spot == engine::Entity() && step.entities.Has<SpotData>(parent)) spot = parent;
        if (grindSpot == engine::Entity() && step.entities.Has<GrindSpotData>(parent)) grindSpot = parent;
    }
    if (spot != s.activeSpot) {
        s.activeSpot = spot;
        // Leaving a grind spot is held back soon after a jump and during a grind, so that the
        // combo's rail isn't lost in between. Entering one isn't held back.
        step.run.SetActiveSpot(spot);
    } else if (grindSpot != s.activeGrindSpot &&
               (grindSpot != engine::Entity() || (s.lastJumpTime >= 11 && !s.grind))) {
        s.activeGrindSpot = grindSpot;
        step.run.SetActiveGrindSpot(grindSpot);
    }
}

// Turns lost footing into a fall, unless the runner already falls, jumps or flips, or a timed
// state such as a roll is still running. A roll therefore carries on over an edge until its steps
// are used up.
void FreerunPlayerSystem::LeaveGround(Step& step) const {
    PlayerSystemState& s = step.s;
    const State state = step.state();
    if (state == State::FALL || state == State::JUMP || s.flipDirection != 0 || s.stateTime > 0) return;
    if (state == State::CLIMB_LOW || state == State::CLIMB_HIGH) {
        Log::Info("climbing");
        return;
    }
    startFall(step);
    if (s.preventFlip) return;
    if (step.rightHeld) {
        startFrontflip(step);
    } else if (step.leftHeld) {
        startBackflip(step);
    }
    // A lean held as the runner leaves her footing, off an edge or the end of a vault, flips her from the flight's
    // first step: no jump came before it, and none could have begun it sooner.
    if (s.flipDirection != 0) s.leanBeganAt = 0;
}

// Returns true when Transition must do nothing more in this step, which isn't quite the same as
// having jumped: a runner standing at a wall returns true as well.
bool FreerunPlayerSystem::Jump(Step& step) const {
    PlayerSystemState& s = step.s;
    float3& v = step.v;
    // A last stretch of 4 steps of a timed state may be cut short by a jump. The airTime limit
    // allows one shortly after running off an edge, and the lastJumpTime limit rules out a second
    // jump in the air.
    if (!s.actionPending || s.stateTime > 4 || s.airTime > 11 || s.lastJumpTime < 13) return false;
    // A release that a roll held back may still be waiting when the runner crosses the line; a jump from the
    // finish would leave it, and finish the run once more.
    if (IsFinishing(step.state())) return false;
    // From a stop the release isn't used up here, because it means a climb: StartClimb picks it up
    // when Move runs later in this step.
    if (step.state() == State::STOP) {
        if (!step.grounded) return false;
        if (step.slopeAhead) startSlide(step);
        return true;
    }
    playSingleShotSound("/SFX/os-Parkour-jump");
    s.actionPending = false;
    // Must be cleared before the flips below, which copy it into leanBeganAt. A flip begun with
    // the jump is thereby marked 0.
    s.lastJumpTime = 0;
    s.jumpStartedFromGrind = step.onGrind;
    LeaveMove(step);
    s.m_freerunState = State::JUMP;
    // The multipliers are still those of the last step, when the button was held, so a jump out of
    // a sprint keeps the sprint's speed. A faster runner isn't slowed.
    v.x = std::max(RUN_SPEED * s.accMult * s.decMult, v.x + (step.onGrind ? step.t.x : 0));
    step.player.SetColliderCompression(JUMP_COLLIDER_COMPRESSION);
    if (s.preventFlip || (!step.leftHeld && !step.rightHeld)) {
        changeAnimation(step, "main.jump", 0.15f);
    } else if (step.leftHeld) {
        startBackflip(step);
    } else {
        startFrontflip(step);
    }
    v.y = FreerunJump::TAKE_OFF_SPEED;
    // The later stages must see a runner in the air: Flip would otherwise judge a flip that has
    // just begun as landed, and BankCombo would count a step on the ground.
    step.grounded = step.onGrind = false;
    step.jumped = true;
    return true;
}

// Tries the outcomes in order of urgency: slide, wall, roll, run. The roll depends on the height
// lost, not on speed: last ground at 10 and a landing at 6.5 is a drop of 3.5 and rolls, while 2
// runs on.
void FreerunPlayerSystem::Land(Step& step, bool ledgeNear, float speed) const {
    float3& v = step.v;
    if (step.slopeAhead) {
        startSlide(step);
    } else if (ledgeNear) {
        stop(step, step.L);
    } else if (step.s.lastGroundPosition.y - step.p.y > ROLL_DROP) {
        startRoll(step);
    } else if (step.s.stateTime <= 0) {
        startRun(step);
        // The whole speed, fall included, is turned along the ground and then capped. Landing with
        // (3, -4) gives 5, or the run speed if that is lower.
        const float2 landed = engine::NormalizeSafe(step.d) * std::min(speed, RUN_SPEED);
        v.x = landed.x;
        v.y = landed.y;
    }
}

// Picks the next state in a fixed priority: a jump, then losing the ground, then landing, then a
// slide, and last what follows a state that has run its time. The finishing states are left to
// Finish.
void FreerunPlayerSystem::Transition(Step& step) const {
    float3& v = step.v;
    if (Jump(step)) return;
    const State state = step.state();
    if (IsFinishing(state)) return;
    if (!step.grounded) {
        LeaveGround(step);
        return;
    }
    const bool ledgeNear = step.ledgeFound && step.D.x < LEDGE_NEAR;
    const float speed = glm::length(XY(v));
    if (state == State::FALL || state == State::JUMP) {
        Land(step, ledgeNear, speed);
        return;
    }
    if (step.slopeAhead) {
        if (state != State::SLIDE) startSlide(step);
        return;
    }
    // A run, a sprint and a stop go on by themselves, and a timed state isn't touched before its
    // countdown reaches zero. What passes here is a roll, a move, a grind or a slide that has come
    // to its end.
    if (state == State::RUN || state == State::SPRINT || state == State::STOP || step.s.stateTime > 0) return;
    // The pace is kept but laid along the ground, so that leaving a vault downwards doesn't drive
    // the body into the floor.
    if (state != State::SLIDE) {
        const float2 along = engine::NormalizeSafe(step.d) * speed;
        v.x = along.x;
        v.y = along.y;
    }
    if (ledgeNear) {
        stop(step, step.L);
    } else if (v.x > ROLL_SPEED_LIMIT) {
        startRoll(step);
    } else if (!step.onGrind) {
        startRun(step);
    }
}

// Derives the run's slide from the state alone, so that a slide ended by a jump, a fall or a
// finish is closed as well, without each of them having to say so.
void FreerunPlayerSystem::KeepSlide(Step& step) const {
    if (step.state() == State::SLIDE) {
        if (!step.run.InSlide()) step.run.StartSlide(XY(step.p));
    } else if (step.run.InSlide()) {
        step.run.EndSlide();
    }
}

// Lets the drawn-up legs out again. It passes over flips, which stay tucked, jumps, which Move
// lets out on their own timing, and moves, which need the compression they set.
void FreerunPlayerSystem::DecompressCollider(Step& step) const {
    if (step.s.flipDirection != 0) return;
    const State state = step.state();
    if (state == State::FALL) {
        step.player.DecompressCollider(FALL_DECOMPRESSION, false);
    } else if (state != State::JUMP && !IsMove(state)) {
        step.player.DecompressCollider(COLLIDER_DECOMPRESSION_STEP, true);
        // On the ground the body is moved as the legs extend, so the working position has to be
        // read anew or a later write would undo it.
        step.p = step.entities.Get<engine::LocalTransform>(step.data.playerEntity).position;
    }
}

// Finds rails before contact so that the grind's animation can start in time. It uses the body's
// velocity as the step began, not the one being worked out.
void FreerunPlayerSystem::LookForRail(Step& step) const {
    if (step.s.airTime < 1) return;
    const Raycast ahead = PlayerExtensions::RayCastVelocityNormal(step.player);
    const float speed = glm::length(step.data.velocity.linear);
    // The limit is a time: at a speed of 6 with steps of a sixtieth, 20 steps reach 2 units ahead.
    // The test for speed must come before the division.
    step.grindImminent = ahead.result && speed > 0 && ahead.HitDistance() / speed <= RAIL_AHEAD_STEPS * step.dt &&
                         step.entities.Has<GrindTag>(ahead.hit.entity);
    if (step.grindImminent) return;
    const Raycast below = PlayerExtensions::RayCast(step.player, {}, {0, -RAIL_BELOW, 0});
    step.overGrind = below.result && step.entities.Has<GrindTag>(below.hit.entity);
}

// A trick under way is only advanced; a new one, or a grind, can start from the step after it
// ends. The colliders are given back at the end of its duration.
void FreerunPlayerSystem::AdvanceTrick(Step& step) const {
    PlayerSystemState& s = step.s;
    if (s.trickPhase != TrickPhase::COMPLETED) {
        s.trickTime += step.dt;
        if (s.trickTime >= s.trickDuration.trick) {
            PlayerExtensions::EnablePlayerColliders(step.player);
            s.trickPhase = TrickPhase::COMPLETED;
            step.run.CompleteTrick();
            step.trickEnded = true;
        } else if (s.trickPhase == TrickPhase::EXECUTING) {
            // From here a sweep along the velocity that meets something makes Bail act in this
            // same step. In the trick's first 0.24 seconds it isn't made, so the ground just left
            // can't fail it.
            step.trickCollision = PlayerExtensions::ColliderCastVelocity(step.player);
        } else if (s.trickTime >= TRICK_START_SECONDS) {
            s.trickPhase = TrickPhase::EXECUTING;
        }
        return;
    }
    if (step.jumped && s.activeSpot != engine::Entity()) {
        StartSpotTrick(step);
    } else if (s.activeGrindSpot != engine::Entity()) {
        AdvanceGrind(step);
    }
}

// Runs in the take-off step alone. The playback speed is fitted to the spot's air time where one
// can be worked out, and otherwise left as it is.
void FreerunPlayerSystem::StartSpotTrick(Step& step) const {
    PlayerSystemState& s = step.s;
    const std::optional<BegunAirTrick> begun = BeginAirTrick(s, step.run, step.Animator());
    if (!begun) return;
    const auto* airSpot = step.entities.TryGet<AirSpotData>(s.activeSpot);
    if (const std::optional<float> speed = FitToAirTime(s, airSpot, begun->clip.Get()))
        step.Animator().SetFloat("trick_speed", *speed);
    changeAnimation(step, "trick", 0.15f);
    step.Animator().SetTrigger("trick");
    // These tricks rule out flips. The block outlasts the flight and ends with a slide, a roll, a
    // climb from standing or a switch between run and sprint.
    if (begun->start.trick->style == TrickStyle::FRESH) {
        Log::Error("preventFLip is true, since trick is DASH");
        s.preventFlip = true;
    }
}

// Drives the grind's animation apart from the contact itself: in as soon as a rail is about to be
// met, out once none is near.
void FreerunPlayerSystem::AdvanceGrind(Step& step) const {
    PlayerSystemState& s = step.s;
    if (s.grindAnimation) {
        // The contact can drop out for a few steps on an uneven rail. Four steps without it, and
        // no rail ahead or below, are needed before the animation leaves.
        if (!step.overGrind && !step.grindImminent && !s.grind && s.lastGrindTime >= 4) {
            s.grindAnimation = false;
            step.Animator().ResetTrigger("trick");
            step.Animator().ResetTrigger("grind_in");
            step.Animator().SetTrigger("grind_out");
            step.run.RecordEvent(GhostKeys::END_GRIND);
        }
        return;
    }
    if (!step.grindImminent && !s.grind) return;
    const Ptr<Trick> trick = step.run.InitGrind();
    if (!trick) return;
    s.grindAnimation = true;
    Log::Error(trick->animation);
    if (const Ptr<engine::AnimationClip> clip = RiderSurroundings::Current().LoadClip(trick->animation)) {
        step.Animator().SetOverride("grind", clip);
    }
    // Called before the state is replaced, since it needs to see that a move was under way.
    if (step.state() != State::GRIND) LeaveMove(step);
    s.stateTime = 0;
    s.m_freerunState = State::GRIND;
    step.Animator().SetSpeed(1);
    step.Animator().ResetTrigger("trick");
    step.Animator().ResetTrigger("grind_out");
    step.Animator().SetTrigger("grind_in");
    step.run.RecordEvent(GhostKeys::ANIMATION_SPEED, step.Animator().Speed());
    step.run.RecordEvent(GhostKeys::START_GRIND, std::string_view(trick->animation));
}

// Advances the spin, scores each round once and judges the landing. Rounds are cut back by 360 as
// they complete, so the angle stays within one turn and flipTurns holds the count.
void FreerunPlayerSystem::Flip(Step& step) const {
    PlayerSystemState& s = step.s;
    if (s.flipDirection == 0 || s.preventFlip) {
        s.flipSpeed = 0;
        // Finishes the rest of the round once a flip has ended: from 311 it turns on by 5 a step,
        // up to 356 after nine steps, and is level in the tenth.
        s.flipAngle = TurnToward(s.flipAngle, 0, 5);
        return;
    }
    if (s.flipDirection > 0) {
        // The spin reaches full rate in the fourth step: 0.28, 0.56, 0.84, then 1. A backflip
        // gathers by 0.1 and takes about ten.
        s.flipSpeed = std::min(s.flipSpeed + 0.28f, 1.0f);
        s.flipAngle += s.flipSpeed * FRONTFLIP_SPEED;
        // The round counts from 310 on, shortly before it closes. flipScoring makes it count once,
        // and a lean still held carries the spin into another round, for which the wrap below arms
        // it again.
        if (s.flipAngle > 310) {
            if (s.flipScoring) {
                s.flipScoring = false;
                step.run.FrontFlipDone();
            }
            if (!step.rightHeld) endFrontflip(step);
        }
        if (s.flipAngle > 360) {
            s.flipAngle -= 360;
            s.flipScoring = true;
            ++s.flipTurns;
        }
    } else {
        s.flipSpeed = std::min(s.flipSpeed + 0.1f, 1.0f);
        s.flipAngle -= s.flipSpeed * BACKFLIP_SPEED;
        if (s.flipAngle < -310) {
            if (s.flipScoring) {
                s.flipScoring = false;
                step.run.BackFlipDone();
            }
            if (!step.leftHeld) endBackflip(step);
        }
        if (s.flipAngle < -360) {
            s.flipAngle += 360;
            s.flipScoring = true;
            ++s.flipTurns;
        }
    }
    // Runs after the release above, so a flip let go past 310 has already ended and can't bail
    // here.
    if (step.grounded && s.flipDirection != 0) {
        const bool front = s.flipDirection > 0;
        s.flipDirection = 0;
        // Feet roughly below pass: a front flip landed at 320 or at 40 stands, one at 150 bails.
        // Held over a full round and landed at 100, it bails too, with flipTurns at 1.
        step.flipBail = front ? (s.flipAngle >= 70 && s.flipAngle <= 300) : (s.flipAngle >= -290 && s.flipAngle <= -70);
    }
}

// The lean is the ground angle with its sign turned, because rotateAroundZ counts clockwise. On
// ground falling by 30 degrees the angle is -30 and the lean grows to 30 in ten steps.
void FreerunPlayerSystem::Lean(Step& step) const {
    PlayerSystemState& s = step.s;
    const State state = step.state();
    const float target = state == State::GRIND || state == State::SLIDE ? -step.groundAngle : 0;
    s.tiltAngle = TurnToward(s.tiltAngle, target, 3);
    if (state == State::GRIND) step.grindBackwards = step.onGrind && step.v.x < 0;
}

// Holding the button sprints. Both multipliers are rewritten in each step on foot, and a jump
// reads the ones left by the step before.
void FreerunPlayerSystem::MoveRun(Step& step) const {
    PlayerSystemState& s = step.s;
    float3& v = step.v;
    const bool held = step.data.input.jump;
    s.accMult = held ? SPRINT_MULTIPLIER : 1;
    s.decMult = 1;
    if (held && step.state() == State::RUN) {
        s.m_freerunState = State::SPRINT;
        changeAnimation(step, "main.sprint", 0.15f);
        s.preventFlip = false;
    } else if (!held && step.state() == State::SPRINT) {
        s.m_freerunState = State::RUN;
        changeAnimation(step, "main.run", 0.15f);
        s.preventFlip = false;
    }
    // The speed is built up from v.x, not from the velocity's length. On a 25 degree slope v.x is
    // about 0.91 of the pace, so slopes hold the runner slightly below the target.
    const float speed = calculateSpeed(v.x, RUN_ACC, RUN_DEC, RUN_SPEED * s.accMult * s.decMult);
    v.x = step.d.x * speed;
    v.y = step.d.y * speed;
    // Each step of sprinting costs one tick. The strength is added after the speed was limited, so
    // it goes past the sprint's target; once the ticks are gone, the deceleration brings the speed
    // back.
    if (held && step.boost.boostEnabled && step.boost.boostTicks >= 1) {
        step.boost.boostTicks -= 1;
        Log::Info(fmt::format("BOOST USED: {}", step.boost.boostTicks));
        v.x += step.d.x * step.boost.boostStrength;
        v.y += step.d.y * step.boost.boostStrength;
    }
    // A step ahead is climbed by drawing the legs up.
    const float c = step.Compression();
    // The sphere is dropped one step's run ahead. On level ground it travels the whole sweep, and
    // where it stops short, the shortfall is the height of the step.
    const float sweep = 1.15f - c;
    const ColliderCast ahead =
        PlayerExtensions::SphereCast(step.player, CAPSULE_RADIUS, {step.dt * RUN_SPEED, 1.45f, 0}, {0, -sweep, 0});
    if (ahead.result) {
        const float height = sweep - ahead.HitDistance();
        if (height > 0.01f) {
            // Going up a step must not cost pace, so the last step's speed is kept if higher. With
            // no compression, a sweep of 1.15 stopped at 0.95 draws the legs up by 0.2, and
            // DecompressCollider then raises the body.
            v.x = std::max(s.lastVelocity.x, v.x);
            v.y = 0;
            step.player.SetColliderCompression(std::clamp(height + c, 0.0f, MAX_COLLIDER_COMPRESSION));
        }
    }
    step.Animator().SetFloat("run_speed", std::clamp(glm::length(v) / RUN_ANIMATION_SPEED, 0.4f, 1.5f));
}

// Moves the runner in the state that Transition has settled on. The lambdas work on the shared
// velocity and position, so snapping must come before anything that reads the position.
void FreerunPlayerSystem::Move(Step& step) const {
    PlayerSystemState& s = step.s;
    float3& v = step.v;
    const auto snap = [&] {
        if (!step.downCast.result) return;
        const float distance = step.downCast.HitDistance();
        if (distance <= 0.01f) return;
        step.p.y += distance * SNAP;
        step.data.transform.position.y = step.p.y;
    };
    const auto along = [&](float speed) {
        v.x = step.d.x * speed;
        v.y = step.d.y * speed;
    };
    switch (step.state()) {
        case State::RUN:
        case State::SPRINT:
            snap();
            MoveRun(step);
            break;
        case State::ROLL:
            if (!step.grounded) break;
            snap();
            along(calculateSpeed(v.x, ROLL_ACC, ROLL_DEC, ROLL_SPEED));
            break;
        case State::SLIDE: {
            const float speed = calculateSpeed(glm::length(XY(v)), SLIDE_ACC, SLIDE_DEC, SLIDE_SPEED);
            // The middle between the last direction and the slope's, which bends the path over
            // several steps instead of at once. It takes the true tangent, as slides happen on
            // slopes steeper than the 25 degree limit.
            const float2 direction = engine::NormalizeSafe(engine::NormalizeSafe(XY(s.lastVelocity)) + step.t, step.d);
            v.x = direction.x * speed;
            v.y = direction.y * speed;
            break;
        }
        case State::STOP:
            s.accMult = s.decMult = 1;
            v.x = std::max(v.x - 0.2f, 0.0f);
            StartClimb(step);
            break;
        case State::JUMP:
            // Only a lean begun in the air starts a flip here. One already held at take-off was
            // dealt with in Jump.
            if (!s.preventFlip && s.stateTime <= 0) {
                if (step.leftNew) {
                    startBackflip(step);
                } else if (step.rightNew) {
                    startFrontflip(step);
                }
            }
            if (s.lastJumpTime >= FreerunJump::DECOMPRESSION_FROM && s.flipDirection == 0) {
                step.player.DecompressCollider(FreerunJump::DECOMPRESSION, false);
            }
            // Seven steps of 0.2 take 1.4 off the upward speed in all. FreerunJump::FlightSteps
            // replays the same rules to predict the landing, so a change here has to be made there
            // too.
            if (s.lastJumpTime >= FreerunJump::SINK_FROM && s.lastJumpTime <= FreerunJump::SINK_TO) {
                v.y -= FreerunJump::SINK;
            }
            break;
        case State::FALL:
            if (s.preventFlip || s.stateTime > 0) break;
            if (step.leftNew) {
                startBackflip(step);
            } else if (step.rightNew) {
                startFrontflip(step);
            }
            break;
        case State::VAULT: MoveVault(step); break;
        case State::LEDGE: MoveLedge(step); break;
        case State::CLIMB_HIGH: MoveClimbHigh(step); break;
        case State::CLIMB_LOW: MoveClimbLow(step); break;
        // A grind isn't driven and keeps the velocity that physics gives it; the finish's states
        // are slowed in Finish.
        default: break;
    }
}

namespace {

/// How far the rider has come toward the move's contact point: 0 on the approach, 1 at the point.
float Progress(const PlayerSystemState& s, float x) {
    // With an offset of 1.8 and the contact at x 10, a runner at 9.1 is halfway, 0.5. Without a
    // distance to cover, the point counts as reached.
    const float2 o = s.vaultAnimationOffset;
    const float dist = s.vaultContactPosition.x - x;
    return o.x > 0 ? Clamp01((o.x - dist) / o.x) : 1;
}

}  // namespace

// Keeps running through the approach, then hands over to the animation of the trick that the run
// picks. That trick brings its own contact offset and length, which replace the ones from
// StartMove.
void FreerunPlayerSystem::MoveVault(Step& step) const {
    PlayerSystemState& s = step.s;
    step.v.x = calculateSpeed(step.v.x, VAULT_ACC, VAULT_DEC, RUN_SPEED);
    const float dist = s.vaultContactPosition.x - step.p.x;
    if (s.vaultAnimationTime >= 0) {
        s.vaultAnimationTime += 1;
    } else if (dist <= s.vaultAnimationOffset.x) {
        if (const Ptr<Trick> trick = step.run.StartVaultTrick()) {
            const VaultAnimationData animation = TrickManager::GetVaultContactOffset(*trick);
            s.vaultAnimationOffset = {animation.xContact, animation.yContact};
            s.stateTime = animation.stateTime;
            s.vaultAnimationTime = 0;
            // The body has to pass through the obstacle's edge while it rises. RiseToContact or
            // LeaveMove gives the colliders back.
            PlayerExtensions::DisablePlayerColliders(step.player);
            step.player.SetColliderCompression(s.vaultAnimationOffset.y);
            step.Animator().SetFloat("vault_speed", 1);
            changeAnimation(step, trick->animation, 0.1f);
        }
        playSingleShotSound("/SFX/os-Parkour-vault");
    }
    RiseToContact(step);
}

// Works as the vault does, but slower and with a fixed clip of 34 steps, and counts as a roll for
// the missions.
void FreerunPlayerSystem::MoveLedge(Step& step) const {
    PlayerSystemState& s = step.s;
    step.v.x = calculateSpeed(step.v.x, CLIMB_ACC, CLIMB_DEC, CLIMB_SPEED);
    const float dist = s.vaultContactPosition.x - step.p.x;
    if (s.vaultAnimationTime >= 0) {
        s.vaultAnimationTime += 1;
    } else if (dist <= s.vaultAnimationOffset.x) {
        s.vaultAnimationTime = 0;
        s.stateTime = 34;
        PlayerExtensions::DisablePlayerColliders(step.player);
        step.player.SetColliderCompression(s.vaultAnimationOffset.y);
        changeAnimation(step, "main.roll_to_ledge", 0.1f);
        step.run.IncrementMission(RunMissionData::ROLLS, 1, TrickStyle::NONE);
    }
    RiseToContact(step);
}

/// The rider eases up toward the contact point's height, and has its colliders back once there.
void FreerunPlayerSystem::RiseToContact(Step& step) const {
    const PlayerSystemState& s = step.s;
    const float q = Progress(s, step.p.x);
    // From the contact point on, height is left to physics and to the ground snapping, so the
    // colliders must be back.
    if (q >= 1) {
        PlayerExtensions::EnablePlayerColliders(step.player);
        return;
    }
    const float2 S = s.vaultStartPosition, K = s.vaultContactPosition, o = s.vaultAnimationOffset;
    // The end height is the top less the offset. As the capsule is drawn up by the same offset,
    // its bottom ends level with the top. From 0 to a top at 1.5 with an offset of 0.75, halfway
    // is 0.375. During the approach the progress is 0, which holds the starting height.
    step.p.y = S.y + EaseInOutCubic(q) * (K.y - o.y - S.y);
    step.data.transform.position.y = step.p.y;
    step.v.y = 0;
}

// Runs at the wall, goes up it while x waits, and then steps over the top into a run. It serves
// the running start and the climb from standing, which arrives with the animation already
// counting.
void FreerunPlayerSystem::MoveClimbHigh(Step& step) const {
    PlayerSystemState& s = step.s;
    s.accMult = s.decMult = 1;
    step.v.x = calculateSpeed(step.v.x, CLIMB_ACC, CLIMB_DEC, CLIMB_SPEED);
    const float2 S = s.vaultStartPosition, K = s.vaultContactPosition, o = s.vaultAnimationOffset;
    // A wall of six cells is climbed at the clip's own pace.
    const float cells = (K.y - S.y) / FULL_VOXEL;
    // Half as high doubles the ratio, but the pace is limited to 1.5: 3 cells take 60 steps, 6
    // take 90, and 12 or more take 180.
    const float f = std::clamp(cells > 0 ? 6 / cells : 1.5f, 0.5f, 1.5f);
    const float length = 90 / f;
    const float dist = K.x - step.p.x;
    if (s.vaultAnimationTime >= 0) {
        s.vaultAnimationTime += 1;
    } else if (dist <= o.x) {
        s.vaultAnimationTime = 0;
        s.stateTime = int(std::ceil(length));
        PlayerExtensions::DisablePlayerColliders(step.player);
        step.player.SetColliderCompression(o.y);
        changeAnimation(step, "main.wall_run_to_ledge", 0.1f);
        step.Animator().SetFloat("vault_speed", f);
    }
    if (Progress(s, step.p.x) >= 1) {
        PlayerExtensions::EnablePlayerColliders(step.player);
        startRun(step);
        return;
    }
    // During the approach the count is -1 and is limited to 0, so the height stays at the start.
    // The sine makes the climb quick at first: half the steps cover about 71 percent of the
    // height.
    const float r = Clamp01(float(s.vaultAnimationTime) / length);
    const float y = S.y + (K.y - S.y) * std::sin(r * PI / 2);
    // The runner waits at the wall until high enough, held at the waiting distance itself rather than wherever its
    // last step before it landed, so its feet stand on the wall's face and not in it.
    if (dist < 0.5f && K.y - o.y > step.p.y) {
        step.v.x = 0;
        step.p.x = K.x - 0.5f;
        step.data.transform.position.x = step.p.x;
    }
    step.p.y = y;
    step.data.transform.position.y = y;
    step.v.y = 0;
    step.Animator().SetFloat("vault_speed", f);
}

// Carries the body by position alone for 18 steps, and then stands the runner up on the ledge
// while giving it speed. The count is raised first, so the first step in here is 1.
void FreerunPlayerSystem::MoveClimbLow(Step& step) const {
    PlayerSystemState& s = step.s;
    s.vaultAnimationTime += 1;
    if (s.vaultAnimationTime < 19) {
        // The position is written directly, and any velocity left would be added to it by physics.
        step.v = {};
        const float t = float(s.vaultAnimationTime) / 18;
        // Cubed, so that the body lingers at the wall and then swings up: after 9 of 18 steps it
        // has come an eighth of the way, and the 18th lands exactly on the target.
        const float e = t * t * t;
        const float2 S = s.vaultStartPosition, K = s.vaultContactPosition, o = s.vaultAnimationOffset;
        step.p.x = S.x + e * (K.x + o.x - S.x);
        step.p.y = S.y + e * (K.y - o.y - S.y);
        step.data.transform.position.x = step.p.x;
        step.data.transform.position.y = step.p.y;
        return;
    }
    step.Animator().SetFloat("run_speed", 0.8f);
    PlayerExtensions::EnablePlayerColliders(step.player);
    // The legs extend and push the body up, hence the fresh read of the position below.
    step.player.DecompressCollider(CLIMB_LOW_DECOMPRESSION, true);
    step.p = step.entities.Get<engine::LocalTransform>(step.data.playerEntity).position;
    step.v.x = 4.0f;
}

// The climb from a standstill, begun by a release. The contact point was stored by stop when the
// runner reached the wall; the start is taken now, as the runner has slid on since.
void FreerunPlayerSystem::StartClimb(Step& step) const {
    PlayerSystemState& s = step.s;
    if (!s.actionPending || !step.ledgeFound) return;
    s.vaultStartPosition = XY(step.p);
    s.actionPending = false;
    s.vaultAnimationOffset = {0.1f, 0.4f};
    // Zero and not -1, since there is no approach: both climbs go straight into their animation.
    s.vaultAnimationTime = 0;
    PlayerExtensions::DisablePlayerColliders(step.player);
    step.player.SetColliderCompression(0.4f);
    Log::Info(fmt::format("{} {}", step.D.y, step.D.y / FULL_VOXEL));
    if (step.D.y < VAULT_HEIGHT) {
        startClimbLow(step);
    } else {
        startClimbHigh(step);
    }
}

void FreerunPlayerSystem::BankCombo(Step& step) const {
    const PlayerSystemState& s = step.s;
    // A bail drops the combo: banked first, its points would fly into the score as the runner falls. The ground rays
    // find the ground a little before the body meets it, so a runner still playing an air trick has landed some steps
    // before the trick's sweep meets the ground and bails; its combo waits for the trick to play out on the ground.
    if (s.failed || step.state() == State::VAULT || s.trickPhase != TrickPhase::COMPLETED) return;
    // onGroundTime is raised at the step's end, so it is still 0 in the landing step and 1 in the
    // one after. A trick that plays out later on the ground banks in the step where it ends.
    if (s.onGroundTime == 1 || (step.trickEnded && s.onGroundTime > 1)) step.run.CompleteCombo();
}

// Acts once, as failed is latched. Past the finish line the runner still goes limp, but the run
// isn't failed and neither sound nor music changes.
void FreerunPlayerSystem::Bail(Step& step) const {
    PlayerSystemState& s = step.s;
    if (s.failed || !(step.failTrigger || step.trickCollision || step.flipBail || step.grindBackwards)) return;
    s.failed = true;
    // A bail in the tutorial's slow motion would leave the game slowed down for good.
    if (const Ptr<WheeledTutorial> tutorial = Tolvex::GetSingleton<WheeledTutorial>(step.entities)) {
        tutorial->EndOfRide(s);
    } else {
        RiderTutorial().EndOfRide(s);
    }
    if (!s.overFinishLine) {
        // A flip held on past round came down in the next one; one begun with the jump that comes down unfinished
        // could not have begun sooner.
        const BailCause flip = s.flipTurns > 0                        ? BailCause::OVERTURNED
                               : s.leanBeganAt <= TAKE_OFF_FLIP_STEPS ? BailCause::SHORT_OF_ROUND
                                                                      : BailCause::UPSIDE_DOWN;
        // Several causes can meet in one step, and the first in this order is reported: obstacle,
        // rail, flip, then trick.
        step.run.Fail(step.failTrigger      ? BailCause::OBSTACLE
                      : step.grindBackwards ? BailCause::RAIL_BACKWARDS
                      : step.flipBail       ? flip
                                            : BailCause::MID_TRICK);
        s.runStateSoundNext = RunStateSound::Fail;
        changeSoundSpeed(step.player, SOUND_STEADY_SPEED);
        s.runStateChangedTicks = 0;
        updateSoundState(step.player, s);
        RiderSurroundings::Current().MuffleMusic();
    }
    step.player.EnableRagdoll();
}

// Goes from braking to idle to finished, one stage a step at most. The run is finished once, since
// from the next step on the state is caught by the switch.
void FreerunPlayerSystem::Finish(Step& step) const {
    PlayerSystemState& s = step.s;
    float3& v = step.v;
    switch (step.state()) {
        case State::FINISHED: return;
        case State::FINISH_BRAKE:
            // From a speed of 5, the brake takes 65 steps to fall below 0.5.
            v.x *= FINISH_BRAKE;
            if (v.x < 0.5f) {
                v.x *= 0.5f;
                v.y *= 0.5f;
                s.m_freerunState = State::FINISH_IDLE;
            }
            return;
        case State::FINISH_IDLE:
            startFinishAnimation(step, State::FINISH_IDLE, 0.2f);
            v.x = v.y = 0;
            s.m_freerunState = State::FINISHED;
            return;
        default: break;
    }
    if (!s.overFinishLine) return;
    // An air trick still playing as the runner touches down is landed, or bails, once it has played out: the finish
    // waits for that, as the landing's banking does.
    const bool ready =
        !s.waitForGroundContactBeforeFinishing || (step.grounded && s.trickPhase == TrickPhase::COMPLETED);
    // A failed runner doesn't wait for the ground, which a limp body may not touch in any way that
    // the rays can tell.
    if (!ready && !s.failed) return;
    // Nothing of the tutorial outlasts the run, its slow motion least of all.
    RiderTutorial().EndOfRide(s);
    LeaveMove(step);
    s.m_freerunState = State::FINISH_BRAKE;
    if (ready && !s.failed) {
        changeAnimation(step, "main.freerun_rig_run_finish", 0.1f);
        // The runner finishes in its first step on the ground, a step before a landing banks the combo, and a
        // finished run takes no more points: what the runner did over the line is banked with the finish.
        step.run.CompleteCombo();
    }
    step.run.Finish();
}

// Leans and flips the visible object alone; the physics body stays upright, so the probes'
// directions and the capsule hold during a flip.
void FreerunPlayerSystem::OffsetVisual(Step& step) const {
    const PlayerSystemState& s = step.s;
    auto* sync = step.entities.TryGet<Tolvex::SyncGameObject>(step.data.playerEntity);
    if (!sync) return;
    const float3 c = step.data.mass.centerOfMass;
    // The centre of mass is leaned about the feet, and the feet are then swung about that centre
    // by the flip. With the centre 1 above the feet and a flip of 180, the offset is (0, 2). The
    // model is turned a quarter about y, so its z lies along the track.
    const float2 q1 = rotateAroundZ({c.z, c.y}, {0, 0}, s.tiltAngle);
    const float2 q2 = rotateAroundZ({0, 0}, q1, s.flipAngle);
    sync->positionOffset = {q2.x, q2.y, 0};
    sync->rotationOffset = engine::Euler({(s.tiltAngle + s.flipAngle) * DEGREES_TO_RADIANS, PI / 2, 0});
}

// Picks one sound state a step, the special states before the ground and the ground before the
// air. Only the run on the ground passes on its real speed.
void FreerunPlayerSystem::DriveRunSound(Step& step) const {
    PlayerSystemState& s = step.s;
    const FreerunPlayer& player = step.player;
    const State state = step.state();
    if (state == State::SLIDE) {
        s.runStateSoundNext = RunStateSound::OnSlide;
        changeSoundCutout(player, 0);
    } else if (state == State::FINISH_BRAKE) {
        s.runStateSoundNext = RunStateSound::Stopping;
        changeSoundSpeed(player, SOUND_STEADY_SPEED);
    } else if (state == State::FINISH_IDLE) {
        s.runStateSoundNext = RunStateSound::Stopped;
        changeSoundCutout(player, 0);
    } else if (step.grounded && step.onGrind) {
        s.runStateSoundNext = RunStateSound::OnGrind;
        changeSoundCutout(player, 0);
        changeSoundSpeed(player, SOUND_STEADY_SPEED);
    } else if (step.grounded) {
        s.runStateSoundNext = RunStateSound::OnGravel;
        changeSoundCutout(player, 0);
        changeSoundSpeed(player, glm::length(step.v));
    } else {
        s.runStateSoundNext = RunStateSound::OnAir;
        changeSoundCutout(player, 0);
    }
    updateSoundState(player, s);
}

// Must stay last: if the tilt and the button were stored before ReadTilt and ReadAction compare
// them, no new lean or release would ever show.
void FreerunPlayerSystem::AdvanceCounters(Step& step) const {
    PlayerSystemState& s = step.s;
    // Goes on below zero, so the other stages test for zero or less and not for equality.
    s.stateTime -= 1;
    s.ftueTick += 1;
    s.lastJumpTime += 1;
    s.lastGrindTime += 1;
    s.lastVelocity = step.v;
    s.lastTilt = step.data.input.steering.x;
    s.wasJumpDown = step.data.input.jump;
}

// Entering states

void FreerunPlayerSystem::changeAnimation(Step& step, std::string_view animationState, float transitionTime,
                                          bool record) {
    // Whatever is played through here is also recorded with the run, unless the caller opts out.
    // startFinishAnimation goes to the animator directly and leaves no record.
    if (record) step.run.RecordCrossFade(animationState, transitionTime);
    step.Animator().CrossFade(animationState, transitionTime);
}

// The previous state is read first, because it sets the length of the blend and is then
// overwritten.
void FreerunPlayerSystem::startRun(Step& step) const {
    const State previous = step.state();
    LeaveMove(step);
    step.s.stateTime = 0;
    step.s.m_freerunState = State::RUN;
    changeAnimation(step, "main.run", previous == State::SLIDE ? 0.2f : 0.15f);
}

void FreerunPlayerSystem::startFall(Step& step) const {
    const State previous = step.state();
    LeaveMove(step);
    step.s.stateTime = 0;
    step.s.m_freerunState = State::FALL;
    changeAnimation(step, "main.fall", previous == State::SLIDE ? 0.4f : 0.25f);
    // A release still pending at the edge has already been refused by Jump, and would otherwise go
    // off later in the fall.
    step.s.actionPending = false;
}

void FreerunPlayerSystem::startSlide(Step& step) const {
    const State previous = step.state();
    LeaveMove(step);
    step.s.stateTime = 0;
    step.s.m_freerunState = State::SLIDE;
    changeAnimation(step, "main.slide", previous == State::FALL ? 0.15f : 0.25f);
    Log::Error("preventFLip is false, since state is SLIDE");
    step.s.preventFlip = false;
}

void FreerunPlayerSystem::startRoll(Step& step) const {
    PlayerSystemState& s = step.s;
    playSingleShotSound("/SFX/os-Parkour-roll");
    LeaveMove(step);
    // Transition leaves the roll alone for 42 steps, apart from a slope ahead, or a jump in the
    // last few.
    s.stateTime = 42;
    s.m_freerunState = State::ROLL;
    changeAnimation(step, "main.roll", 0.15f);
    Log::Error("preventFLip is false, since state is ROLL");
    s.accMult = s.decMult = 1;
    s.preventFlip = false;
    step.run.IncrementMission(RunMissionData::ROLLS, 1, TrickStyle::NONE);
}

void FreerunPlayerSystem::startClimbLow(Step& step) const {
    PlayerSystemState& s = step.s;
    // Covers the 18 steps of the climb and a few more in which MoveClimbLow lets the legs out,
    // before Transition may start a run.
    s.stateTime = 23;
    s.m_freerunState = State::CLIMB_LOW;
    changeAnimation(step, "main.climb_to_ledge", 0.1f);
    Log::Error("preventFLip is false, since state is CLIMBLOW");
    s.accMult = s.decMult = 1;
    s.preventFlip = false;
}

void FreerunPlayerSystem::startClimbHigh(Step& step) const {
    PlayerSystemState& s = step.s;
    // More than the longest climb of 180 steps, so that MoveClimbHigh and not the countdown ends
    // it.
    s.stateTime = 200;
    s.m_freerunState = State::CLIMB_HIGH;
    changeAnimation(step, "main.wall_run_to_ledge", 0.1f);
    Log::Error("preventFLip is false, since state is CLIMBHIGH");
    s.accMult = s.decMult = 1;
    s.preventFlip = false;
}

void FreerunPlayerSystem::startGrind(Step& step) const {
    LeaveMove(step);
    step.s.m_freerunState = State::GRIND;
    step.s.stateTime = 0;
    changeAnimation(step, "main.slide", 0.1f);
}

// Stands the runner at a wall and keeps the ledge's top for a climb. As ReadAction wants fewer
// than 8 steps left, a new release counts only after most of the 30 have passed.
void FreerunPlayerSystem::stop(Step& step, float3 ledge) const {
    LeaveMove(step);
    step.s.stateTime = 30;
    step.s.m_freerunState = State::STOP;
    changeAnimation(step, "main.stop_ledge", 0.032f);
    step.s.vaultContactPosition = {ledge.x, ledge.y};
}

// Does nothing if a flip is under way, so a held lean can be passed in repeatedly. An air trick
// keeps its own animation while the body turns.
void FreerunPlayerSystem::startFrontflip(Step& step) const {
    PlayerSystemState& s = step.s;
    if (s.preventFlip || s.flipDirection != 0) return;
    s.flipAngle = 0;
    s.flipDirection = 1;
    s.flipScoring = true;
    s.flipTurns = 0;
    s.leanBeganAt = s.lastJumpTime;
    step.player.SetColliderCompression(JUMP_COLLIDER_COMPRESSION);
    if (s.trickPhase == TrickPhase::COMPLETED) changeAnimation(step, "main.frontflip", 0.1f);
}

void FreerunPlayerSystem::startBackflip(Step& step) const {
    PlayerSystemState& s = step.s;
    if (s.preventFlip || s.flipDirection != 0) return;
    s.flipAngle = 0;
    s.flipDirection = -1;
    s.flipScoring = true;
    s.flipTurns = 0;
    s.leanBeganAt = s.lastJumpTime;
    step.player.SetColliderCompression(JUMP_COLLIDER_COMPRESSION);
    if (s.trickPhase != TrickPhase::COMPLETED) return;
    // Late in the air the plain clip is used; close to the take-off, the one that includes the
    // jump.
    if (s.lastJumpTime > 7) {
        changeAnimation(step, "main.backflip", 0.2f);
    } else {
        changeAnimation(step, "main.jump_backflip", 0.1f);
    }
}

// Goes over to a fall without touching the angle, which Flip then turns on to level. During a
// trick the state and the animation are left to the trick.
void FreerunPlayerSystem::endFrontflip(Step& step) const {
    PlayerSystemState& s = step.s;
    if (s.trickPhase == TrickPhase::COMPLETED) {
        s.stateTime = 0;
        s.m_freerunState = State::FALL;
        changeAnimation(step, "main.fall_high", 0.3f);
    }
    s.flipDirection = 0;
}

void FreerunPlayerSystem::endBackflip(Step& step) const {
    PlayerSystemState& s = step.s;
    if (s.trickPhase == TrickPhase::COMPLETED) {
        s.stateTime = 0;
        s.m_freerunState = State::FALL;
        changeAnimation(step, "main.fall", 0.3f);
    }
    s.flipDirection = 0;
}

void FreerunPlayerSystem::startFinishAnimation(Step& step, State finishState, float transitionTime) const {
    engine::Animator& animator = step.Animator();
    if (finishState == State::FINISH_BRAKE) {
        animator.CrossFade("main.freerun_rig_run_finish", transitionTime);
        return;
    }
    if (finishState != State::FINISH_IDLE) return;
    // The drink is tried first, and the plain idle clip plays if it isn't shown.
    if (!ShowDrink(animator, step.run, DRINK_ANIMATION, DRINK_PLACEMENT, transitionTime)) {
        animator.CrossFade("main.freerun_rig_run_finish_idle", transitionTime);
    }
}

}  // namespace Scrimlands

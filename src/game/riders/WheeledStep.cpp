#include "game/riders/WheeledStep.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SoftBone.h"
#include "engine/entities/Transforms.h"
#include "engine/time/Time.h"
#include "framework/app/Log.h"
#include "framework/app/camera/CameraTarget.h"
#include "framework/app/physics/PhysicsData.h"
#include "framework/app/utilities/MathUtils.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/physics/Triggers.h"
#include "game/riders/players/WheeledPlayer.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/BoostData.h"
#include "game/runs/scoring/RunScoring.h"

namespace Scrimlands {

engine::Animator& WheeledStep::Animator() const {
    return *rider.References().animator;
}

namespace WheeledStages {

namespace {

using Tolvex::CollisionData;

constexpr float PI = 3.1415927f;
constexpr float QUARTER_TURN = 1.5707964f;
constexpr float THREE_QUARTER_TURN = 4.712389f;
constexpr float FULL_TURN = 6.2831855f;
constexpr float SPEED_EPSILON = 1.1920929e-7f;

constexpr float JUMP_KICK = 7;
constexpr float JUMP_KICK_RETURN = 0.6f;
constexpr int JUMP_INTERVAL = 21;
constexpr int LANDED_AFTER = 10;
constexpr float TRICK_START_SECONDS = 0.24f;
constexpr float RAIL_BELOW = 4;
/// Beyond this tilt from upright a bail counts as landing on the back or head; within the other, as hitting something.
constexpr float UPSIDE_DOWN_TILT = 2.0943952f;
constexpr float UPRIGHT_TILT = 0.6108652f;
/// A lean let go of fewer steps than this before an upside-down touchdown is the lean that put the rider there.
constexpr int LEAN_HELD_STEPS = 8;
/// A bail within this many steps of a touchdown from a flight is that landing's.
constexpr int LANDING_STEPS = 12;
/// Ground that rises ahead by more than this, in radians, where the wheels leave it launched the rider as a kicker's or
/// a ramp's face does: the flattest kicker rises by 0.2, and a bike that rolls over a roller's crest leaves it at 0.13.
constexpr float KICKER_TILT = 0.16f;
/// A flight whose wheels left the ground within this many steps of a jump began with it.
constexpr int JUMP_LEAVES_GROUND_STEPS = 3;
/// A lean begun this many steps after the jump, or fewer, was pressed with the let-go.
constexpr int TAKE_OFF_LEAN_STEPS = 3;

}  // namespace

engine::Entity ParentOf(engine::EntityManager& entities, engine::Entity trigger) {
    const auto* parent = entities.TryGet<engine::Parent>(trigger);
    return parent ? parent->value : engine::Entity();
}

void ReadBody(WheeledStep& step) {
    const PlayerSystemData& data = step.data;
    step.v = XY(data.velocity.linear);
    step.vz = data.velocity.linear.z;
    step.omega = data.velocity.angular.z;
    step.p = XY(data.transform.position);
    step.up = XY(data.transform.rotation * engine::UP);
    step.right = XY(data.transform.rotation * engine::RIGHT);
    step.J = data.input.jump;
}

void FeedCamera(WheeledStep& step, Tolvex::CameraTarget& camera) {
    float3 center = step.data.mass.centerOfMass;
    center.x = 0;
    const float4x4& toWorld = step.entities.Get<engine::LocalToWorld>(step.data.playerEntity).value;
    camera.m_currentTargetPosition = float3(toWorld * float4(center, 1));
    camera.m_physicsVelocity = step.data.velocity.linear;
    camera.m_physicsVelocityChange = step.data.velocity.linear - step.s.previousVelocity;
    camera.m_onAir = step.s.airTime > 15;
    camera.m_runFinished = step.s.finished;
}

void CheckFinishLine(WheeledStep& step) {
    if (step.s.finished) return;
    const float endX = step.run.FinishX();
    if (step.p.x < endX) return;
    Log::Warning(fmt::format("finish line reached at: {}, current({})", endX, step.p.x));
    step.s.wasJumpDown = false;
    step.s.m_jumpPressed = false;
    step.s.finished = true;
}

void SettleContacts(WheeledStep& step, bool frontDown, bool rearDown, int airTimeThreshold) {
    PlayerSystemState& s = step.s;
    step.grounded = frontDown || rearDown;
    if (frontDown) s.frontAirTime = 0;
    if (rearDown) s.rearAirTime = 0;
    if (step.grounded) {
        step.landed = s.airTime > LANDED_AFTER;
        step.run.OnGround(float(s.airTime) / 60);
        s.airTime = 0;
        if (!step.grindContact) s.jumpStartedFromGrind = false;
        step.A = 0;
    } else {
        step.run.InAir();
        step.A = s.airTime;
    }
    step.N = step.A < airTimeThreshold;
}

void NoteGround(WheeledStep& step, float2 normals) {
    PlayerSystemState& s = step.s;
    if (step.grounded) {
        if (glm::dot(normals, normals) > SMALLEST_NORMAL) {
            s.groundTilt = MathUtils::AngleSigned({0, 1}, glm::normalize(normals));
        }
    } else if (step.A == 1 && s.lastLandingTime > LANDING_STEPS) {
        // Rolled off the ground without a jump. A bounce off a landing is still the landing's flight.
        s.takeOffTilt = s.groundTilt;
        // The wheels leave the ground a step or two after a jump.
        s.takeOffJumped = s.lastJumpTime <= JUMP_LEAVES_GROUND_STEPS;
    }
}

void ReadGrindAndManual(WheeledStep& step, const std::string& landSound, int manualUp, int manualDown) {
    PlayerSystemState& s = step.s;
    if (step.grindContact) {
        step.startGrind = !s.grind;
        s.lastGrindTime = 0;
        if (step.landed) RiderSurroundings::Current().PlaySound("/SFX/os-Skate-hitRail");
    } else {
        step.endGrind = s.grind;
        if (step.landed) RiderSurroundings::Current().PlaySound(landSound);
        const int front = s.frontAirTime, rear = s.rearAirTime;
        step.manualHolds = s.lastJumpTime >= 16 && !s.finished &&
                           ((front >= manualUp && rear <= manualDown) || (front <= manualDown && rear >= manualUp));
        if (step.manualHolds) step.startManual = !s.manual;
    }
    if (!step.manualHolds) step.endManual = s.manual;
}

bool LeaveGround(WheeledStep& step) {
    if (step.A <= AIRBORNE_AFTER) return false;
    step.s.onGroundTime = 0;
    step.d = step.right;
    step.n = step.up;
    step.v2 = step.v;
    return true;
}

void TakeSlope(WheeledStep& step, std::optional<float2> normal) {
    if (normal) {
        step.n = *normal;
        step.d = engine::NormalizeSafe(float2(step.n.y, -step.n.x), step.right);
    } else {
        step.n = step.up;
        step.d = step.right;
    }
}

void Accelerate(WheeledStep& step, const WheeledTuning& tuning) {
    const PlayerSystemState& s = step.s;
    const float2 v = step.v;
    const auto ease = Pravix::EaseUtils::GetFunction(tuning.accelerationCurve);
    if (step.grindContact) {
        // The rail drags the rider; a rider that rolls back on it bails.
        const float e = ease(Clamp01(v.x / tuning.maxGrindSpeed));
        step.v2 = v.x > 0 && v.y < 0.1f ? v - step.d * tuning.railAcceleration * (1 - e) : v;
        if (step.v2.x < 0) step.railBackwards = true;
    } else if (s.frontAirTime > 29 || s.rearAirTime > 29) {
        const float cap = tuning.maxManualSpeed * step.zoom;
        step.v2 = v.x < cap ? v + step.d * tuning.manualBaseAcceleration * (1 - ease(Clamp01(v.x / cap))) : v;
    } else {
        const float cap = tuning.maxSpeed * step.zoom;
        const float a = step.J ? tuning.zoomAcceleration : tuning.baseAcceleration;
        step.v2 = v.x < cap ? v + step.d * a * (1 - ease(Clamp01(v.x / cap))) : v;
        const float L = step.limit.speed;
        if (step.data.input.brake > 0 || (step.limit.limited && 0 < L && L < v.x)) step.v2 *= BRAKE;
        if (step.J && step.boost.boostEnabled && step.boost.boostTicks >= 1) {
            step.boost.boostTicks -= 1;
            step.v2 += step.d * step.boost.boostStrength;
            Log::Info(fmt::format("BOOST USED: {}", step.boost.boostTicks));
        }
    }
}

float DampSpin(float omega, const WheeledTuning& tuning) {
    const float least = tuning.minAngularOnAirDamp, most = tuning.maxAngularOnAirDamp;
    return omega * (least - (least - most) * Clamp01(std::abs(omega) / tuning.maxAngularVelocity));
}

void LeanForTheStepsLength(WheeledStep& step, float omegaBefore, float2 velocityBefore) {
    // The lean and the pitch pushes are sized for a step of a sixtieth of a second, and the pushes that right a rider
    // on one end wait for that end to be up for some steps. In the tutorial's slow motion a step is a twentieth as
    // long: a lean keeps its share of a full step, and without one the world alone turns the rider. In full, a board
    // whose nose was over the kicker's lip for a moment built a fast forward spin that the let-go took into the jump.
    const float share = std::clamp(engine::Engine::Current().Time().FixedDeltaTime() * 60, 0.0f, 1.0f);
    if (share >= 1) return;
    const float kept = step.S == 0 ? 0 : share;
    step.omega2 = omegaBefore + (step.omega2 - omegaBefore) * kept;
    step.v2 = velocityBefore + (step.v2 - velocityBefore) * kept;
}

void JumpOnRelease(WheeledStep& step, const WheeledTuning& tuning) {
    PlayerSystemState& s = step.s;
    step.released = s.wasJumpDown && !step.J;
    const bool jumps = step.A <= AIRBORNE_AFTER && step.released && s.lastJumpTime >= JUMP_INTERVAL;
    if (!jumps || s.finished) {
        if (s.lastJumpTime == 5 && step.S == 0) step.omega2 += -JUMP_KICK_RETURN * s.jumpAngularForce;
        return;
    }
    RiderSurroundings::Current().PlaySound(std::string(tuning.jumpSound));
    s.jumpStartedFromGrind = step.grindContact;
    s.lastJumpTime = 0;
    s.takeOffTilt = s.groundTilt;
    s.takeOffJumped = true;
    if (step.grindContact) step.v2 += step.d;
    const float k = step.S > 0 ? 0.75f : (step.S < 0 ? 1.25f : 1);
    step.v2.y += tuning.jumpVelocityY * k * (1 - Clamp01(step.v2.y * k / tuning.maxJumpVelocityY));
    step.endManual = s.manual;
    step.endGrind = s.grind;
    step.manualHolds = step.startManual = step.startGrind = step.grindContact = step.N = false;
    if (step.S == 0) {
        s.jumpAngularForce = JUMP_KICK;
        step.omega2 += JUMP_KICK;
    } else {
        s.jumpAngularForce = 0;
    }
    step.jumpStep = true;
}

void ReportManualAndGrind(WheeledStep& step) {
    PlayerSystemState& s = step.s;
    if (step.startManual) {
        step.run.StartManual(step.p, s.rearAirTime > s.frontAirTime);
    } else if (step.endManual) {
        step.run.EndManual();
    }
    if (step.startGrind) {
        step.run.StartGrind(step.p);
    } else if (step.endGrind) {
        step.run.EndGrind();
    }
    s.manual = step.manualHolds;
    s.grind = step.grindContact;
}

void CountFlips(WheeledStep& step) {
    PlayerSystemState& s = step.s;
    if (!step.grounded) {
        const float delta = MathUtils::AngleSigned(s.lastUpVector, step.up);
        if (std::isnormal(delta)) {
            s.flipRotation += delta;
            s.flightTurn += delta;
        }
    }
    const float tilt = MathUtils::Angle360(step.up);
    if (tilt > THREE_QUARTER_TURN || tilt < QUARTER_TURN) {
        if (step.omega2 > 0 && s.flipRotation >= PI) {
            s.flipRotation = 0;
            step.run.BackFlipDone();
        } else if (step.omega2 <= 0 && s.flipRotation <= -PI) {
            s.flipRotation = 0;
            step.run.FrontFlipDone();
        }
    }
    step.airTurn = s.flightTurn;
    if (step.landed) {
        s.landingTurn = s.flightTurn;
        s.lastLandingTime = 0;
    }
    if (step.grounded && !step.jumpStep) s.flipRotation = s.flightTurn = 0;
    // A take-off begins a flight of its own: a bail on a hop straight after a touchdown is the hop's, not the turn
    // that the earlier flight came down with, even when the hop leaves the ground in the touchdown's own step. (A
    // jump in the few steps off the ground after a bump keeps what those steps turned.)
    if (step.jumpStep) {
        s.landingTurn = 0;
        s.lastLandingTime = PlayerSystemState::LONG_AGO;
        if (step.grounded) s.flightTurn = 0;
    }
    s.lastUpVector = step.up;
}

void WriteVelocity(WheeledStep& step, float maxAngularVelocity) {
    step.oldPreviousVelocity = step.s.previousVelocity;
    step.data.velocity.linear = {step.v2.x, step.v2.y, step.vz};
    step.data.velocity.angular = {0, 0, std::clamp(step.omega2, -maxAngularVelocity, maxAngularVelocity)};
    step.s.previousVelocity = step.data.velocity.linear;
}

PelvisPush PushPelvis(float3 offset, float3 local) {
    offset -= local * (local.y > 0 ? 0.1f : 0.0625f) * (1 - glm::length(offset));
    const float length = glm::length(offset);
    return {length, glm::dot(offset, offset) <= SMALLEST_NORMAL ? engine::UP : offset / length};
}

void TurnFollowAndHead(WheeledStep& step) {
    const WheeledRigReferences& rig = step.rider.References();
    if (engine::SceneObject* follow = rig.follow_transform.Get()) {
        const float degrees = step.data.velocity.angular.z;
        follow->SetLocalRotation(follow->LocalRotation() * engine::EulerDegrees({degrees, 0, 0}));
    }
    engine::SceneObject* head = rig.head.Get();
    auto* field = head ? head->GetBehaviour<engine::SoftBoneForceField>() : nullptr;
    if (!field) return;
    const float f = step.v.x / -7;
    field->force.strength = std::clamp(f, -2.0f, -0.5f);
    field->force.timeCycle = std::clamp(f + 2, 0.25f, 2.0f);
    field->force.turbulence = float3(2, 2, 1) / field->force.timeCycle;
}

void FindSpot(WheeledStep& step, bool (*isSpot)(engine::EntityManager&, engine::Entity)) {
    PlayerSystemState& s = step.s;
    if (!step.grounded || s.trickPhase != TrickPhase::COMPLETED) return;
    engine::Entity spot;
    for (const TriggerData& trigger : step.data.Triggers()) {
        const engine::Entity parent = ParentOf(step.entities, trigger.trigger);
        if (parent != engine::Entity() && isSpot(step.entities, parent)) {
            spot = parent;
            break;
        }
    }
    if (spot == s.activeSpot) return;
    s.activeSpot = spot;
    step.run.SetActiveSpot(spot);
}

void FindGrindSpot(WheeledStep& step) {
    PlayerSystemState& s = step.s;
    engine::Entity spot;
    for (const TriggerData& trigger : step.data.Triggers()) {
        const engine::Entity parent = ParentOf(step.entities, trigger.trigger);
        if (parent != engine::Entity() && step.entities.Has<GrindSpotData>(parent)) {
            spot = parent;
            break;
        }
    }
    // Leaving a rail's spot counts only once the rider is down and off the rail.
    const bool canLeave = step.grounded && s.lastJumpTime >= 11 && !s.grind;
    if (spot == s.activeGrindSpot || (spot == engine::Entity() && !canLeave)) return;
    s.activeGrindSpot = spot;
    step.run.SetActiveGrindSpot(spot);
}

void FindFailTrigger(WheeledStep& step) {
    for (const TriggerData& trigger : step.data.Triggers()) {
        const engine::Entity parent = ParentOf(step.entities, trigger.trigger);
        if (parent != engine::Entity() && step.entities.Has<FailTriggerTag>(parent)) step.failTrigger = true;
    }
}

void AdvanceRunningTrick(WheeledStep& step) {
    PlayerSystemState& s = step.s;
    if (s.trickTime >= s.trickDuration.trick) {
        s.trickPhase = TrickPhase::COMPLETED;
        s.trickUnbanked = true;
        step.Animator().SetSpeed(1);
        PlayerExtensions::EnablePlayerColliders(step.rider);
        step.run.CompleteTrick();
    } else if (s.trickPhase == TrickPhase::EXECUTING) {
        if (PlayerExtensions::ColliderCastVelocity(step.rider)) step.castHit = true;
    } else if (s.trickTime >= TRICK_START_SECONDS) {
        s.trickPhase = TrickPhase::EXECUTING;
        PlayerExtensions::DisablePlayerColliders(step.rider);
    }
}

void PlayAirTrick(WheeledStep& step, const BegunAirTrick& begun) {
    PlayerSystemState& s = step.s;
    // Only the spot's own trick is stretched over the flight that the spot is built for: a quick trick of a let-go in
    // the spot's box before the lip, or after its slots, stretched so, outlasted the hop and bailed a plain jump.
    const bool spotTrick = begun.start.trickState == AirTrickSource::SPOT && s.activeSpot != engine::Entity();
    const auto* airSpot = spotTrick ? step.entities.TryGet<AirSpotData>(s.activeSpot) : nullptr;
    const float speed = FitToAirTime(s, airSpot, begun.clip.Get()).value_or(1);
    step.Animator().SetSpeed(speed);
    step.Animator().SetTrigger("trick");
    step.run.RecordEvent(GhostKeys::ANIMATION_SPEED, speed);
    step.run.RecordEvent(GhostKeys::START_TRICK, std::string_view(begun.start.trick->animation));
}

void LookForRails(WheeledStep& step, float railAheadSteps) {
    if (step.s.airTime < 1) return;
    const Raycast ahead = PlayerExtensions::RayCastVelocityNormal(step.rider);
    const float speed = glm::length(step.data.velocity.linear);
    step.railAhead = ahead.result && speed > 0 && ahead.HitDistance() / speed <= railAheadSteps * step.dt &&
                     step.entities.Has<GrindTag>(ahead.hit.entity);
    if (!step.railAhead) {
        const Raycast below = PlayerExtensions::RayCast(step.rider, {}, {0, -RAIL_BELOW, 0});
        step.railBelow = below.result && step.entities.Has<GrindTag>(below.hit.entity);
    }
}

void SetGrindClip(WheeledStep& step, const Trick& trick) {
    if (const Ptr<engine::AnimationClip> clip = RiderSurroundings::Current().LoadClip(trick.animation)) {
        step.Animator().SetOverride("grind", clip);
    }
}

void PlayGrindIn(WheeledStep& step, const Trick& trick) {
    step.Animator().SetSpeed(1);
    step.Animator().ResetTrigger("trick");
    step.Animator().ResetTrigger("grind_out");
    step.Animator().SetTrigger("grind_in");
    step.run.RecordEvent(GhostKeys::ANIMATION_SPEED, 1.0f);
    step.run.RecordEvent(GhostKeys::START_GRIND, std::string_view(trick.animation));
}

void PlayGrindOut(WheeledStep& step) {
    step.s.grindAnimation = false;
    step.Animator().ResetTrigger("trick");
    step.Animator().ResetTrigger("grind_in");
    step.Animator().SetTrigger("grind_out");
    step.run.RecordEvent(GhostKeys::END_GRIND);
}

void PullTowardRail(WheeledStep& step, float maxLinearVelocity) {
    const PlayerSystemState& s = step.s;
    const bool railNear = s.trickPhase == TrickPhase::COMPLETED && (step.railAhead || step.railBelow);
    float pull = -0.05f;
    bool applies = step.grindContact;
    if (s.lastGrindTime < s.lastJumpTime) {
        if (railNear) pull = -0.15f;
        applies = railNear || step.grindContact;
    }
    if (!applies) return;
    float3& linear = step.data.velocity.linear;
    linear.y += pull;
    linear = glm::clamp(linear, float3(-maxLinearVelocity), float3(maxLinearVelocity));
    // The ground animation that follows is paced by this velocity.
    step.v2 = XY(linear);
    step.vz = linear.z;
}

void SetGroundAnimationSpeed(WheeledStep& step, float speed) {
    if (std::abs(step.Animator().Speed() - speed) <= SPEED_EPSILON) return;
    step.Animator().SetSpeed(speed);
    step.run.RecordEvent(GhostKeys::ANIMATION_SPEED, speed);
}

void BailOrLand(WheeledStep& step, int oneEndSteps, const Ptr<WheeledTutorial>& tutorial) {
    PlayerSystemState& s = step.s;
    WheeledPlayer& rider = step.rider;
    const auto counted = [&](engine::Entity ragdoll) {
        const auto* counter = step.entities.TryGet<SimpleTriggerCounter>(ragdoll);
        return counter && counter->value > 0;
    };
    const bool oneEndDown =
        (s.frontAirTime >= oneEndSteps && s.rearAirTime == 0) || (s.rearAirTime >= oneEndSteps && s.frontAirTime == 0);
    const bool wrongWay = glm::dot(step.right, step.d) < 0 && oneEndDown;
    const bool midTrick =
        step.castHit || (s.trickPhase == TrickPhase::EXECUTING && counted(rider.VehicleRagdollEntity()));
    if (step.S != 0) {
        if (step.jumpStep) {
            s.leanBeganAt = 0;
        } else if (s.lastLeanTime > 1) {
            s.leanBeganAt = s.lastJumpTime;
        }
        s.lastLeanTime = 0;
    }
    const bool bail =
        step.railBackwards || step.failTrigger || midTrick || counted(rider.CharacterRagdollEntity()) || wrongWay;
    if (!bail) {
        // A let-go as the wheels touch down starts a trick that holds the landing's banking back, and the little hop
        // it makes is too short to count as a landing of its own: with no landing to come, its combo would hang open
        // until the next big one. Once the trick has played out, the ground banks it.
        const bool playedOut = s.trickUnbanked && s.trickPhase == TrickPhase::COMPLETED && step.grounded;
        if ((s.trickPhase != TrickPhase::STARTED && s.onGroundTime == 1) || playedOut) {
            step.run.CompleteCombo();
            s.trickUnbanked = false;
        }
        return;
    }
    s.failed = true;
    // A bail in a tutorial's slow motion would leave the game slowed down for good.
    if (tutorial) tutorial->EndOfRide(s);
    if (!s.finished) {
        // Upright on a bar there is no wall or gap to blame: the rider came off the rail or down onto it askew.
        const bool onRail = step.grindContact || s.grind || s.grindAnimation || step.railBelow;
        // A flip that touches down far from upright, on one wheel or the nose, tips over some steps later, by when
        // the touchdown has forgotten the flight's turn: put down to the tilt alone, a back flip short of round that
        // came down nose first was told to lean forward less.
        const bool afterLanding = s.lastLandingTime >= 1 && s.lastLandingTime <= LANDING_STEPS &&
                                  std::abs(std::remainder(s.landingTurn, FULL_TURN)) > UPRIGHT_TILT;
        const float turn = afterLanding ? s.landingTurn + step.airTurn : step.airTurn;
        BailCause cause = step.railBackwards ? BailCause::RAIL_BACKWARDS
                          : step.failTrigger ? BailCause::OBSTACLE
                          : midTrick         ? BailCause::MID_TRICK
                                             : BailCauseOfTurn(turn, MathUtils::AngleSigned({0, 1}, step.up), onRail);
        const bool leanOfThisFlight = s.lastLeanTime <= s.lastJumpTime;
        const bool offKicker = s.takeOffTilt > KICKER_TILT;
        // Ground that falls away as steeply as a kicker's face rises is its back, or a ramp's landing: a rider who held
        // Space over the top was thrown off it without a jump, and a let-go once down on the back came too late for
        // the kicker's flight. That is no hop off flat ground, and the flip could have begun sooner.
        const bool offBack = s.takeOffTilt < -KICKER_TILT;
        const bool hop = s.takeOffJumped && !offKicker && !offBack;
        // A lean held nearly to the ground turned the rider over: the message says to ease off it, not to flip sooner.
        // A flip that the flight itself turned over short of round, off a hop, a kicker or its back, or a roll-off
        // without a jump, is no such lean: a let-go stops the turn rather than finishing it, so let go of at any time
        // the flip comes down short of round all the same, and a rider told to let go before the touchdown lands on
        // its head again. It is the hop's, or the flip's.
        const bool flightTurnedOver = leanOfThisFlight && std::abs(turn) > QUARTER_TURN;
        if (cause == BailCause::UPSIDE_DOWN && s.lastLeanTime < LEAN_HELD_STEPS && !flightTurnedOver) {
            cause = BailCause::LEAN_HELD;
        }
        // Told to flip off a kicker only when the flight did not: after a flip off one it had done just that. The
        // ground's tilt tells, not the rider's, which a bike's hop lifts off flat ground.
        if (cause == BailCause::LEAN_HELD && (offKicker || offBack)) cause = BailCause::LEAN_HELD_OFF_KICKER;
        // A flip leaned into as the wheels left the ground could not have been begun sooner.
        if (cause == BailCause::UPSIDE_DOWN && leanOfThisFlight && s.leanBeganAt <= TAKE_OFF_LEAN_STEPS &&
            !(offBack && s.takeOffJumped)) {
            cause = BailCause::SHORT_OF_ROUND;
        }
        // A hop off flat ground, a curb or a bump comes down long before any flip is round, whenever it is begun and
        // however long it is held: told to finish the flip or to begin it sooner, a rider tries again off flat ground.
        if ((cause == BailCause::UPSIDE_DOWN || cause == BailCause::SHORT_OF_ROUND) && leanOfThisFlight && hop) {
            cause = BailCause::FLIP_OFF_FLAT;
        }
        step.run.Fail(cause);
        s.runStateSoundNext = RunStateSound::Fail;
        rider.Sound().ChangeSpeed(SOUND_STEADY_SPEED);
        s.runStateChangedTicks = 0;
        rider.Sound().UpdateState(s, s.runStateSoundNext);
        RiderSurroundings::Current().MuffleMusic();
    }
    rider.EnableRagdoll();
}

BailCause BailCauseOfTurn(float turn, float tilt, bool onRail) {
    // A flip that scored resets the turn that scores the next one, so a flip cut short and one turned on past
    // upright are told apart by the whole flight's turn: telling a rider who came down short of round to stop
    // leaning sooner taught the opposite of what lands the flip.
    if (std::abs(turn) >= FULL_TURN) return BailCause::OVERTURNED;
    if (std::abs(turn) > QUARTER_TURN) return BailCause::UPSIDE_DOWN;
    return BailCauseOfTilt(tilt, onRail);
}

BailCause BailCauseOfTilt(float tilt, bool onRail) {
    if (std::abs(tilt) > UPSIDE_DOWN_TILT) return BailCause::UPSIDE_DOWN;
    if (std::abs(tilt) < UPRIGHT_TILT) return onRail ? BailCause::ON_RAIL : BailCause::OBSTACLE;
    return tilt > 0 ? BailCause::TOO_FAR_BACK : BailCause::TOO_FAR_FORWARD;
}

void AdvanceCounters(WheeledStep& step) {
    PlayerSystemState& s = step.s;
    for (int* counter : {&s.lastJumpTime, &s.lastLeanTime, &s.lastLandingTime, &s.m_stateChanged, &s.ftueTick,
                         &s.airTime, &s.onGroundTime, &s.frontAirTime, &s.rearAirTime, &s.lastGrindTime}) {
        *counter += 1;
    }
}

}  // namespace WheeledStages

}  // namespace Scrimlands

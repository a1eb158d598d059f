#include "game/riders/bmx/BmxPlayerSystem.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SoftBone.h"
#include "framework//app/camera/CameraTarget.h"
#include "framework/app/Log.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/physics/PhysicsData.h"
#include "framework/app/utilities/MathUtils.h"
#include "game/riders/AirTricks.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/RiderRun.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/WheeledStep.h"
#include "game/riders/WheeledTutorial.h"
#include "game/riders/physics/Triggers.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/BoostData.h"
#include "game/runs/scoring/RunScoring.h"

namespace Scrimlands {

namespace {

using Tolvex::CollisionData;

constexpr float RADIANS_TO_DEGREES = 57.29578f;
constexpr float SMALLEST_NORMAL = 1.17549435e-38f;
constexpr float SPEED_EPSILON = 1.1920929e-7f;

// Tuning of the step that has no name of its own elsewhere.
constexpr float ZOOM_FACTOR = 1.5f;
constexpr float ZOOM_ACCELERATION = 0.3f;
constexpr float BRAKE = 0.975f;
constexpr float AIR_LEAN_DRAG = 0.9875f;
constexpr float PITCH_ASSIST = 0.324f;
constexpr float JUMP_KICK = 7;
constexpr float JUMP_KICK_RETURN = 0.6f;
constexpr float TRICK_START_SECONDS = 0.24f;
constexpr int AIRBORNE_AFTER = 11;
constexpr int LANDED_AFTER = 10;
constexpr int JUMP_INTERVAL = 21;
constexpr int FINISH_IDLE_AFTER = 60;
constexpr float FINISH_STOP_SPEED = 0.5f;
constexpr float PEDAL_SPEED_LIMIT = 9;
constexpr float RAIL_AHEAD_STEPS = 7;
constexpr float RAIL_BELOW = 4;
constexpr float SOUND_STEADY_SPEED = 5;

constexpr std::string_view PEDAL_ANIMATION = "main.bmx_rig_ride_pedal";
constexpr std::string_view DRINK_ANIMATION = "main.bmx_rig_run_finish_zvdrink";
constexpr std::string_view DRINK_PLACEMENT = "bmx_rank_trials_run_end";

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

float2 XY(float3 v) {
    return {v.x, v.y};
}

}  // namespace

/// What one step works on and finds out, in the order of its stages.
struct BmxPlayerSystem::Step : WheeledStep {
    BmxPlayer& player;
    BmxRigReferences& rig;

    // The wheels' contacts.
    std::vector<CollisionData> front;
    std::vector<CollisionData> rear;

    int F() const { return int(front.size()); }
    int R() const { return int(rear.size()); }
    engine::Animator& Animator() const { return *rig.animator; }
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

void BmxPlayerSystem::OnCreate() {
    RequireForUpdate<BoostData>();
    SportPlayerSystem::OnCreate();
}

void BmxPlayerSystem::OnUpdatePlayer(PlayerSystemData& data) {
    engine::EntityManager& entities = Entities();
    const Ptr<RiderRun> run = RiderRun::Current();
    const Ptr<BmxPlayer>* player = entities.TryGet<Ptr<BmxPlayer>>(data.playerEntity);
    if (!run || !player || !*player || !(*player)->References().animator) return;

    Step step{{.entities = entities,
               .data = data,
               .s = data.state,
               .run = *run,
               .boost = Tolvex::GetSingletonData<BoostData>(entities),
               .dt = DeltaTime()},
              **player,
              (*player)->References()};
    step.v = XY(data.velocity.linear);
    step.vz = data.velocity.linear.z;
    step.omega = data.velocity.angular.z;
    step.p = XY(data.transform.position);
    step.up = XY(data.transform.rotation * engine::UP);
    step.right = XY(data.transform.rotation * engine::RIGHT);
    step.J = data.input.jump;

    PlayerSystemExtensions::AccountBoost(step.boost);
    FeedCamera(step);
    StartOfRun(step);
    if (data.input.jumpCancelled) step.s.wasJumpDown = false;
    WheeledStages::CheckFinishLine(step);
    ReadWheelContacts(step);
    RunTutorial(step);
    ReadGrindAndManual(step);
    MoveAlongGround(step);
    LeanAndPitch(step);
    JumpOnRelease(step);
    LandingDrag(step);
    WheeledStages::ReportManualAndGrind(step);
    WheeledStages::CountFlips(step);
    WriteVelocity(step);
    SwayPelvis(step);
    TurnRig(step);
    FindSpot(step);
    WheeledStages::FindGrindSpot(step);
    WheeledStages::FindFailTrigger(step);
    AdvanceTrick(step);
    AnimateGrind(step);
    WheeledStages::PullTowardRail(step, MAX_LINEAR_VELOCITY);
    ChooseGroundAnimation(step);
    BailOrLand(step);
    Finish(step);
    DriveRunSound(step);
    WheeledStages::AdvanceCounters(step);
}

void BmxPlayerSystem::FeedCamera(Step& step) const {
    if (step.player.IsGhost()) return;
    float3 center = step.data.mass.centerOfMass;
    center.x = 0;
    const float4x4& toWorld = step.entities.Get<engine::LocalToWorld>(step.data.playerEntity).value;
    auto& camera = Tolvex::GetSingletonData<Tolvex::CameraTarget>(step.entities);
    camera.m_currentTargetPosition = float3(toWorld * float4(center, 1));
    camera.m_physicsVelocity = step.data.velocity.linear;
    camera.m_physicsVelocityChange = step.data.velocity.linear - step.s.previousVelocity;
    camera.m_onAir = step.s.airTime > 15;
    camera.m_runFinished = step.s.finished;
}

void BmxPlayerSystem::StartOfRun(Step& step) {
    if (step.run.RunTicks() != 0) return;
    changeState(step, State::GROUND_PEDAL);
    step.run.RecordEvent(GhostKeys::START_ANIMATION, PEDAL_ANIMATION);
}

void BmxPlayerSystem::ReadWheelContacts(Step& step) const {
    PlayerSystemState& s = step.s;
    if (const auto* contacts = step.entities.TryGetBuffer<CollisionData>(step.data.playerEntity)) {
        for (const CollisionData& contact : *contacts) {
            if (contact.collider == &step.player.FrontWheel()) step.front.push_back(contact);
            if (contact.collider == &step.player.RearWheel()) step.rear.push_back(contact);
            if (s.lastJumpTime >= 4 && step.entities.Has<GrindTag>(contact.entity)) step.grindContact = true;
        }
    }
    step.grounded = step.F() > 0 || step.R() > 0;
    if (step.F() > 0) s.frontAirTime = 0;
    if (step.R() > 0) s.rearAirTime = 0;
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
    step.N = step.A < AIR_TIME_THRESHOLD;
}

Ptr<WheeledTutorial> BmxPlayerSystem::Tutorial(Step& step) const {
    return m_tutorial ? m_tutorial : Tolvex::GetSingleton<WheeledTutorial>(step.entities);
}

void BmxPlayerSystem::RunTutorial(Step& step) {
    if (const Ptr<WheeledTutorial> tutorial = Tutorial(step)) step.limit = tutorial->Step(step.data, step.player);
}

void BmxPlayerSystem::ReadGrindAndManual(Step& step) const {
    PlayerSystemState& s = step.s;
    if (step.grindContact) {
        step.startGrind = !s.grind;
        s.lastGrindTime = 0;
        if (step.landed) playSingleShotSound("/SFX/os-Skate-hitRail");
    } else {
        step.endGrind = s.grind;
        if (step.landed) playSingleShotSound("/SFX/os-BMX-land");
        step.manualHolds = s.lastJumpTime >= 16 && !s.finished &&
                           ((s.frontAirTime >= 9 && s.rearAirTime <= 5) || (s.frontAirTime <= 5 && s.rearAirTime >= 9));
        if (step.manualHolds) step.startManual = !s.manual;
    }
    if (!step.manualHolds) step.endManual = s.manual;
    step.S = s.finished ? 0 : step.data.input.steering.x;
    step.zoom = step.S <= 0 && step.J ? ZOOM_FACTOR : 1;
}

void BmxPlayerSystem::MoveAlongGround(Step& step) {
    PlayerSystemState& s = step.s;
    const float2 v = step.v;
    if (step.A > AIRBORNE_AFTER) {
        s.onGroundTime = 0;
        step.d = step.right;
        step.n = step.up;
        step.v2 = v;
        return;
    }
    // On one wheel the ground's own slope leads; on both, the bike's.
    const std::vector<CollisionData>* single =
        step.R() >= 1 && step.F() == 0 ? &step.rear : (step.F() >= 1 && step.R() == 0 ? &step.front : nullptr);
    if (single) {
        step.n = XY(single->front().normal);
        step.d = engine::NormalizeSafe(float2(step.n.y, -step.n.x), step.right);
    } else {
        step.n = step.up;
        step.d = step.right;
    }
    const auto ease = Pravix::EaseUtils::GetFunction(ACCELERATION_CURVE);

    if (s.finished) {
        step.v2 = BRAKE * v;
        if (step.v2.x < FINISH_STOP_SPEED && s.m_bmxState == State::FINISH_BRAKE) {
            step.v2 *= 0.5f;
            changeState(step, State::FINISH_STEP);
        } else if (s.m_bmxState == State::FINISH_IDLE) {
            step.v2 = {};
        } else if (s.m_bmxState == State::FINISH_STEP) {
            step.v2 = {};
            if (s.m_stateChanged > FINISH_IDLE_AFTER) changeState(step, State::FINISH_IDLE);
        }
    } else if (step.grindContact) {
        // The rail drags the rider; a rider that rolls back on it bails.
        const float e = ease(Clamp01(v.x / MAX_GRIND_SPEED));
        step.v2 = v.x > 0 && v.y < 0.1f ? v - step.d * GRIND_BASE_ACCELERATION * (1 - e) : v;
        if (step.v2.x < 0) step.railBackwards = true;
    } else if (s.frontAirTime > 29 || s.rearAirTime > 29) {
        const float cap = MAX_MANUAL_SPEED * step.zoom;
        step.v2 = v.x < cap ? v + step.d * MANUAL_BASE_ACCELERATION * (1 - ease(Clamp01(v.x / cap))) : v;
    } else {
        const float cap = MAX_SPEED * step.zoom;
        const float a = step.J ? ZOOM_ACCELERATION : BASE_ACCELERATION;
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

void BmxPlayerSystem::LeanAndPitch(Step& step) const {
    PlayerSystemState& s = step.s;
    const float S = step.S;
    const float omega = step.omega;
    // Reckoned at the speed with which the step began, before this step's pedalling.
    const float b = Clamp01(step.v.x / JUMP_VELOCITY_Y);
    const float c = Clamp01(glm::dot(step.up, step.n));
    if (S != 0 && step.A >= AIR_TIME_THRESHOLD) step.v2.x *= AIR_LEAN_DRAG;

    if (S == 0 || step.grindContact) {
        step.data.mass.centerOfMass.x = 0;
        step.omega2 = omega * (MIN_ANGULAR_ON_AIR_DAMP - (MIN_ANGULAR_ON_AIR_DAMP - MAX_ANGULAR_ON_AIR_DAMP) *
                                                             Clamp01(std::abs(omega) / MAX_ANGULAR_VELOCITY));
        PitchAssist(step);
        return;
    }
    step.data.mass.centerOfMass.x = CENTER_OF_MASS_TILT_OFFSET_X * S;
    step.omega2 = (S > 0) == (omega > 0) && omega != 0 ? omega * MAX_ANGULAR_ON_AIR_DAMP : omega;
    if (s.lastJumpTime >= 1 && s.lastJumpTime <= 13) {
        step.omega2 += -ANGULAR_ACCELERATION * S * (S > 0 ? 3 : 1);
    } else if (s.airTime >= 1) {
        step.omega2 += -ANGULAR_ACCELERATION * S * Clamp01((float(s.airTime) - 5) / 14);
    } else if (s.frontAirTime == s.rearAirTime || (S < 0) == (s.rearAirTime < s.frontAirTime)) {
        if (b >= 0.7f) {
            const bool noseUp = s.frontAirTime > s.rearAirTime;
            const float k1 = noseUp ? -5.7f : -6.5f, k2 = noseUp ? 3.6f : 4.7f;
            step.omega2 = b * S * (c * k1 + k2);
        } else {
            PitchAssist(step);
        }
    } else {
        step.omega2 = -S * (MAX_ANGULAR_VELOCITY - 2.7f * c);
    }
}

void BmxPlayerSystem::PitchAssist(Step& step) const {
    const PlayerSystemState& s = step.s;
    if (s.lastJumpTime < 8) return;
    if (s.frontAirTime >= 7 && s.rearAirTime <= 2) {
        step.omega2 -= PITCH_ASSIST;
    } else if (s.rearAirTime >= 7 && s.frontAirTime <= 2) {
        step.omega2 += PITCH_ASSIST;
    }
}

void BmxPlayerSystem::JumpOnRelease(Step& step) const {
    PlayerSystemState& s = step.s;
    const bool released = step.A <= AIRBORNE_AFTER && s.wasJumpDown && !step.J && s.lastJumpTime >= JUMP_INTERVAL;
    if (!released || s.finished) {
        if (s.lastJumpTime == 5 && step.S == 0) step.omega2 += -JUMP_KICK_RETURN * s.jumpAngularForce;
        return;
    }
    playSingleShotSound("/SFX/os-BMX-jump");
    s.jumpStartedFromGrind = step.grindContact;
    s.lastJumpTime = 0;
    if (step.grindContact) step.v2 += step.d;
    const float k = step.S > 0 ? 0.75f : (step.S < 0 ? 1.25f : 1);
    step.v2.y += JUMP_VELOCITY_Y * k * (1 - Clamp01(step.v2.y * k / MAX_JUMP_VELOCITY_Y));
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

void BmxPlayerSystem::LandingDrag(Step& step) const {
    const PlayerSystemState& s = step.s;
    if (s.airTime < 1 || s.airTime > AIRBORNE_AFTER || s.lastJumpTime < 13) return;
    const float b = Clamp01(step.v.x / JUMP_VELOCITY_Y);
    step.v2.y -= 0.3f * b;
    step.v2.x -= 0.05f * b;
}

void BmxPlayerSystem::WriteVelocity(Step& step) const {
    step.oldPreviousVelocity = step.s.previousVelocity;
    step.data.velocity.linear = {step.v2.x, step.v2.y, step.vz};
    step.data.velocity.angular = {0, 0, std::clamp(step.omega2, -MAX_ANGULAR_VELOCITY, MAX_ANGULAR_VELOCITY)};
    step.s.previousVelocity = step.data.velocity.linear;
}

void BmxPlayerSystem::SwayPelvis(Step& step) const {
    PlayerSystemState& s = step.s;
    const float3 change = step.data.velocity.linear - step.oldPreviousVelocity;
    const float3 local = glm::inverse(step.data.transform.rotation) * float3(0, change.y, change.x);
    float3 o = s.m_pelvisOffset;
    o -= local * (local.y > 0 ? 0.1f : 0.0625f) * (1 - glm::length(o));
    const float length = glm::length(o);
    const float3 direction = glm::dot(o, o) <= SMALLEST_NORMAL ? engine::UP : o / length;
    o = 0.95f * std::min(length, 1.0f) * direction;
    s.m_pelvisOffset = o;
    const bool inTrick = s.m_bmxState == State::TRICK || s.m_bmxState == State::QUICKTRICK;
    setPelvisOffset(step.rig, 0.5f * o, inTrick ? 0.1f : (s.onGroundTime <= 44 ? 0.75f : 0.25f));
}

void BmxPlayerSystem::TurnRig(Step& step) const {
    const float wheelDegrees = glm::length(step.v2) * 4 * step.dt * RADIANS_TO_DEGREES;
    for (engine::SceneObject* wheel : {step.rig.wheel_back.Get(), step.rig.wheel_front.Get()}) {
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * engine::EulerDegrees({wheelDegrees, 0, 0}));
    }
    if (engine::SceneObject* follow = step.rig.follow_transform.Get()) {
        const float degrees = step.data.velocity.angular.z;
        follow->SetLocalRotation(follow->LocalRotation() * engine::EulerDegrees({degrees, 0, 0}));
    }
    engine::SceneObject* head = step.rig.head.Get();
    auto* field = head ? head->GetBehaviour<engine::SoftBoneForceField>() : nullptr;
    if (!field) return;
    const float f = step.v.x / -7;
    field->force.strength = std::clamp(f, -2.0f, -0.5f);
    field->force.timeCycle = std::clamp(f + 2, 0.25f, 2.0f);
    field->force.turbulence = float3(2, 2, 1) / field->force.timeCycle;
}

void BmxPlayerSystem::FindSpot(Step& step) const {
    PlayerSystemState& s = step.s;
    if (!step.grounded || s.trickPhase != TrickPhase::COMPLETED) return;
    engine::Entity spot;
    for (const TriggerData& trigger : step.data.Triggers()) {
        const engine::Entity parent = WheeledStages::ParentOf(step.entities, trigger.trigger);
        if (parent == engine::Entity() || step.entities.Has<GrindSpotData>(parent)) continue;
        if (step.entities.Has<AirSpotData>(parent) || step.entities.Has<SpotData>(parent)) {
            spot = parent;
            break;
        }
    }
    if (spot == s.activeSpot) return;
    s.activeSpot = spot;
    step.run.SetActiveSpot(spot);
}

void BmxPlayerSystem::AdvanceTrick(Step& step) const {
    PlayerSystemState& s = step.s;
    s.trickTime += step.dt;
    if (s.trickPhase != TrickPhase::COMPLETED) {
        if (s.trickTime >= s.trickDuration.trick) {
            s.trickPhase = TrickPhase::COMPLETED;
            step.Animator().SetSpeed(1);
            PlayerExtensions::EnablePlayerColliders(step.player);
            step.run.CompleteTrick();
        } else if (s.trickPhase == TrickPhase::EXECUTING) {
            if (PlayerExtensions::ColliderCastVelocity(step.player)) step.castHit = true;
        } else if (s.trickTime >= TRICK_START_SECONDS) {
            s.trickPhase = TrickPhase::EXECUTING;
            PlayerExtensions::DisablePlayerColliders(step.player);
        }
        return;
    }
    const bool requested = (s.wasJumpDown && !step.J) || step.jumpStep || s.trickMore;
    if (!requested) return;
    if (s.trickTime < s.trickDuration.animation) {
        Log::Info("lol");
        return;
    }
    StartAirTrick(step);
}

void BmxPlayerSystem::StartAirTrick(Step& step) const {
    PlayerSystemState& s = step.s;
    const std::optional<BegunAirTrick> begun = BeginAirTrick(s, step.run, step.Animator());
    if (!begun) return;
    s.m_stateChanged = 0;
    s.m_bmxState = begun->start.trickState == AirTrickSource::SPOT ? State::TRICK : State::QUICKTRICK;
    const auto* airSpot = s.activeSpot != engine::Entity() ? step.entities.TryGet<AirSpotData>(s.activeSpot) : nullptr;
    const float speed = FitToAirTime(s, airSpot, begun->clip.Get()).value_or(1);
    step.Animator().SetSpeed(speed);
    step.Animator().SetTrigger("trick");
    step.run.RecordEvent(GhostKeys::ANIMATION_SPEED, speed);
    step.run.RecordEvent(GhostKeys::START_TRICK, std::string_view(begun->start.trick->animation));
}

void BmxPlayerSystem::AnimateGrind(Step& step) const {
    PlayerSystemState& s = step.s;
    if (s.airTime >= 1) {
        const Raycast ahead = PlayerExtensions::RayCastVelocityNormal(step.player);
        const float speed = glm::length(step.data.velocity.linear);
        step.railAhead = ahead.result && speed > 0 && ahead.HitDistance() / speed <= RAIL_AHEAD_STEPS * step.dt &&
                         step.entities.Has<GrindTag>(ahead.hit.entity);
        if (!step.railAhead) {
            const Raycast below = PlayerExtensions::RayCast(step.player, {}, {0, -RAIL_BELOW, 0});
            step.railBelow = below.result && step.entities.Has<GrindTag>(below.hit.entity);
        }
    }

    if (!s.grindAnimation && (step.railAhead || s.grind)) {
        const Ptr<Trick> trick = step.run.InitGrind();
        if (!trick) return;
        playSingleShotSound("/SFX/os-BMX-metal-hit");
        s.grindAnimation = true;
        if (const Ptr<engine::AnimationClip> clip = RiderSurroundings::Current().LoadClip(trick->animation)) {
            step.Animator().SetOverride("grind", clip);
        }
        s.m_stateChanged = 0;
        s.m_bmxState = State::GRIND;
        step.Animator().SetSpeed(1);
        step.Animator().ResetTrigger("trick");
        step.Animator().ResetTrigger("grind_out");
        step.Animator().SetTrigger("grind_in");
        step.run.RecordEvent(GhostKeys::ANIMATION_SPEED, 1.0f);
        step.run.RecordEvent(GhostKeys::START_GRIND, std::string_view(trick->animation));
    } else if (s.grindAnimation && !step.railBelow && s.lastGrindTime >= 4 && !s.grind && !step.railAhead) {
        s.grindAnimation = false;
        step.Animator().ResetTrigger("trick");
        step.Animator().ResetTrigger("grind_in");
        step.Animator().SetTrigger("grind_out");
        step.run.RecordEvent(GhostKeys::END_GRIND);
    }
}

void BmxPlayerSystem::ChooseGroundAnimation(Step& step) {
    const PlayerSystemState& s = step.s;
    if (!step.N || s.finished || step.grindContact || s.grindAnimation || s.trickPhase != TrickPhase::COMPLETED) return;
    const float speed = glm::length(float3(step.v2, step.vz));
    State target = State::GROUND_RIDE;
    float animationSpeed = 1;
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
    if (std::abs(step.Animator().Speed() - animationSpeed) > SPEED_EPSILON) {
        setAnimationSpeed(step.rig, animationSpeed);
        step.run.RecordEvent(GhostKeys::ANIMATION_SPEED, animationSpeed);
    }
}

void BmxPlayerSystem::BailOrLand(Step& step) const {
    PlayerSystemState& s = step.s;
    const auto counted = [&](engine::Entity ragdoll) {
        const auto* counter = step.entities.TryGet<SimpleTriggerCounter>(ragdoll);
        return counter && counter->value > 0;
    };
    const bool oneWheelDown =
        (s.frontAirTime >= 2 && s.rearAirTime == 0) || (s.rearAirTime >= 2 && s.frontAirTime == 0);
    const bool wrongWay = glm::dot(step.right, step.d) < 0 && oneWheelDown;
    const bool bail = step.railBackwards || step.castHit || step.failTrigger ||
                      counted(step.player.CharacterRagdollEntity()) ||
                      (s.trickPhase == TrickPhase::EXECUTING && counted(step.player.BmxRagdollEntity())) || wrongWay;
    if (!bail) {
        if (s.trickPhase != TrickPhase::STARTED && s.onGroundTime == 1) step.run.CompleteCombo();
        return;
    }
    s.failed = true;
    // A bail in the tutorial's slow motion would leave the game slowed down for good.
    if (const Ptr<WheeledTutorial> tutorial = Tutorial(step)) tutorial->EndOfRide(s);
    if (!s.finished) {
        step.run.Fail();
        s.runStateSoundNext = RunStateSound::Fail;
        changeSoundSpeed(step.player, SOUND_STEADY_SPEED);
        s.runStateChangedTicks = 0;
        updateSoundState(step.player, s);
        RiderSurroundings::Current().MuffleMusic();
    }
    step.player.EnableRagdoll();
}

void BmxPlayerSystem::Finish(Step& step) {
    PlayerSystemState& s = step.s;
    if (s.finished && (!s.waitForGroundContactBeforeFinishing || step.N || s.failed)) {
        step.run.Finish();
        const bool finishing = s.m_bmxState == State::FINISH_BRAKE || s.m_bmxState == State::FINISH_STEP ||
                               s.m_bmxState == State::FINISH_IDLE;
        if (!finishing) {
            if (const Ptr<WheeledTutorial> tutorial = Tutorial(step)) tutorial->EndOfRide(s);
            changeState(step, State::FINISH_BRAKE);
        }
    }
    if (!s.finished) s.wasJumpDown = step.J;
}

void BmxPlayerSystem::DriveRunSound(Step& step) const {
    PlayerSystemState& s = step.s;
    const BmxPlayer& player = step.player;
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
    if (step.s.m_bmxState == state) return;
    Log::Warning(fmt::format("state: {}", engine::EnumName(state)));
    step.s.m_bmxState = state;
    step.s.m_stateChanged = offsetStateChangedTicks;
    startAnimation(step, state, normalizedTime);
}

void BmxPlayerSystem::startAnimation(Step& step, State state, float normalizedTime) {
    engine::Animator& animator = step.Animator();
    animator.SetSpeed(1);
    const std::string_view name = AnimatorState(state);
    if (name.empty()) return;
    if (state == State::FINISH_IDLE && RiderSurroundings::Current().EarnsDrink(step.run.Score())) {
        animator.CrossFade(DRINK_ANIMATION, normalizedTime);
        Log::Warning("zelvane can analytics event sent");
        RiderSurroundings::Current().ReportDrink(std::string(DRINK_PLACEMENT));
        return;
    }
    animator.CrossFade(name, normalizedTime);
}

void BmxPlayerSystem::resetPelvis(const BmxRigReferences& rig) {
    rig.ResetPelvis();
    if (auto* links = GetWorld().FindSystem<Tolvex::GameObjectLinkSystem>()) links->Update();
}

void BmxPlayerSystem::startAnimation(const BmxRigReferences& rig, std::string_view state, float transitionDuration) {
    if (engine::Animator* animator = rig.animator.Get()) animator->CrossFade(state, transitionDuration);
}

void BmxPlayerSystem::setAnimationSpeed(const BmxRigReferences& rig, float speed) {
    if (engine::Animator* animator = rig.animator.Get()) animator->SetSpeed(speed);
}

void BmxPlayerSystem::setPelvisOffset(const BmxRigReferences& rig, float3 offset, float damp) {
    rig.SetPelvisOffset(offset, damp);
}

void BmxPlayerSystem::changeSoundSpeed(const BmxPlayer& player, float speed) {
    player.Sound().ChangeSpeed(speed);
}

void BmxPlayerSystem::changeSoundCutout(const BmxPlayer& player, float cutout) {
    player.Sound().ChangeCutout(cutout);
}

void BmxPlayerSystem::updateSoundState(const BmxPlayer& player, PlayerSystemState& state) {
    player.Sound().UpdateState(state, state.runStateSoundNext);
}

void BmxPlayerSystem::playSingleShotSound(const std::string& path) {
    RiderSurroundings::Current().PlaySound(path);
}

}  // namespace Scrimlands

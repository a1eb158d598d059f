#include "game/riders/skate/SkatePlayerSystem.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SoftBone.h"
#include "framework/app/Log.h"
#include "framework/app/camera/CameraTarget.h"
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
#include "game/riders/tutorial/RiderTutorial.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/RunScoring.h"

namespace Scrimlands {

namespace {

using Tolvex::CollisionData;

constexpr float RADIANS_TO_DEGREES = 57.29578f;
constexpr float SMALLEST_NORMAL = 1.17549435e-38f;
constexpr float SPEED_EPSILON = 1.1920929e-7f;

// Tuning of the step that has no name of its own elsewhere.
constexpr float ZOOM_FACTOR = 1.5f;
constexpr float ZOOM_ACCELERATION = 0.36f;
constexpr float RAIL_DRAG = 0.1f;
constexpr float BRAKE = 0.975f;
constexpr float AIR_LEAN_DRAG = 0.9875f;
constexpr float PITCH_ASSIST = 0.87f;
constexpr float PITCH_ASSIST_PUSH = 0.08f;
constexpr float LEAN_REFERENCE_SPEED = 2.8f;
constexpr float FLAT_GROUND = 0.91f;
constexpr float JUMP_KICK = 7;
constexpr float JUMP_KICK_RETURN = 0.6f;
constexpr float TRICK_START_SECONDS = 0.24f;
constexpr int AIRBORNE_AFTER = 11;
constexpr int LANDED_AFTER = 10;
constexpr int JUMP_INTERVAL = 21;
constexpr int FINISH_IDLE_AFTER = 60;
constexpr int GRAB_AFTER = 30;
constexpr float FINISH_STOP_SPEED = 0.5f;
constexpr float KICK_SPEED_LIMIT = 5;
constexpr float RAIL_AHEAD_STEPS = 20;
constexpr float RAIL_BELOW = 4;
constexpr float SOUND_STEADY_SPEED = 5;
constexpr float PELVIS_SPEED = 5;

constexpr std::string_view KICK_ANIMATION = "main.skate_rig_ride_kick";
constexpr std::string_view MANUAL_ANIMATION = "main.skate_rig_ride_manual";
constexpr std::string_view RIDE_ANIMATION = "main.ride";
constexpr std::string_view DRINK_ANIMATION = "main.skate_rig_run_finish_zvdrink";
constexpr std::string_view DRINK_PLACEMENT = "skate_rank_trials_run_end";

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

float2 XY(float3 v) {
    return {v.x, v.y};
}

/// The contacts of one end of the board: its wheel's and its deck's.
struct BoardEnd {
    std::vector<CollisionData> wheel;
    std::vector<CollisionData> deck;

    bool Touches() const { return !wheel.empty() || !deck.empty(); }
    /// The wheel's first contact, or the deck's when the wheel has none.
    const CollisionData& First() const { return wheel.empty() ? deck.front() : wheel.front(); }
};

}  // namespace

/// What one step works on and finds out, in the order of its stages.
struct SkatePlayerSystem::Step : WheeledStep {
    SkatePlayer& player;
    SkateRigReferences& rig;

    // The trucks' contacts.
    BoardEnd front;
    BoardEnd rear;
    bool skillReleased = false;
    float oldPreviousAngularVel = 0;

    engine::Animator& Animator() const { return *rig.animator; }
};

std::string_view SkatePlayerSystem::AnimatorState(State state) {
    switch (state) {
        case State::MENU: return "main.idle_menu";
        case State::GROUND_KICK: return KICK_ANIMATION;
        case State::GROUND_RIDE: return RIDE_ANIMATION;
        case State::GROUND_ZOOM: return "main.skate_rig_ride_zoom";
        case State::GROUND_MANUAL_BACK:
        case State::GROUND_MANUAL_FRONT: return MANUAL_ANIMATION;
        case State::FINISH_BRAKE: return "main.skate_rig_run_finish_brake";
        case State::FINISH_STEP: return "main.skate_rig_run_finish_step";
        case State::FINISH_IDLE: return "main.skate_rig_run_finish_idle";
        default: return {};
    }
}

std::string_view SkatePlayerSystem::GrabAnimation(int index) {
    return index >= 0 && index < int(GRABS.size()) ? GRABS[index] : std::string_view();
}

FtueTrigger SkatePlayerSystem::GetFtueTrigger(std::string_view id) {
    return RiderTutorial::GetFtueTrigger(id, RiderSurroundings::Current().SportLevel());
}

void SkatePlayerSystem::OnUpdatePlayer(PlayerSystemData& data) {
    engine::EntityManager& entities = Entities();
    const Ptr<RiderRun> run = RiderRun::Current();
    const Ptr<SkatePlayer>* player = entities.TryGet<Ptr<SkatePlayer>>(data.playerEntity);
    if (!run || !player || !*player || !(*player)->References().animator) return;
    BoostData* boost = entities.TryGetSingleton<BoostData>();

    Step step{{.entities = entities,
               .data = data,
               .s = data.state,
               .run = *run,
               .boost = boost ? *boost : m_noBoost,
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
    ReadContacts(step);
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

void SkatePlayerSystem::FeedCamera(Step& step) const {
    if (step.player.IsGhost()) return;
    auto* camera = step.entities.TryGetSingleton<Tolvex::CameraTarget>();
    if (!camera) return;
    float3 center = step.data.mass.centerOfMass;
    center.x = 0;
    const float4x4& toWorld = step.entities.Get<engine::LocalToWorld>(step.data.playerEntity).value;
    camera->m_currentTargetPosition = float3(toWorld * float4(center, 1));
    camera->m_physicsVelocity = step.data.velocity.linear;
    camera->m_physicsVelocityChange = step.data.velocity.linear - step.s.previousVelocity;
    camera->m_onAir = step.s.airTime > 15;
    camera->m_runFinished = step.s.finished;
}

void SkatePlayerSystem::StartOfRun(Step& step) {
    if (step.run.RunTicks() != 0) return;
    PlayerSystemState& s = step.s;
    s.m_pelvisOffset = s.m_pelvisRotation = s.m_handsLevelPos = s.m_handsLevelRot = {};
    changeState(step, State::GROUND_KICK);
    step.run.RecordEvent(GhostKeys::START_ANIMATION, KICK_ANIMATION);
}

void SkatePlayerSystem::ReadContacts(Step& step) const {
    PlayerSystemState& s = step.s;
    const SkatePlayer& player = step.player;
    if (const auto* contacts = step.entities.TryGetBuffer<CollisionData>(step.data.playerEntity)) {
        for (const CollisionData& contact : *contacts) {
            if (contact.collider == &player.FrontWheel()) step.front.wheel.push_back(contact);
            if (contact.collider == &player.RearWheel()) step.rear.wheel.push_back(contact);
            if (contact.collider == &player.FrontDeck()) step.front.deck.push_back(contact);
            if (contact.collider == &player.RearDeck()) step.rear.deck.push_back(contact);
            if (s.lastJumpTime >= 4 && step.entities.Has<GrindTag>(contact.entity)) step.grindContact = true;
        }
    }
    const bool frontDown = step.front.Touches(), rearDown = step.rear.Touches();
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
    step.N = step.A < AIR_TIME_THRESHOLD;
}

Ptr<WheeledTutorial> SkatePlayerSystem::Tutorial() const {
    return m_tutorial ? m_tutorial
                      : Tolvex::GetSingleton<WheeledTutorial>(const_cast<SkatePlayerSystem*>(this)->Entities());
}

void SkatePlayerSystem::RunTutorial(Step& step) {
    if (const Ptr<WheeledTutorial> tutorial = Tutorial()) step.limit = tutorial->Step(step.data, step.player);
}

void SkatePlayerSystem::ReadGrindAndManual(Step& step) const {
    PlayerSystemState& s = step.s;
    if (step.grindContact) {
        step.startGrind = !s.grind;
        s.lastGrindTime = 0;
        if (step.landed) playSingleShotSound("/SFX/os-Skate-hitRail");
    } else {
        step.endGrind = s.grind;
        if (step.landed) playSingleShotSound("/SFX/os-Skate-land");
        step.manualHolds = s.lastJumpTime >= 16 && !s.finished &&
                           ((s.frontAirTime >= 4 && s.rearAirTime < 4) || (s.frontAirTime < 4 && s.rearAirTime >= 4));
        if (step.manualHolds) step.startManual = !s.manual;
    }
    if (!step.manualHolds) step.endManual = s.manual;
    step.S = s.finished ? 0 : step.data.input.steering.x;
    if (std::isnan(step.S)) step.S = 0;
    step.zoom = step.S <= 0 && step.J ? ZOOM_FACTOR : 1;
}

void SkatePlayerSystem::MoveAlongGround(Step& step) {
    PlayerSystemState& s = step.s;
    const float2 v = step.v;
    if (step.A > AIRBORNE_AFTER) {
        s.onGroundTime = 0;
        step.d = step.right;
        step.n = step.up;
        step.v2 = v;
        return;
    }
    // On one end the ground's own slope leads; on both, the board's.
    const bool frontDown = step.front.Touches(), rearDown = step.rear.Touches();
    const BoardEnd* single = rearDown && !frontDown ? &step.rear : (frontDown && !rearDown ? &step.front : nullptr);
    if (single) {
        step.n = engine::NormalizeSafe(XY(single->First().normal), step.up);
        step.d = engine::NormalizeSafe(float2(step.n.y, -step.n.x), step.right);
    } else {
        step.n = step.up;
        step.d = step.right;
    }
    const auto ease = Pravix::EaseUtils::GetFunction(ACCELERATION_CURVE);

    if (s.finished) {
        step.v2 = BRAKE * v;
        if (step.v2.x < FINISH_STOP_SPEED && s.m_skateState == State::FINISH_BRAKE) {
            step.v2 *= 0.5f;
            changeState(step, State::FINISH_STEP);
        } else if (s.m_skateState == State::FINISH_IDLE) {
            step.v2 = {};
        } else if (s.m_skateState == State::FINISH_STEP) {
            step.v2 = {};
            if (s.m_stateChanged > FINISH_IDLE_AFTER) changeState(step, State::FINISH_IDLE);
        }
    } else if (step.grindContact) {
        // The rail drags the rider; a rider that rolls back on it bails.
        const float e = ease(Clamp01(v.x / MAX_GRIND_SPEED));
        step.v2 = v.x > 0 && v.y < 0.1f ? v - step.d * RAIL_DRAG * (1 - e) : v;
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

void SkatePlayerSystem::LeanAndPitch(Step& step) const {
    PlayerSystemState& s = step.s;
    const float S = step.S;
    const float omega = step.omega;
    const float b = Clamp01(step.v.x / LEAN_REFERENCE_SPEED);
    const float c = Clamp01(glm::dot(step.up, step.n));
    step.data.mass.centerOfMass.x = CENTER_OF_MASS_TILT_OFFSET_X;
    if (S != 0 && step.A >= AIR_TIME_THRESHOLD) step.v2.x *= AIR_LEAN_DRAG;

    if (S == 0 || step.grindContact) {
        step.omega2 = omega * (MIN_ANGULAR_ON_AIR_DAMP - (MIN_ANGULAR_ON_AIR_DAMP - MAX_ANGULAR_ON_AIR_DAMP) *
                                                             Clamp01(std::abs(omega) / MAX_ANGULAR_VELOCITY));
        // A board on one end alone is pushed back onto both.
        if (s.frontAirTime >= 7 && s.rearAirTime <= 2) {
            step.omega2 -= PITCH_ASSIST;
            step.v2 -= PITCH_ASSIST_PUSH * step.n;
        } else if (s.frontAirTime <= 2 && s.rearAirTime >= 7) {
            step.omega2 += PITCH_ASSIST;
            step.v2 -= PITCH_ASSIST_PUSH * step.n;
        }
        return;
    }
    step.omega2 = (S > 0) == (omega > 0) && omega != 0 ? omega * MAX_ANGULAR_ON_AIR_DAMP : omega;
    if (s.lastJumpTime >= 1 && s.lastJumpTime <= 13) {
        step.omega2 += -ANGULAR_ACCELERATION * S * (S > 0 ? 3 : 1);
    } else if (s.airTime >= 1) {
        // Whole steps: nothing before the fifteenth in the air.
        const int airFactor = std::clamp((s.airTime - 3) / 12, 0, 1);
        step.omega2 += -ANGULAR_ACCELERATION * S * float(airFactor);
    } else if (s.frontAirTime == s.rearAirTime || (S < 0) == (s.rearAirTime < s.frontAirTime)) {
        if (c > FLAT_GROUND) {
            step.omega2 = S * (5.4f * b * (c - FLAT_GROUND) / (FLAT_GROUND - 1) - 0.1f);
        } else {
            step.omega2 = b * S * 9 * (1 - c / FLAT_GROUND);
        }
    } else {
        step.omega2 = -S * (MAX_ANGULAR_VELOCITY - 2.7f * c);
    }
}

void SkatePlayerSystem::JumpOnRelease(Step& step) const {
    PlayerSystemState& s = step.s;
    step.skillReleased = s.wasJumpDown && !step.J;
    const bool released = step.A <= AIRBORNE_AFTER && step.skillReleased && s.lastJumpTime >= JUMP_INTERVAL;
    if (!released || s.finished) {
        if (s.lastJumpTime == 5 && step.S == 0) step.omega2 += -JUMP_KICK_RETURN * s.jumpAngularForce;
        return;
    }
    playSingleShotSound("/SFX/os-Skate-jump");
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

void SkatePlayerSystem::LandingDrag(Step& step) const {
    const PlayerSystemState& s = step.s;
    if (s.airTime < 1 || s.airTime > 8 || s.lastJumpTime < 10) return;
    step.v2.y -= 0.26f;
    step.v2.x -= 0.05f;
}

void SkatePlayerSystem::WriteVelocity(Step& step) const {
    PlayerSystemState& s = step.s;
    step.oldPreviousVelocity = s.previousVelocity;
    step.oldPreviousAngularVel = s.previousAngularVel;
    step.data.velocity.linear = {step.v2.x, step.v2.y, step.vz};
    step.data.velocity.angular = {0, 0, std::clamp(step.omega2, -MAX_ANGULAR_VELOCITY, MAX_ANGULAR_VELOCITY)};
    s.previousVelocity = step.data.velocity.linear;
    s.previousAngularVel = step.omega2;
}

void SkatePlayerSystem::SwayPelvis(Step& step) const {
    PlayerSystemState& s = step.s;
    if (step.v.x > PELVIS_SPEED && step.N) {
        const float dOmega = step.omega2 - step.oldPreviousAngularVel;
        const float dy = step.v2.y - step.oldPreviousVelocity.y;
        float q = 0;
        if (step.S > 0) {
            s.m_pelvisRotation = {-20, 0, 0};
            q = 0.5f;
        } else if (step.S < 0) {
            s.m_pelvisRotation = {20, 0, 0};
            q = -0.5f;
        } else {
            q = step.v2.x - step.oldPreviousVelocity.x;
        }
        if (step.skillReleased) s.m_pelvisOffset.y += 1;
        const float3 local = glm::inverse(step.data.transform.rotation) * float3(0, dy, q - 0.5f * dOmega);
        float3 o = s.m_pelvisOffset;
        o -= local * (local.y > 0 ? 0.1f : 0.0625f) * (1 - glm::length(o));
        const float length = glm::length(o);
        const float3 direction = glm::dot(o, o) <= SMALLEST_NORMAL ? engine::UP : o / length;
        s.m_pelvisOffset = std::min(length, 1.0f) * direction;
        s.m_pelvisRotation.x += 2 * dOmega;
    }
    s.m_pelvisOffset *= 0.95f;
    setPelvisOffset(step.rig, 0.5f * s.m_pelvisOffset, 0.25f);
    s.m_pelvisRotation *= 0.95f;
    setPelvisRotation(step.rig, s.m_pelvisRotation, 0.1f);
}

void SkatePlayerSystem::TurnRig(Step& step) const {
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

void SkatePlayerSystem::FindSpot(Step& step) const {
    PlayerSystemState& s = step.s;
    if (!step.grounded || s.trickPhase != TrickPhase::COMPLETED) return;
    engine::Entity spot;
    for (const TriggerData& trigger : step.data.Triggers()) {
        const engine::Entity parent = WheeledStages::ParentOf(step.entities, trigger.trigger);
        if (parent != engine::Entity() && step.entities.Has<AirSpotData>(parent)) {
            spot = parent;
            break;
        }
    }
    if (spot == s.activeSpot) return;
    s.activeSpot = spot;
    step.run.SetActiveSpot(spot);
}

void SkatePlayerSystem::AdvanceTrick(Step& step) const {
    PlayerSystemState& s = step.s;
    if (s.trickPhase != TrickPhase::COMPLETED) {
        s.trickTime += step.dt;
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
    if (step.skillReleased || step.jumpStep || s.trickMore) StartAirTrick(step);
}

void SkatePlayerSystem::StartAirTrick(Step& step) const {
    PlayerSystemState& s = step.s;
    const std::optional<BegunAirTrick> begun = BeginAirTrick(s, step.run, step.Animator());
    if (!begun) return;
    s.m_stateChanged = 0;
    s.m_skateState = begun->start.trickState == AirTrickSource::SPOT ? State::TRICK : State::QUICKTRICK;
    const auto* airSpot = s.activeSpot != engine::Entity() ? step.entities.TryGet<AirSpotData>(s.activeSpot) : nullptr;
    const float speed = FitToAirTime(s, airSpot, begun->clip.Get()).value_or(1);
    step.Animator().SetSpeed(speed);
    step.Animator().SetTrigger("trick");
    step.run.RecordEvent(GhostKeys::ANIMATION_SPEED, speed);
    step.run.RecordEvent(GhostKeys::START_TRICK, std::string_view(begun->start.trick->animation));
}

void SkatePlayerSystem::AnimateGrind(Step& step) const {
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
        Log::Error(trick->animation);
        s.grindAnimation = true;
        if (const Ptr<engine::AnimationClip> clip = RiderSurroundings::Current().LoadClip(trick->animation)) {
            step.Animator().SetOverride("grind", clip);
        }
        s.m_stateChanged = 0;
        s.m_skateState = State::GRIND;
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

void SkatePlayerSystem::ChooseGroundAnimation(Step& step) {
    PlayerSystemState& s = step.s;
    if (step.N && !s.finished && !step.grindContact && !s.grindAnimation && s.trickPhase == TrickPhase::COMPLETED) {
        const float speed = glm::length(float3(step.v2, step.vz));
        float animationSpeed = 1;
        if (step.S == 0 && speed < KICK_SPEED_LIMIT) {
            changeState(step, State::GROUND_KICK, 0.5f);
            animationSpeed = speed / 3;
        } else if (speed >= KICK_SPEED_LIMIT && step.J) {
            changeState(step, State::GROUND_ZOOM, 0.1f);
        } else if (step.S != 0) {
            const State manual = step.S > 0 ? State::GROUND_MANUAL_BACK : State::GROUND_MANUAL_FRONT;
            if (s.m_skateState != manual) {
                changeState(step, manual, 0.1f);
                step.run.RecordEvent(GhostKeys::START_ANIMATION, MANUAL_ANIMATION);
            }
        } else if (s.m_skateState != State::GROUND_RIDE) {
            const float fade =
                s.m_skateState == State::GROUND_KICK ? 0.5f : (s.m_skateState == State::TRICK ? 0.2f : 0.1f);
            changeState(step, State::GROUND_RIDE, fade);
            step.run.RecordEvent(GhostKeys::START_ANIMATION, RIDE_ANIMATION);
        }
        if (std::abs(step.Animator().Speed() - animationSpeed) > SPEED_EPSILON) {
            setAnimationSpeed(step.rig, animationSpeed);
            step.run.RecordEvent(GhostKeys::ANIMATION_SPEED, animationSpeed);
        }
    }
    if (!s.finished && !step.N && s.m_skateState == State::QUICKTRICK && step.S != 0 &&
        s.m_stateChanged >= GRAB_AFTER) {
        changeState(step, State::QUICKTRICK_GRAB, 0.1f);
    }
}

void SkatePlayerSystem::BailOrLand(Step& step) {
    PlayerSystemState& s = step.s;
    const auto counted = [&](engine::Entity ragdoll) {
        const auto* counter = step.entities.TryGet<SimpleTriggerCounter>(ragdoll);
        return counter && counter->value > 0;
    };
    const bool oneEndDown = (s.frontAirTime >= 1 && s.rearAirTime == 0) || (s.rearAirTime >= 1 && s.frontAirTime == 0);
    const bool wrongWay = glm::dot(step.right, step.d) < 0 && oneEndDown;
    const bool bail = step.railBackwards || step.castHit || step.failTrigger ||
                      counted(step.player.CharacterRagdollEntity()) ||
                      (s.trickPhase == TrickPhase::EXECUTING && counted(step.player.SkateRagdollEntity())) || wrongWay;
    if (!bail) {
        if (s.trickPhase != TrickPhase::STARTED && s.onGroundTime == 1) step.run.CompleteCombo();
        return;
    }
    s.failed = true;
    // A bail in a tutorial's slow motion would leave the game slowed down for good.
    if (const Ptr<WheeledTutorial> tutorial = Tutorial()) tutorial->EndOfRide(s);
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

void SkatePlayerSystem::Finish(Step& step) {
    PlayerSystemState& s = step.s;
    if (s.finished && (!s.waitForGroundContactBeforeFinishing || step.N || s.failed)) {
        const bool finishing = s.m_skateState == State::FINISH_BRAKE || s.m_skateState == State::FINISH_STEP ||
                               s.m_skateState == State::FINISH_IDLE;
        if (!finishing) {
            if (const Ptr<WheeledTutorial> tutorial = Tutorial()) tutorial->EndOfRide(s);
        }
        step.run.Finish();
        if (!finishing) changeState(step, State::FINISH_BRAKE);
    }
    if (!s.finished) s.wasJumpDown = step.J;
}

void SkatePlayerSystem::DriveRunSound(Step& step) const {
    PlayerSystemState& s = step.s;
    const SkatePlayer& player = step.player;
    if (s.m_skateState == State::FINISH_STEP || s.m_skateState == State::FINISH_IDLE) {
        s.runStateSoundNext = RunStateSound::Stopped;
        changeSoundCutout(player, 0);
    } else if (s.m_skateState == State::FINISH_BRAKE) {
        s.runStateSoundNext = RunStateSound::Stopping;
        changeSoundSpeed(player, SOUND_STEADY_SPEED);
    } else if (step.grindContact) {
        s.runStateSoundNext = RunStateSound::OnGrind;
        changeSoundCutout(player, 0);
        changeSoundSpeed(player, SOUND_STEADY_SPEED);
    } else {
        s.runStateSoundNext = step.N ? RunStateSound::OnGravel : RunStateSound::OnAir;
        changeSoundCutout(player, 0);
    }
    updateSoundState(player, s);
}

void SkatePlayerSystem::changeState(Step& step, State state, float fadeTime, int offsetStateChangedTicks) {
    if (step.s.m_skateState == state) return;
    Log::Warning(fmt::format("state: {}", engine::EnumName(state)));
    step.s.m_skateState = state;
    step.s.m_stateChanged = offsetStateChangedTicks;
    startAnimation(step, state, fadeTime);
}

void SkatePlayerSystem::startAnimation(Step& step, State state, float fadeTime) {
    engine::Animator& animator = step.Animator();
    animator.SetSpeed(1);
    if (state == State::QUICKTRICK_GRAB) {
        PlayerSystemState& s = step.s;
        const std::string_view grab = GrabAnimation(s.m_skateQuickTrickGrabIndex);
        animator.CrossFade(grab, fadeTime);
        step.run.RecordEvent(GhostKeys::START_ANIMATION, grab);
        s.m_skateQuickTrickGrabIndex = s.m_skateQuickTrickGrabIndex >= 5 ? 0 : s.m_skateQuickTrickGrabIndex + 1;
        return;
    }
    const std::string_view name = AnimatorState(state);
    if (name.empty()) return;
    if (state == State::FINISH_IDLE && RiderSurroundings::Current().EarnsDrink(step.run.Score())) {
        animator.CrossFade(DRINK_ANIMATION, fadeTime);
        Log::Warning("zelvane can analytics event sent");
        RiderSurroundings::Current().ReportDrink(std::string(DRINK_PLACEMENT));
        return;
    }
    animator.CrossFade(name, fadeTime);
}

void SkatePlayerSystem::resetPelvis(const SkateRigReferences& rig) {
    rig.ResetPelvis();
    if (auto* links = GetWorld().FindSystem<Tolvex::GameObjectLinkSystem>()) links->Update();
}

void SkatePlayerSystem::setAnimationSpeed(const SkateRigReferences& rig, float speed) {
    if (engine::Animator* animator = rig.animator.Get()) animator->SetSpeed(speed);
}

void SkatePlayerSystem::setPelvisOffset(const SkateRigReferences& rig, float3 offset, float damp) {
    rig.SetPelvisOffset(offset, damp);
}

void SkatePlayerSystem::setPelvisRotation(const SkateRigReferences& rig, float3 degrees, float damp) {
    rig.SetPelvisRotation(degrees, damp);
}

void SkatePlayerSystem::changeSoundSpeed(const SkatePlayer& player, float speed) {
    player.Sound().ChangeSpeed(speed);
}

void SkatePlayerSystem::changeSoundCutout(const SkatePlayer& player, float cutout) {
    player.Sound().ChangeCutout(cutout);
}

void SkatePlayerSystem::updateSoundState(const SkatePlayer& player, PlayerSystemState& state) {
    player.Sound().UpdateState(state, state.runStateSoundNext);
}

void SkatePlayerSystem::playSingleShotSound(const std::string& path) {
    RiderSurroundings::Current().PlaySound(path);
}

}  // namespace Scrimlands

/*
 * Takes the skater through one step, in which contacts and input become slope, speed and spin, and
 * then pose, animation, run events and sound. OnUpdatePlayer gathers the player's data in a Step
 * and hands it to RunStages, which calls the private stages back. The stages pass results on
 * through the Step, while PlayerSystemState carries counts, the rider state and the pelvis sway
 * into the next one. The order counts: ReadContacts fills the board's ends that MoveAlongGround
 * reads, and WriteVelocity saves the old spin that SwayPelvis needs.
 */
#include "game/riders/skate/SkatePlayerSystem.h"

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

namespace Scrimlands {

namespace {

using Tolvex::CollisionData;
using namespace WheeledStages;

// Tuning of the step that has no name of its own elsewhere.
constexpr float ZOOM_ACCELERATION = 0.36f;
constexpr float RAIL_DRAG = 0.1f;
// The change of spin in each step while one end of the board hangs in the air.
constexpr float PITCH_ASSIST = 0.87f;
constexpr float PITCH_ASSIST_PUSH = 0.08f;
// From this speed on a lean on the ground works at full strength; at 1.4 it has half of it.
constexpr float LEAN_REFERENCE_SPEED = 2.8f;
// Compared with the dot product of step.up and step.n. For unit vectors 0.91 is an angle of about
// 24 degrees, the tilt at which a manual balances.
constexpr float FLAT_GROUND = 0.91f;
constexpr int GRAB_AFTER = 30;
// Below this speed an upright skater pushes; from it on, he rides or zooms.
constexpr float KICK_SPEED_LIMIT = 5;
constexpr float RAIL_AHEAD_STEPS = 20;
constexpr float PELVIS_SPEED = 5;

constexpr std::string_view KICK_ANIMATION = "main.skate_rig_ride_kick";
constexpr std::string_view MANUAL_ANIMATION = "main.skate_rig_ride_manual";
constexpr std::string_view RIDE_ANIMATION = "main.ride";
constexpr std::string_view DRINK_ANIMATION = "main.skate_rig_run_finish_zvdrink";
constexpr std::string_view DRINK_PLACEMENT = "skate_rank_trials_run_end";

/// Only air spots: a skater does no ground spot.
bool IsSpot(engine::EntityManager& entities, engine::Entity parent) {
    return entities.Has<AirSpotData>(parent);
}

constexpr WheeledTuning TUNING =
    TuningOf<SkatePlayerSystem>(ZOOM_ACCELERATION, RAIL_DRAG, "/SFX/os-Skate-jump", 1, IsSpot);

/// The contacts of one end of the board: its wheel's and its deck's.
struct BoardEnd {
    std::vector<CollisionData> wheel;
    std::vector<CollisionData> deck;

    // Must be true before First() is called, since front() of an empty vector is undefined.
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
    // The spin of the step before, saved by WriteVelocity before it stores the new one.
    float oldPreviousAngularVel = 0;
};

// An empty name tells startAnimation to leave the animator's state alone. Both manuals share one
// animation, so a recording does not tell them apart.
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

void SkatePlayerSystem::OnUpdatePlayer(PlayerSystemData& data) {
    engine::EntityManager& entities = Entities();
    const Ptr<RiderRun> run = RiderRun::Current();
    const Ptr<SkatePlayer>* player = entities.TryGet<Ptr<SkatePlayer>>(data.playerEntity);
    // The stages use the animator and the rig by reference, so a player that lacks either the
    // object or its animator is left out of the step altogether.
    if (!run || !player || !*player || !(*player)->References().animator) return;
    BoostData* boost = entities.TryGetSingleton<BoostData>();

    // The inner braces fill the WheeledStep base; the player and the rig after them are the
    // skater's own members.
    Step step{{.entities = entities,
               .data = data,
               .s = data.state,
               .run = *run,
               .boost = boost ? *boost : m_noBoost,
               .dt = DeltaTime(),
               .rider = **player},
              **player,
              (*player)->References()};
    ReadBody(step);
    RunStages(*this, step, TUNING);
}

void SkatePlayerSystem::FeedCamera(Step& step) const {
    if (step.player.IsGhost()) return;
    if (auto* camera = step.entities.TryGetSingleton<Tolvex::CameraTarget>()) WheeledStages::FeedCamera(step, *camera);
}

void SkatePlayerSystem::StartOfRun(Step& step) {
    if (step.run.RunTicks() != 0) return;
    PlayerSystemState& s = step.s;
    s.m_pelvisOffset = s.m_pelvisRotation = s.m_handsLevelPos = s.m_handsLevelRot = {};
    changeState(step, State::GROUND_KICK);
    // Recorded apart from changeState, which returns early if the rider is already kicking, so the
    // recording has its first animation either way.
    step.run.RecordEvent(GhostKeys::START_ANIMATION, KICK_ANIMATION);
}

void SkatePlayerSystem::ReadContacts(Step& step) const {
    const SkatePlayer& player = step.player;
    if (const auto* contacts = step.entities.TryGetBuffer<CollisionData>(step.data.playerEntity)) {
        for (const CollisionData& contact : *contacts) {
            // The collider's address tells which part of the board was hit. A contact of another
            // collider is not kept, but it can still count as a grind below.
            if (contact.collider == &player.FrontWheel()) step.front.wheel.push_back(contact);
            if (contact.collider == &player.RearWheel()) step.rear.wheel.push_back(contact);
            if (contact.collider == &player.FrontDeck()) step.front.deck.push_back(contact);
            if (contact.collider == &player.RearDeck()) step.rear.deck.push_back(contact);
            // A rail touched in the first counts after a jump is ignored, so that jumping off it
            // does not start the grind anew: 3 is too early, 4 counts.
            if (step.s.lastJumpTime >= 4 && step.entities.Has<GrindTag>(contact.entity)) step.grindContact = true;
        }
    }
    SettleContacts(step, step.front.Touches(), step.rear.Touches(), AIR_TIME_THRESHOLD);
    // A plain sum over all the kept contacts: two that point straight up give (0, 2), and none
    // gives zero.
    float2 normals{};
    for (const BoardEnd* end : {&step.front, &step.rear}) {
        for (const auto* part : {&end->wheel, &end->deck}) {
            for (const CollisionData& contact : *part) normals += XY(contact.normal);
        }
    }
    NoteGround(step, normals);
}

void SkatePlayerSystem::ReadGrindAndManual(Step& step) const {
    WheeledStages::ReadGrindAndManual(step, "/SFX/os-Skate-land", 4, 3);
    step.S = step.s.finished ? 0 : step.data.input.steering.x;
    // NaN is unequal to 0 yet neither above nor below it, so it would pass as a lean and spread
    // into the spin.
    if (std::isnan(step.S)) step.S = 0;
    step.zoom = step.S <= 0 && step.J ? ZOOM_FACTOR : 1;
}

void SkatePlayerSystem::MoveAlongGround(Step& step) {
    if (LeaveGround(step)) return;
    // On one end the ground's own slope leads; on both, the board's.
    const bool frontDown = step.front.Touches(), rearDown = step.rear.Touches();
    // Stays null when both ends touch or neither does. When it is set, its end has a contact, as
    // First() requires.
    const BoardEnd* single = rearDown && !frontDown ? &step.rear : (frontDown && !rearDown ? &step.front : nullptr);
    TakeSlope(step, single ? std::optional(XY(single->First().normal)) : std::nullopt);
    if (!step.s.finished) {
        Accelerate(step, TUNING);
    } else if (const std::optional<State> next = BrakeToFinish(step, step.s.m_skateState)) {
        changeState(step, *next);
    }
}

void SkatePlayerSystem::LeanAndPitch(Step& step) const {
    PlayerSystemState& s = step.s;
    const float S = step.S;
    const float omega = step.omega;
    // How much of the reference speed the rider has, from 0 to 1. It scales the balancing below,
    // so a slow board tips less readily.
    const float b = Clamp01(step.v.x / LEAN_REFERENCE_SPEED);
    const float c = Clamp01(glm::dot(step.up, step.n));
    step.data.mass.centerOfMass.x = CENTER_OF_MASS_TILT_OFFSET_X;
    if (S != 0 && step.A >= AIR_TIME_THRESHOLD) step.v2.x *= AIR_LEAN_DRAG;

    // Without a lean, or on a rail, the spin only dies down, apart from the push that levels a
    // board standing on one end.
    if (S == 0 || step.grindContact) {
        step.omega2 = DampSpin(omega, TUNING);
        // A board on one end alone is pushed back onto both.
        if (s.frontAirTime >= 7 && s.rearAirTime <= 2) {
            // Needs an end that has been up for at least 7 counts while the other was down within
            // the last 2, so a short bump does not set it off. The mirrored case adds the same
            // amount.
            step.omega2 -= PITCH_ASSIST;
            step.v2 -= PITCH_ASSIST_PUSH * step.n;
        } else if (s.frontAirTime <= 2 && s.rearAirTime >= 7) {
            step.omega2 += PITCH_ASSIST;
            step.v2 -= PITCH_ASSIST_PUSH * step.n;
        }
        return;
    }
    // A lean drives the spin towards the opposite sign, so a spin of the lean's own sign works
    // against it and is cut to 0.8 first.
    step.omega2 = (S > 0) == (omega > 0) && omega != 0 ? omega * MAX_ANGULAR_ON_AIR_DAMP : omega;
    if (s.lastJumpTime >= 1 && s.lastJumpTime <= 13) {
        // Shortly after a jump a positive lean turns three times as hard: S = 1 changes the spin
        // by -0.87, S = -1 by 0.29.
        step.omega2 += -ANGULAR_ACCELERATION * S * (S > 0 ? 3 : 1);
    } else if (s.airTime >= 1) {
        // Whole steps: nothing before the fifteenth in the air.
        const int airFactor = std::clamp((s.airTime - 3) / 12, 0, 1);
        step.omega2 += -ANGULAR_ACCELERATION * S * float(airFactor);
    } else if (s.frontAirTime == s.rearAirTime || (S < 0) == (s.rearAirTime < s.frontAirTime)) {
        // Balances a manual by setting the spin outright. With S = 1 and b = 1 a level board (c =
        // 1) gets -5.5, which shrinks to about -0.1 near c = 0.91. Past that the sign turns and
        // the board is brought back: c = 0.455 gives 4.5. The tilt therefore settles close to
        // FLAT_GROUND.
        if (c > FLAT_GROUND) {
            step.omega2 = S * (5.4f * b * (c - FLAT_GROUND) / (FLAT_GROUND - 1) - 0.1f);
        } else {
            step.omega2 = b * S * 9 * (1 - c / FLAT_GROUND);
        }
    } else {
        // The lean points away from the end that is up, so the board is swung over to the other
        // side: with S = 1 at -3 when level and at up to -5.7 when c is 0.
        step.omega2 = -S * (MAX_ANGULAR_VELOCITY - 2.7f * c);
    }
}

void SkatePlayerSystem::LandingDrag(Step& step) const {
    const PlayerSystemState& s = step.s;
    // Acts only in the first eight counts off the ground and not soon after a jump, as when the
    // board rolls over an edge. It is pulled down and slowed a little so that it finds the ground
    // again.
    if (s.airTime < 1 || s.airTime > 8 || s.lastJumpTime < 10) return;
    step.v2.y -= 0.26f;
    step.v2.x -= 0.05f;
}

void SkatePlayerSystem::WriteVelocity(Step& step) const {
    PlayerSystemState& s = step.s;
    // Has to come before the new spin is stored below, or SwayPelvis would see no change between
    // the two steps.
    step.oldPreviousAngularVel = s.previousAngularVel;
    WheeledStages::WriteVelocity(step, MAX_ANGULAR_VELOCITY);
    s.previousAngularVel = step.omega2;
}

void SkatePlayerSystem::SwayPelvis(Step& step) const {
    PlayerSystemState& s = step.s;
    if (step.v.x > PELVIS_SPEED && step.N) {
        const float dOmega = step.omega2 - step.oldPreviousAngularVel;
        const float dy = step.v2.y - step.oldPreviousVelocity.y;
        float q = 0;
        if (step.S > 0) {
            // Set and not added, so a held lean keeps the tilt near 20 degrees. Once the lean
            // ends, the factor 0.95 below halves it in about 14 steps.
            s.m_pelvisRotation = {-20, 0, 0};
            q = 0.5f;
        } else if (step.S < 0) {
            s.m_pelvisRotation = {20, 0, 0};
            q = -0.5f;
        } else {
            // Without a lean the body answers to the change of forward speed.
            q = step.v2.x - step.oldPreviousVelocity.x;
        }
        if (step.released) s.m_pelvisOffset.y += 1;
        // The push is worked out in world axes, and the inverse rotation turns it into the board's
        // own, in which the offset is kept.
        const float3 local = glm::inverse(step.data.transform.rotation) * float3(0, dy, q - 0.5f * dOmega);
        const PelvisPush push = PushPelvis(s.m_pelvisOffset, local);
        // Caps the length at 1, so that repeated jolts cannot carry the pelvis off the body: a
        // push of length 1.6 is cut to 1.
        s.m_pelvisOffset = std::min(push.length, 1.0f) * push.direction;
        s.m_pelvisRotation.x += 2 * dOmega;
    }
    // Runs at any speed, so the pelvis eases back to rest when the rider is slow or in the air.
    s.m_pelvisOffset *= 0.95f;
    setPelvisOffset(step.rig, 0.5f * s.m_pelvisOffset, 0.25f);
    s.m_pelvisRotation *= 0.95f;
    setPelvisRotation(step.rig, s.m_pelvisRotation, 0.1f);
}

void SkatePlayerSystem::TurnRig(Step& step) const {
    // A board has no wheels to turn.
    TurnFollowAndHead(step);
}

void SkatePlayerSystem::AdvanceTrick(Step& step) const {
    PlayerSystemState& s = step.s;
    if (s.trickPhase != TrickPhase::COMPLETED) {
        // The time moves on before the trick is advanced, so the trick is judged by the time at
        // this step's end. A new trick can start only once the last one is completed.
        s.trickTime += step.dt;
        AdvanceRunningTrick(step);
        return;
    }
    if (step.released || step.jumpStep || s.trickMore) StartAirTrick(step, s.m_skateState);
}

void SkatePlayerSystem::AnimateGrind(Step& step) const {
    WheeledStages::AnimateGrind(step, step.s.m_skateState, RAIL_AHEAD_STEPS,
                                [](const Trick& trick) { Log::Error(trick.animation); });
}

void SkatePlayerSystem::ChooseGroundAnimation(Step& step) {
    PlayerSystemState& s = step.s;
    if (step.N && !s.finished && !step.grindContact && !s.grindAnimation && s.trickPhase == TrickPhase::COMPLETED) {
        const float speed = glm::length(float3(step.v2, step.vz));
        float animationSpeed = 1;
        // The first case that fits wins. Without a lean a speed of 2 kicks and a speed of 6 rides,
        // or zooms if step.J is set. A lean gives a manual, unless the zoom came first.
        if (step.S == 0 && speed < KICK_SPEED_LIMIT) {
            changeState(step, State::GROUND_KICK, 0.5f);
            // The pushing keeps pace with the board: a speed of 3 plays it at 1, 4.5 at 1.5, and a
            // standing board freezes it.
            animationSpeed = speed / 3;
        } else if (speed >= KICK_SPEED_LIMIT && step.J) {
            changeState(step, State::GROUND_ZOOM, 0.1f);
        } else if (step.S != 0) {
            const State manual = step.S > 0 ? State::GROUND_MANUAL_BACK : State::GROUND_MANUAL_FRONT;
            // changeState ignores a repeated state by itself, but without this test the event
            // would be recorded in each step of the manual.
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
        // Has to follow changeState, since startAnimation puts the animator's speed back to 1.
        SetGroundAnimationSpeed(step, animationSpeed);
    }
    // changeState restarts m_stateChanged on entering the quick trick, so the grab comes only
    // after it has lasted 30 counts and the rider leans.
    if (!s.finished && !step.N && s.m_skateState == State::QUICKTRICK && step.S != 0 &&
        s.m_stateChanged >= GRAB_AFTER) {
        changeState(step, State::QUICKTRICK_GRAB, 0.1f);
    }
}

void SkatePlayerSystem::Finish(Step& step) {
    PlayerSystemState& s = step.s;
    // A finished ride may wait for the ground before it brakes, but a failed one does not wait.
    if (s.finished && (!s.waitForGroundContactBeforeFinishing || step.N || s.failed)) {
        // Taken before the state changes, so the tutorial is told and the braking begun only once,
        // while run.Finish() is called in every step from then on.
        const bool finishing = s.m_skateState == State::FINISH_BRAKE || s.m_skateState == State::FINISH_STEP ||
                               s.m_skateState == State::FINISH_IDLE;
        if (!finishing) {
            if (const Ptr<WheeledTutorial> tutorial = Tutorial(step.entities)) tutorial->EndOfRide(s);
        }
        step.run.Finish();
        if (!finishing) changeState(step, State::FINISH_BRAKE);
    }
    // Kept for the next step, and frozen once the ride is finished.
    if (!s.finished) s.wasJumpDown = step.J;
}

void SkatePlayerSystem::DriveRunSound(Step& step) const {
    PlayerSystemState& s = step.s;
    const SkatePlayer& player = step.player;
    // The finish states are tested first, so a rail touched while braking does not bring back the
    // grinding sound. Each branch only notes the wanted state, and the call at the end passes it
    // on.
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
    // The stages ask for the same state step after step. Without this the animation and the count
    // would start over each time.
    if (step.s.m_skateState == state) return;
    Log::Warning(fmt::format("state: {}", engine::EnumName(state)));
    step.s.m_skateState = state;
    // Set before the animation starts. A caller can pass an offset to begin the count later than
    // 0.
    step.s.m_stateChanged = offsetStateChangedTicks;
    startAnimation(step, state, fadeTime);
}

void SkatePlayerSystem::startAnimation(Step& step, State state, float fadeTime) {
    engine::Animator& animator = step.Animator();
    // Undoes the speed that the kick's animation may have left behind. It applies to states
    // without an animation too.
    animator.SetSpeed(1);
    if (state == State::QUICKTRICK_GRAB) {
        PlayerSystemState& s = step.s;
        const std::string_view grab = GrabAnimation(s.m_skateQuickTrickGrabIndex);
        animator.CrossFade(grab, fadeTime);
        step.run.RecordEvent(GhostKeys::START_ANIMATION, grab);
        // Moves on after the grab is chosen, so each one shows the next of the six: index 5 plays
        // the last and wraps to 0. The limit has to match the size of GRABS.
        s.m_skateQuickTrickGrabIndex = s.m_skateQuickTrickGrabIndex >= 5 ? 0 : s.m_skateQuickTrickGrabIndex + 1;
        return;
    }
    const std::string_view name = AnimatorState(state);
    if (name.empty()) return;
    // When the drink is shown, it takes the place of the idle animation, which would otherwise
    // fade over it.
    if (state == State::FINISH_IDLE && ShowDrink(animator, step.run, DRINK_ANIMATION, DRINK_PLACEMENT, fadeTime))
        return;
    animator.CrossFade(name, fadeTime);
}

void SkatePlayerSystem::setPelvisRotation(const SkateRigReferences& rig, float3 degrees, float damp) {
    rig.SetPelvisRotation(degrees, damp);
}

}  // namespace Scrimlands

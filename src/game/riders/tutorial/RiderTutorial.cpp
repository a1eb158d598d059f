/*
 * Turns the tutorial volumes that a rider overlaps into slow motion, prompts, lane changes and
 * speed limits. In each step, Step lets Recognise choose the active trigger, runs Hold or Release
 * while that one is unfinished, and then asks MoveLaneOrLimit for the result. All progress lives
 * in PlayerSystemState (the trigger, its finished flag, ftueTick and the hold fields), so the
 * tutorial object keeps nothing between steps. A finished trigger stays recorded as the active
 * one, which stops its volume from starting it again while the rider is still inside. The slow
 * motion acts on the whole game's clock, so EndOfRide has to undo it.
 */
#include "game/riders/tutorial/RiderTutorial.h"

#include "engine/Engine.h"
#include "engine/entities/SystemGroups.h"
#include "engine/entities/World.h"
#include "engine/time/Time.h"
#include "framework/app/Log.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/physics/PhysicsUtils.h"
#include "game/riders/PlayerSystem.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/players/WheeledPlayer.h"
#include "game/runs/level/SpotComponents.h"
#include "ui/core/animation/Ease.h"

namespace Scrimlands {

namespace {

constexpr std::string_view SPEED_IMAGE = "images/ftue_speed_bmx";
constexpr std::string_view JUMP_IMAGE = "images/ftue_jump_bmx";
/// A skater is shown a skater, not a bike.
constexpr std::string_view SKATE_SPEED_IMAGE = "images/ftue_speed_skate";
constexpr std::string_view SKATE_JUMP_IMAGE = "images/ftue_jump_skate";
/// The words under the hold's figure. A release volume's words would otherwise stay there for the next hold volume.
constexpr std::string_view HOLD_TEXT = "hold_down_for_speed";
constexpr float BULLET_TIME_STEP = 0.05f;
constexpr int LANE_TICKS = 60;
constexpr int GRIND_LANE_TICKS = 30;
constexpr int SPEED_TICKS = 120;

// Ties the id written on a volume to the behaviour it starts; GetFtueTrigger searches a table of
// these from front to back.
struct TriggerName {
    std::string_view id;
    FtueTrigger trigger;
};

/// The first runs teach the buttons.
constexpr std::array<TriggerName, 4> FIRST_LEVEL{{{"hold_action", FtueTrigger::HOLD_ACTION},
                                                  {"release_action", FtueTrigger::RELEASE_ACTION},
                                                  {"tilt_forward", FtueTrigger::TILT_FORWARD},
                                                  {"tilt_backward", FtueTrigger::TILT_BACKWARD}}};
/// Later ones move the rider between lanes and limit its speed.
constexpr std::array<TriggerName, 7> LATER_LEVELS{{{"z_offset_2", FtueTrigger::Z_OFFSET_2},
                                                   {"z_offset_0", FtueTrigger::Z_OFFSET_0},
                                                   {"speed_25", FtueTrigger::SPEED_25},
                                                   {"speed_2", FtueTrigger::SPEED_2},
                                                   {"speed_8", FtueTrigger::SPEED_8_MAX},
                                                   {"speed_14_min", FtueTrigger::SPEED_14_MIN},
                                                   {"z_offset_grind_1", FtueTrigger::Z_OFFSET_GRIND_1}}};

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

/// A sideways sway of the body while it changes lanes, between -0.25 and 0.25.
float Sway(float e) {
    return e < 0.25f ? e : (e < 0.75f ? 0.5f - e : e - 1);
}

// Rises from 0 to 0.5 at the middle of a lane change and falls back to 0, so the body is level
// again at both ends.
float Lift(float e) {
    return e < 0.5f ? e : 1 - e;
}

// Locks the z position and the rotations about x and y to the given values. Travel in the xy plane
// and rotation about z stay free, so the rider can still ride, jump and flip while it changes
// lanes.
void MoveLane(const WheeledPlayer& player, float z, quaternion rotation) {
    const engine::AxisSet lockLinear{false, false, true};
    const engine::AxisSet lockAngular{true, true, false};
    PhysicsUtils::SetLockOffsetZ(Ecs::Entities(), player.LimitsEntity(), z, rotation, lockLinear, lockAngular);
}

void ShowHint(std::string_view text, std::string_view actionImage = {}, std::string_view actionText = {}) {
    RiderTutorial::ShowPrompt({.visible = true,
                               .callsForAction = true,
                               .text = std::string(text),
                               .actionImage = std::string(actionImage),
                               .actionText = std::string(actionText)});
}

void HideHint() {
    RiderTutorial::ShowPrompt({.visible = false, .callsForAction = false});
}

// Leaves the time scale alone, unlike the ending in Release; Hold sets it once more after this
// call, in the same step.
void Finish(PlayerSystemState& s) {
    s.activeFtueTriggerFinished = true;
    Log::Info("HOLD FINISHED");
    HideHint();
}

}  // namespace

// Stored under the base type WheeledTutorial, so a lookup has to ask for that type and not for
// RiderTutorial.
void RiderTutorial::Install(engine::EntityManager& entities) {
    Tolvex::SetSingleton<WheeledTutorial>(entities, New<RiderTutorial>());
}

FtueTrigger RiderTutorial::GetFtueTrigger(std::string_view id, int sportLevel) {
    // Generic because the two tables are arrays of different lengths and therefore of different
    // types.
    const auto find = [&](const auto& names) {
        for (const TriggerName& name : names) {
            if (name.id == id) return name.trigger;
        }
        return FtueTrigger::NONE;
    };
    return sportLevel == 1 ? find(FIRST_LEVEL) : find(LATER_LEVELS);
}

void RiderTutorial::Recognise(PlayerSystemData& data, bool firstOnly) {
    PlayerSystemState& s = data.state;
    // A lane change, speed trigger or release in progress must run to its end before another
    // volume counts. A hold can be interrupted at any step, but only by a release.
    const bool open = s.activeFtueTrigger == FtueTrigger::NONE || s.activeFtueTrigger == FtueTrigger::HOLD_ACTION ||
                      s.activeFtueTriggerFinished;
    if (!open) return;
    engine::EntityManager& entities = Ecs::Entities();
    const int level = RiderSurroundings::Current().SportLevel();
    for (const TriggerData& trigger : data.Triggers()) {
        // The overlap reports the trigger's own entity, while the tutorial data sits on its
        // parent. Overlaps without such a parent are passed over and don't count as the first one
        // for firstOnly.
        const auto* parent = entities.TryGet<engine::Parent>(trigger.trigger);
        const auto* volume = parent ? entities.TryGet<FtueTriggerData>(parent->value) : nullptr;
        if (!volume) continue;
        const FtueTrigger found = GetFtueTrigger(volume->id, level);
        // Only a release volume takes over from a hold.
        const bool considered = s.activeFtueTrigger != FtueTrigger::HOLD_ACTION || found == FtueTrigger::RELEASE_ACTION;
        // An id that the level's table lacks gives NONE, which also differs from a finished
        // trigger and so clears it. After that, the earlier volume can start its trigger again.
        if (considered && found != s.activeFtueTrigger) {
            s.activeFtueTrigger = found;
            s.activeFtueTriggerFinished = false;
            s.ftueTick = 0;
            // 1 is the slow end of the bullet time, so a new hold starts at a twentieth of normal
            // speed.
            s.m_ftue_bullet_time_value = 1;
            return;
        }
        if (firstOnly) return;
    }
}

void RiderTutorial::Hold(PlayerSystemData& data, std::string_view actionImage) {
    PlayerSystemState& s = data.state;
    if (data.input.jump) {
        // The first step's speed hint covers the words for a button already held: the next step says to keep holding.
        if (!s.m_ftue_hold_active || s.ftueTick == 1) {
            Log::Info("OFF");
            s.m_ftue_hold_active = true;
            ShowPrompt({.visible = true, .callsForAction = false, .text = "tutorial_keep_holding_action_down"});
        }
        // The count goes up only in held steps, and a let-go doesn't reset it, so several shorter
        // holds add up to PATIENCE.
        if (s.m_ftue_hold_ticks >= PATIENCE) {
            Finish(s);
        } else {
            Log::Info(std::to_string(s.m_ftue_hold_ticks));
        }
        s.m_ftue_hold_ticks += 1;
    } else if (s.wasJumpDown) {
        // The release only answers the prompt: it neither jumps nor starts a trick.
        s.wasJumpDown = false;
        if (s.m_ftue_hold_active) {
            Log::Info("ON");
            s.m_ftue_hold_active = false;
            ShowHint("tutorial_hold_action_down", actionImage, HOLD_TEXT);
        }
    }
    // Holding moves b towards 0 and letting go moves it back towards 1, which takes 20 steps from
    // end to end. The cube makes the speed recover slowly at first: b = 1 gives 1/20 of normal
    // speed, b = 0.5 gives 1/3.375 or about 0.3, and b = 0 gives full speed.
    const float b = Clamp01(s.m_ftue_bullet_time_value + (s.m_ftue_hold_active ? -BULLET_TIME_STEP : BULLET_TIME_STEP));
    s.m_ftue_bullet_time_value = b;
    SetTimeScale(1 / (19 * b * b * b + 1));
    if (s.ftueTick == 0) ShowHint("tutorial_hold_action_down", actionImage, HOLD_TEXT);
}

void RiderTutorial::Release(PlayerSystemData& data, float slowStep, std::string_view actionImage) {
    PlayerSystemState& s = data.state;
    const bool held = data.input.jump;
    // Tested before the setup below, so a let-go in the very first step ends the trigger with no
    // slowdown or prompt. wasJumpDown stays set here, whereas Hold clears it, so this let-go can
    // still count as the rider's jump.
    if ((!held && s.wasJumpDown) || s.ftueTick >= PATIENCE) {
        s.activeFtueTriggerFinished = true;
        Log::Info("HOLD FINISHED");
        SetTimeScale(1);
        HideHint();
        return;
    }
    // Slows the game once, at the start, replacing whatever speed an interrupted hold had reached.
    // The clock gets SLOW_MOTION while the fixed step comes from the caller; Step passes 0.05 /
    // 60, which is 1/1200 of a second.
    if (s.ftueTick == 0) {
        engine::Time& time = engine::Engine::Current().Time();
        time.SetFixedDeltaTime(slowStep);
        time.SetTimeScale(SLOW_MOTION);
        if (auto* group = Ecs::World().FindSystem<engine::FixedStepSimulationSystemGroup>()) {
            if (engine::RateManager* rate = group->GetRateManager()) rate->SetTimestep(time.FixedDeltaTime());
        }
    }
    // The prompt asks for a let-go only while the button is held: one let go before the volume is asked to hold it
    // first, so that no prompt waits for a let-go that has already happened.
    if (s.ftueTick == 0 || held != s.m_ftue_hold_active) {
        s.m_ftue_hold_active = held;
        if (held) {
            ShowHint("tutorial_release_action", actionImage, "release_to_jump");
        } else {
            ShowHint("tutorial_hold_action_down", actionImage, HOLD_TEXT);
        }
    }
}

void RiderTutorial::SetTimeScale(float scale) {
    engine::Time& time = engine::Engine::Current().Time();
    // The step shrinks with the clock, so a slowed game still simulates about 60 steps per real
    // second and moves smoothly. The simulation group keeps a timestep of its own and is given the
    // new value read back from the clock, so the clock must be set first.
    time.SetFixedDeltaTime(scale * NORMAL_STEP);
    time.SetTimeScale(scale);
    if (auto* group = Ecs::World().FindSystem<engine::FixedStepSimulationSystemGroup>()) {
        if (engine::RateManager* rate = group->GetRateManager()) rate->SetTimestep(time.FixedDeltaTime());
    }
}

void RiderTutorial::ShowPrompt(const TutorialPrompt& prompt) {
    RiderSurroundings::Current().ShowPrompt(prompt);
}

TutorialSpeedLimit RiderTutorial::Step(PlayerSystemData& data, WheeledPlayer& player) {
    PlayerSystemState& s = data.state;
    // Comes first so that a volume entered in this step already acts in it.
    Recognise(data, false);
    const bool running = !s.activeFtueTriggerFinished;
    if (running && !RiderSurroundings::Current().IsTutorialDisabled()) {
        const bool skate = player.Sport() == Sport::SKATE;
        if (s.activeFtueTrigger == FtueTrigger::HOLD_ACTION) Hold(data, skate ? SKATE_SPEED_IMAGE : SPEED_IMAGE);
        if (s.activeFtueTrigger == FtueTrigger::RELEASE_ACTION)
            Release(data, SLOW_MOTION * NORMAL_STEP, skate ? SKATE_JUMP_IMAGE : JUMP_IMAGE);
    }
    // The finished flag is read again because Hold or Release may have just set it.
    if (s.activeFtueTrigger == FtueTrigger::NONE || s.activeFtueTriggerFinished) return {};
    return MoveLaneOrLimit(data, player);
}

TutorialSpeedLimit RiderTutorial::MoveLaneOrLimit(PlayerSystemData& data, WheeledPlayer& player) {
    PlayerSystemState& s = data.state;
    const float z0 = player.StartPos().z;
    // The board changes lanes in half the bike's time.
    const int advance = player.Sport() == Sport::SKATE ? 1 : 0;
    // Moves from the starting line z0 to the target as e goes from 0 to 1, leaning the body on the
    // way. At e = 0.5 the rider is halfway across, the sway is 0 and the lift is at its peak of
    // 0.5, halved to a turn of -0.25.
    const auto sway = [&](float target, float e) {
        MoveLane(player, z0 + (target - z0) * e, engine::Euler({Sway(e), -Lift(e) / 2, 0}));
    };
    switch (s.activeFtueTrigger) {
        case FtueTrigger::Z_OFFSET_2: {
            // The target is fixed in the first step and kept in ftueOffset as an absolute z. It
            // outlives this trigger, because Z_OFFSET_0 starts its way back from there.
            if (s.ftueTick == 0) s.ftueOffset = z0 - 2;
            const float e =
                Pravix::EaseUtils::GetFunction(Pravix::Ease::IN_OUT_SINE)(Clamp01(float(s.ftueTick) / LANE_TICKS));
            if (s.ftueTick >= LANE_TICKS) {
                // Ends exactly on the target with no lean left over.
                MoveLane(player, s.ftueOffset, {});
                s.activeFtueTriggerFinished = true;
            } else {
                sway(s.ftueOffset, e);
                s.ftueTick += advance;
            }
            return {};
        }
        // Returns from the z that an earlier lane change left in ftueOffset to the starting line,
        // so one of those has to have run before. There is no sway, and e is 1 in the last step,
        // which puts the rider exactly on z0.
        case FtueTrigger::Z_OFFSET_0: {
            const float e =
                Pravix::EaseUtils::GetFunction(Pravix::Ease::IN_OUT_SINE)(Clamp01(float(s.ftueTick) / LANE_TICKS));
            MoveLane(player, s.ftueOffset + (z0 - s.ftueOffset) * e, {});
            if (s.ftueTick >= LANE_TICKS) {
                s.activeFtueTriggerFinished = true;
                s.ftueOffset = 0;
            } else {
                s.ftueTick += 1;
            }
            return {};
        }
        case FtueTrigger::Z_OFFSET_GRIND_1: {
            if (s.ftueTick == 0) s.ftueOffset = z0 + 1;
            // OUT_SINE starts fast and slows down at the end: at tick 15 of 30, e is already about
            // 0.71.
            const float e =
                Pravix::EaseUtils::GetFunction(Pravix::Ease::OUT_SINE)(Clamp01(float(s.ftueTick) / GRIND_LANE_TICKS));
            if (s.ftueTick >= GRIND_LANE_TICKS) {
                MoveLane(player, s.ftueOffset, {});
                s.activeFtueTriggerFinished = true;
            } else {
                sway(s.ftueOffset, e);
                s.ftueTick += 1;
            }
            return {};
        }
        case FtueTrigger::SPEED_25:
        case FtueTrigger::SPEED_2:
        case FtueTrigger::SPEED_8_MAX:
        case FtueTrigger::SPEED_14_MIN: {
            // The step that sets the flag still returns its limit; the limit is dropped from the
            // next step on.
            if (s.ftueTick >= SPEED_TICKS) s.activeFtueTriggerFinished = true;
            s.ftueTick += 1;
            // SPEED_8_MAX yields 10, and it is the only one of the four that sets limited. The
            // final 14 belongs to SPEED_14_MIN.
            const float limit = s.activeFtueTrigger == FtueTrigger::SPEED_25
                                    ? 25
                                    : (s.activeFtueTrigger == FtueTrigger::SPEED_2
                                           ? 2
                                           : (s.activeFtueTrigger == FtueTrigger::SPEED_8_MAX ? 10 : 14));
            return {.speed = limit, .limited = s.activeFtueTrigger == FtueTrigger::SPEED_8_MAX};
        }
        // Hold, release and tilt triggers have no lane or speed of their own.
        default: return {};
    }
}

void RiderTutorial::EndOfRide(PlayerSystemState& state) {
    // Only these two change the game's speed, and a finished hold may leave it where its bullet time had got to.
    if (state.activeFtueTrigger != FtueTrigger::HOLD_ACTION && state.activeFtueTrigger != FtueTrigger::RELEASE_ACTION) {
        return;
    }
    // Must be set, or a later Step would run Hold or Release again and slow the game down once
    // more.
    state.activeFtueTriggerFinished = true;
    SetTimeScale(1);
    HideHint();
}

}  // namespace Scrimlands

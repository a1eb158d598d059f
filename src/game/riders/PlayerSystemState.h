#pragma once

#include "engine/entities/Entity.h"
#include "engine/serialization/EnumNames.h"
#include "game/runs/scoring/Trick.h"

namespace Scrimlands {

enum class TrickPhase {
    COMPLETED,
    /// The first moments, in which the rider may still touch the ground.
    STARTED,
    /// Touching anything is a bail.
    EXECUTING
};

/// What a tutorial volume asks of the rider.
enum class FtueTrigger {
    NONE,
    HOLD_ACTION,
    RELEASE_ACTION,
    TILT_FORWARD,
    TILT_BACKWARD,
    SPEED_25,
    SPEED_2,
    SPEED_8_MAX,
    SPEED_14_MIN,
    Z_OFFSET_2,
    Z_OFFSET_0,
    Z_OFFSET_GRIND_1
};

/// The values of the run sound's parameter "run_state".
enum class RunStateSound {
    None = -1,
    Stopped,
    Stopping,
    OnAir,
    OnGravel,
    OnTarmac,
    OnConcrete,
    OnRamp,
    OnGrind,
    OnSlide,
    OnVault,
    Fail
};

/// What a BMX or skate rider is shown doing. Manuals and air phases are told by the counters, not by this.
enum class WheeledState {
    NOT_SET,
    /// A trick from a spot's slot.
    TRICK,
    QUICKTRICK,
    QUICKTRICK_GRAB,
    MENU,
    GROUND_PEDAL,
    GROUND_KICK,
    GROUND_RIDE,
    GROUND_ZOOM,
    GROUND_MANUAL_BACK,
    GROUND_MANUAL_FRONT,
    GRIND,
    FINISH_BRAKE,
    FINISH_STEP,
    FINISH_IDLE
};
ENUM_NAMES(WheeledState, NOT_SET, TRICK, QUICKTRICK, QUICKTRICK_GRAB, MENU, GROUND_PEDAL, GROUND_KICK, GROUND_RIDE,
           GROUND_ZOOM, GROUND_MANUAL_BACK, GROUND_MANUAL_FRONT, GRIND, FINISH_BRAKE, FINISH_STEP, FINISH_IDLE)

enum class FreerunState {
    NOT_SET,
    RUN,
    SPRINT,
    ROLL,
    FALL,
    JUMP,
    /// Rolling up onto a deep obstacle.
    LEDGE,
    /// Crossing a thin one.
    VAULT,
    GRIND,
    /// From a stop onto a low ledge.
    CLIMB_LOW,
    /// A wall run.
    CLIMB_HIGH,
    SLIDE,
    /// In front of a wall.
    STOP,
    FINISHED,
    FINISH_BRAKE,
    FINISH_IDLE
};
ENUM_NAMES(FreerunState, NOT_SET, RUN, SPRINT, ROLL, FALL, JUMP, LEDGE, VAULT, GRIND, CLIMB_LOW, CLIMB_HIGH, SLIDE,
           STOP, FINISHED, FINISH_BRAKE, FINISH_IDLE)

/// All that a rider's system remembers from one step to the next. Integer times and ticks count steps.
struct PlayerSystemState {
    static constexpr int LONG_AGO = 1000;

    // The run
    bool waitForGroundContactBeforeFinishing = false;
    /// Past the finish line, on wheels.
    bool finished = false;
    /// Past the finish line, on foot.
    bool overFinishLine = false;
    bool failed = false;
    engine::Entity activeSpot;
    engine::Entity activeGrindSpot;

    // Ground, air and rails
    /// The action button in the previous step.
    bool wasJumpDown = false;
    /// Since the last take-off.
    int lastJumpTime = LONG_AGO;
    int airTime = 0;
    int onGroundTime = 0;
    bool grind = false;
    bool grindAnimation = false;
    /// Since the last contact with a rail.
    int lastGrindTime = 0;
    bool jumpStartedFromGrind = false;

    // The air trick
    TrickPhase trickPhase = TrickPhase::COMPLETED;
    TrickType trickType{};
    /// In seconds.
    float trickTime = 0;
    TrickDuration trickDuration{};
    /// The spot has a further slot, whose trick follows without a press.
    bool trickMore = false;

    // The tutorial
    FtueTrigger activeFtueTrigger = FtueTrigger::NONE;
    bool activeFtueTriggerFinished = false;
    int ftueTick = 0;
    /// The z to which a lane change leads.
    float ftueOffset = 0;
    bool m_ftue_hold_active = false;
    int m_ftue_hold_ticks = 0;
    /// From 0, full speed, to 1, the slowest.
    float m_ftue_bullet_time_value = 0;

    // The run sound
    RunStateSound runStateSound = RunStateSound::Stopped;
    RunStateSound runStateSoundNext = RunStateSound::Stopped;
    /// Until the state may be sent again.
    int runStateChangedTicks = 0;

    // BMX and skate
    WheeledState m_wheeledState = WheeledState::NOT_SET;
    /// Since `m_wheeledState` changed.
    int m_stateChanged = 0;
    int frontAirTime = 0;
    int rearAirTime = 0;
    bool manual = false;
    /// The kick of the pitch at the last take-off.
    float jumpAngularForce = 0;
    float2 lastUpVector;
    /// Radians turned in this air phase, positive backward.
    float flipRotation = 0;
    float3 previousVelocity;
    float previousAngularVel = 0;
    float3 m_pelvisOffset;
    /// In degrees.
    float3 m_pelvisRotation;
    int m_skateQuickTrickGrabIndex = 0;

    // Freerun
    FreerunState m_freerunState = FreerunState::NOT_SET;
    /// Counts down. While it is positive, a timed state holds.
    int stateTime = 0;
    /// A release of the action button waits to be used for a jump, a vault or a climb.
    bool actionPending = false;
    float lastTilt = 0;
    int leftButtonDownTime = 0;
    int rightButtonDownTime = 0;
    float3 lastGroundPosition{0, -1000, 0};
    float3 lastVelocity;
    /// Both multiply the running speed.
    float accMult = 0;
    float decMult = 0;
    /// The model's lean, in degrees.
    float tiltAngle = 0;
    bool preventFlip = false;
    /// 1 in a front flip, -1 in a back flip.
    int flipDirection = 0;
    /// In degrees, positive forward.
    float flipAngle = 0;
    /// Ramps from 0 to 1.
    float flipSpeed = 0;
    /// This turn of the flip has yet to be scored.
    bool flipScoring = false;
    float2 vaultStartPosition;
    /// The edge of the obstacle's top.
    float2 vaultContactPosition;
    /// x: how far before the edge the move begins. y: how far below it the body ends.
    float2 vaultAnimationOffset;
    /// Negative during the approach.
    int vaultAnimationTime = 0;
};

}  // namespace Scrimlands

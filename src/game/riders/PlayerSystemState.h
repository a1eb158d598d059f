#pragma once

#include "engine/entities/Entity.h"
#include "engine/entities/Transforms.h"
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
ENUM_NAMES(FtueTrigger, NONE, HOLD_ACTION, RELEASE_ACTION, TILT_FORWARD, TILT_BACKWARD, SPEED_25, SPEED_2, SPEED_8_MAX,
           SPEED_14_MIN, Z_OFFSET_2, Z_OFFSET_0, Z_OFFSET_GRIND_1)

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

enum class FreerunJumpState { None, Fall, Leap, JumpRollForward, JumpRollBackward };
enum class FreerunRunState { None, Run, Cartwheel };

// The states of each sport's state machine. Each sport's system defines its own enumerators; NOT_SET is 0 in all.
enum class BmxState : uint32_t;
enum class SkateState : uint32_t;
enum class FreerunState : uint32_t;

/// All that a rider's system remembers from one step to the next, one layout for every sport. Integer fields whose
/// names end in Time or Ticks count simulation steps. Each sport uses the fields it needs and leaves the rest alone.
struct PlayerSystemState {
    static constexpr int LONG_AGO = 1000;

    /// What every rider body starts with.
    static const PlayerSystemState Default;

    /// Finishing waits for a ground contact; the run sets it right after making the rider.
    bool waitForGroundContactBeforeFinishing = false;
    bool finished = false;
    /// Bailed. The frame stops driving the rider after the step that sets it.
    bool failed = false;
    engine::Entity activeSpot;
    engine::Entity activeGrindSpot;
    FtueTrigger activeFtueTrigger = FtueTrigger::NONE;
    bool activeFtueTriggerFinished = false;
    int ftueTick = 0;
    float ftueOffset = 0;
    bool trickPressed = false;
    int trickPressedTime = 0;
    /// Seconds into the current trick.
    float trickTime = 0;
    TrickPhase trickPhase = TrickPhase::COMPLETED;
    TrickType trickType{};
    TrickDuration trickDuration{};
    /// The spot has a further slot, whose trick follows without a press.
    bool trickMore = false;
    /// A wheeled rider's trick has played out and no landing has banked its combo yet.
    bool trickUnbanked = false;
    /// The action button in the previous step.
    bool wasJumpDown = false;
    float jumpAngularForce = 0;
    float2 jumpLinearForce;
    float2 lastContactUp;
    float2 lastUpVector;
    /// Radians turned in this air phase, positive backward.
    float flipRotation = 0;
    /// Radians turned in this air phase, positive backward, counting on through the flips that it scored.
    float flightTurn = 0;
    /// What the last flight had turned at its touchdown, for a bail in the steps after it.
    float landingTurn = 0;
    int lastJumpTime = LONG_AGO;
    /// Steps since a wheeled rider last leaned.
    int lastLeanTime = LONG_AGO;
    /// Steps after its jump that a wheeled rider's latest lean, or a runner's flip, began; 0 when held through the
    /// jump, or through a runner's step off an edge or a vault without one.
    int leanBeganAt = LONG_AGO;
    /// The tilt of the ground under a wheeled rider's wheels when they last touched, positive where it rises ahead.
    float groundTilt = 0;
    /// The tilt of the ground that a wheeled rider's flight took off from, as `groundTilt`.
    float takeOffTilt = 0;
    /// Whether that flight began with a jump, rather than by rolling off an edge.
    bool takeOffJumped = false;
    /// Steps since a wheeled rider touched down from a flight.
    int lastLandingTime = LONG_AGO;
    int lastClimbTime = LONG_AGO;
    int airTime = 0;
    int onGroundTime = 0;
    int frontAirTime = 0;
    int rearAirTime = 0;
    bool manual = false;
    int manualTime = 0;
    float armManualBalancerWeight = 0;
    float armAirBalancerWeight = 0;
    float legPositionWeight = 0;
    bool grind = false;
    bool grindAnimation = false;
    int grindTime = 0;
    int lastGrindTime = 0;
    bool jumpStartedFromGrind = false;
    float dampWeight = 0;
    float3 previousVelocity;
    float previousAngularVel = 0;
    engine::LocalTransform previousTransform{{}, quaternion(0, 0, 0, 0), 0};
    float headTarget = 0;
    float impactDown = 0;
    float impactBack = 0;
    float dampWeightBack = 0;
    float impactForward = 0;
    float dampWeightForward = 0;
    /// Steps since the state last changed.
    int m_stateChanged = 0;
    int stateTime = 0;
    float3 m_pelvisOffset;
    float3 m_pelvisRotation;
    float3 m_handsLevelPos;
    float3 m_handsLevelRot;
    float3 m_hairOffset;
    float3 m_hairOffsetRot;
    BmxState m_bmxState{};
    SkateState m_skateState{};
    int m_skateQuickTrickIndex = 0;
    int m_skateQuickTrickGrabIndex = 0;
    FreerunState m_freerunState{};
    bool actionPending = false;
    float m_targetAngle = 0;
    float m_targetAngleVel = 0;
    FreerunJumpState m_freerunJumpState = FreerunJumpState::None;
    FreerunRunState m_freerunRunState = FreerunRunState::None;
    float m_jumpStartHeight = 0;
    bool m_jumpHasRolled = false;
    int m_isFeetOnGroundTicks = 0;
    float3 m_currentAscensionDist;
    float3 m_currentAscensionCorner;
    bool m_currentAscensionStarted = false;
    bool m_currentAscensionEnded = false;
    float m_colliderSize = 0;
    bool m_jumpPressed = false;
    int m_colliderWait = 0;
    int m_direction = 0;
    float3 m_lastGroundContactNormal;
    int m_checkFailTicks = 0;
    float3 lastGroundPosition{0, -1000, 0};
    int leftButtonDownTime = 0;
    int rightButtonDownTime = 0;
    bool doJump = false;
    int flipDirection = 0;
    float2 vaultStartPosition;
    float2 vaultContactPosition;
    float2 vaultAnimationOffset;
    int vaultAnimationTime = 0;
    bool m_ftue_hold_active = false;
    float m_ftue_bullet_time_value = 0;
    int m_ftue_hold_ticks = 0;
    bool m_ftue_release_active = false;
    int m_ftue_release_ticks = 0;
    bool m_ftue_tilt_forward_active = false;
    bool m_ftue_tilt_backward_active = false;
    float m_ftue_tilt_start_angle = 0;
    float m_ftue_tilt_target_angle = 0;
    bool overFinishLine = false;
    float lastTilt = 0;
    float flipAngle = 0;
    float flipSpeed = 0;
    bool flipScoring = false;
    /// Whole turns that a runner's flip has come round since it began.
    int flipTurns = 0;
    float tiltAngle = 0;
    float3 lastVelocity;
    float accMult = 0;
    float decMult = 0;
    bool preventFlip = false;
    RunStateSound runStateSound = RunStateSound::Stopped;
    int runStateChangedTicks = 0;
    RunStateSound runStateSoundNext = RunStateSound::Stopped;
};

inline const PlayerSystemState PlayerSystemState::Default{};

}  // namespace Scrimlands

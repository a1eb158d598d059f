#pragma once

#include "game/riders/RiderPlayerSystem.h"
#include "game/riders/freerun/FreerunJump.h"
#include "game/riders/freerun/FreerunState.h"
#include "game/riders/players/FreerunPlayer.h"
#include "game/runs/scoring/BoostData.h"

namespace Scrimlands {

class RiderRun;

/// Drives the active freerunner in each fixed step, before physics: it probes the ground, the slope and the walls
/// ahead, runs, sprints, rolls, slides, jumps, vaults, climbs, flips and grinds, and tells the run about each of it.
class FreerunPlayerSystem final : public RiderPlayerSystem<FreerunPlayer> {
public:
    using State = FreerunState;

    /// Each component of the velocity stays within this.
    static constexpr float MAX_LINEAR_VELOCITY = FreerunJump::MAX_SPEED;
    /// One cell of the level's grid.
    static constexpr float FULL_VOXEL = 0.5555556f;
    static constexpr float HALF_VOXEL = 0.2777778f;
    static constexpr float RUN_ANIMATION_SPEED = 5;
    static constexpr float MAX_COLLIDER_COMPRESSION = 0.5833333f;
    static constexpr float JUMP_COLLIDER_COMPRESSION = FreerunJump::COLLIDER_COMPRESSION;
    static constexpr float COLLIDER_DECOMPRESSION_STEP = 0.08454106f;
    static constexpr float RUN_SPEED = 4.25f;
    /// The running speed's multiplier while the action button is held: a sprint, and the speed of a jump from it.
    static constexpr float SPRINT_MULTIPLIER = 1.33f;
    static constexpr float RUN_ACC = 0.15f;
    static constexpr float RUN_DEC = 0.25f;
    static constexpr float ROLL_SPEED = 3.4f;
    static constexpr float ROLL_ACC = 0.05f;
    static constexpr float ROLL_DEC = 0.02f;
    static constexpr float SLIDE_SPEED = 8.5f;
    static constexpr float SLIDE_ACC = 0.15f;
    static constexpr float SLIDE_DEC = 0.03f;
    static constexpr float VAULT_ACC = 0.5f;
    static constexpr float VAULT_DEC = 0.02f;
    /// Degrees per step at full flip speed.
    static constexpr float FRONTFLIP_SPEED = 8;
    static constexpr float BACKFLIP_SPEED = 5.5f;

    static constexpr std::string_view RUN_SOUND = "/SFX/RunParkour";
    static constexpr std::string_view RUN_SOUND_INSTANCE = "RunPARKOUR-0";

    /// The behaviour that a tutorial volume of this id asks for in the selected sport's level.
    static FtueTrigger GetFtueTrigger(std::string_view id);
    /// `point` turned about `pivot` by `degrees`, clockwise for a positive angle.
    static float2 rotateAroundZ(float2 point, float2 pivot, float degrees);
    /// `current` brought toward `target` by `acceleration` from below and by `deceleration` from above.
    static float calculateSpeed(float current, float acceleration, float deceleration, float target);
    /// The angle of a normal from straight up, in degrees, positive when it leans back.
    static float NormalAngle(float2 normal);

    Scrimlands::Sport PlayerType() const override { return Scrimlands::Sport::FREERUN; }
    void OnUpdatePlayer(PlayerSystemData& data) override;

    // Operations that the step does not use.
    static void changeState(PlayerSystemState& state, State newState) { state.m_freerunState = newState; }

private:
    struct Step;

    // The stages of a step, in their order.
    void FeedCamera(Step& step) const;
    void ReadTilt(Step& step) const;
    void ProbeGround(Step& step) const;
    void RunTutorial(Step& step) const;
    void ReadAction(Step& step) const;
    void ReadGrind(Step& step) const;
    void ProbeSlope(Step& step) const;
    void ScanLedge(Step& step) const;
    void ChooseLedgeMove(Step& step) const;
    void detectActiveSpot(Step& step) const;
    void Transition(Step& step) const;
    /// Takes off when the action button asks for it and a jump is allowed; true when the step's transition is done.
    bool Jump(Step& step) const;
    /// Starts the fall, and a flip that a held direction asks for, when the ground is left without a jump.
    void LeaveGround(Step& step) const;
    void Land(Step& step, bool ledgeNear, float speed) const;
    void KeepSlide(Step& step) const;
    void DecompressCollider(Step& step) const;
    void LookForRail(Step& step) const;
    void AdvanceTrick(Step& step) const;
    void StartSpotTrick(Step& step) const;
    void AdvanceGrind(Step& step) const;
    void Flip(Step& step) const;
    void Lean(Step& step) const;
    void Move(Step& step) const;
    void MoveRun(Step& step) const;
    void MoveVault(Step& step) const;
    void MoveLedge(Step& step) const;
    void RiseToContact(Step& step) const;
    void MoveClimbHigh(Step& step) const;
    void MoveClimbLow(Step& step) const;
    void StartClimb(Step& step) const;
    /// Banks the combo once the runner has landed, unless it bailed.
    void BankCombo(Step& step) const;
    void Bail(Step& step) const;
    void Finish(Step& step) const;
    void OffsetVisual(Step& step) const;
    void DriveRunSound(Step& step) const;
    void AdvanceCounters(Step& step) const;

    // Entering states, with their animations.
    static void changeAnimation(Step& step, std::string_view animationState, float transitionTime, bool record = true);
    void startRun(Step& step) const;
    void startFall(Step& step) const;
    void startSlide(Step& step) const;
    void startRoll(Step& step) const;
    void startClimbLow(Step& step) const;
    void startClimbHigh(Step& step) const;
    void startGrind(Step& step) const;
    void stop(Step& step, float3 ledge) const;
    void startFrontflip(Step& step) const;
    void startBackflip(Step& step) const;
    void endFrontflip(Step& step) const;
    void endBackflip(Step& step) const;
    void startFinishAnimation(Step& step, State finishState, float transitionTime) const;
    /// Sets up a vault, a roll onto a ledge or a climb, which starts its animation once it is near enough.
    void StartMove(Step& step, State state, float2 offset) const;
    /// Leaves a move's state; a move cut short must not leave the rider without colliders.
    void LeaveMove(Step& step) const;

    /// Stands in for the world's while it has none.
    mutable BoostData m_noBoost;
};

}  // namespace Scrimlands

#pragma once

#include "game/riders/WheeledPlayerSystem.h"
#include "game/riders/bmx/BmxState.h"
#include "game/riders/players/BmxPlayer.h"
#include "ui/core/animation/Ease.h"

namespace Scrimlands {

struct BoostData;

/// Drives the active BMX rider in each fixed step, before physics: pedalling, leaning, jumps, manuals, grinds, flips,
/// air tricks, spots, bails and the finish, and tells the run about each of them.
class BmxPlayerSystem final : public WheeledPlayerSystem<BmxPlayer> {
public:
    using State = BmxState;

    static constexpr float MAX_SPEED = 8;
    static constexpr float MAX_MANUAL_SPEED = 8;
    static constexpr float MAX_GRIND_SPEED = 8;
    /// Each component of the velocity near rails stays within this.
    static constexpr float MAX_LINEAR_VELOCITY = 12;
    static constexpr float BASE_ACCELERATION = 0.1f;
    static constexpr float MAX_SPEED_ACCELERATION = 0;
    static constexpr float MANUAL_BASE_ACCELERATION = 0.1f;
    static constexpr float MANUAL_MAX_SPEED_ACCELERATION = 0;
    static constexpr Pravix::Ease ACCELERATION_CURVE = Pravix::Ease::LINEAR;
    static constexpr float ANGULAR_ACCELERATION = 0.27f;
    static constexpr float MAX_ANGULAR_VELOCITY = 5.7f;
    static constexpr float MIN_ANGULAR_ON_AIR_DAMP = 0.96f;
    static constexpr float MAX_ANGULAR_ON_AIR_DAMP = 0.8f;
    static constexpr float MIN_JUMP_VELOCITY_X = 0;
    static constexpr float MAX_JUMP_VELOCITY_X = 0;
    static constexpr float MIN_JUMP_VELOCITY_Y = 2.8f;
    /// The vertical speed at which a jump adds nothing.
    static constexpr float MAX_JUMP_VELOCITY_Y = 13;
    static constexpr float JUMP_VELOCITY_Y = 3.2f;
    /// Steps without a wheel on the ground, after which the rider is airborne.
    static constexpr int AIR_TIME_THRESHOLD = 12;
    static constexpr float CENTER_OF_MASS_TILT_OFFSET_X = 0.22f;
    static constexpr float GRIND_BASE_ACCELERATION = 0.013f;
    static constexpr float GRIND_MAX_SPEED_ACCELERATION = 0;

    /// The instance of the run sound that a BMX rider plays.
    static constexpr std::string_view RUN_SOUND_INSTANCE = "RunBMX-0";

    /// The animator state of a rider state; empty for those that a trigger starts, or that have none.
    static std::string_view AnimatorState(State state);

    Scrimlands::Sport PlayerType() const override { return Scrimlands::Sport::BMX; }
    void OnUpdatePlayer(PlayerSystemData& data) override;

    // Helpers of the rig and the sound that the step does not use.

    static void Bend(const BmxRigReferences& rig, float bend) { rig.Bend(bend); }
    static void startAnimation(const BmxRigReferences& rig, std::string_view state, float transitionDuration);
    void OnComboCompleted() {}

protected:
    void OnCreate() override;

private:
    struct Step;
    template <class System, class SportStep>
    friend void WheeledStages::RunStages(System& system, SportStep& step, const WheeledTuning& tuning);

    // The stages of a step in which the sports differ, in their order.
    void FeedCamera(Step& step) const;
    void StartOfRun(Step& step);
    void ReadContacts(Step& step) const;
    void ReadGrindAndManual(Step& step) const;
    void MoveAlongGround(Step& step);
    void LeanAndPitch(Step& step) const;
    void PitchAssist(Step& step) const;
    void LandingDrag(Step& step) const;
    void WriteVelocity(Step& step) const;
    void SwayPelvis(Step& step) const;
    void TurnRig(Step& step) const;
    void AdvanceTrick(Step& step) const;
    void AnimateGrind(Step& step) const;
    void ChooseGroundAnimation(Step& step);
    void Finish(Step& step);
    void DriveRunSound(Step& step) const;

    // The rig and the run sound.
    void changeState(Step& step, State state, float normalizedTime = 0.1f, int offsetStateChangedTicks = 0);
    void startAnimation(Step& step, State state, float normalizedTime);
};

}  // namespace Scrimlands

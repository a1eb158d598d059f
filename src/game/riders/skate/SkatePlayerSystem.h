#pragma once

#include "game/riders/WheeledPlayerSystem.h"
#include "game/riders/players/SkatePlayer.h"
#include "game/riders/skate/SkateState.h"
#include "game/runs/scoring/BoostData.h"
#include "ui/core/animation/Ease.h"

namespace Scrimlands {

/// Drives the active skater in each fixed step, before physics: pushing, leaning, ollies, manuals on either end of the
/// board, grinds, grabs, flips, air tricks, spots, bails and the finish, and tells the run about each of them.
class SkatePlayerSystem final : public WheeledPlayerSystem<SkatePlayer> {
public:
    using State = SkateState;

    static constexpr float MAX_SPEED = 7;
    static constexpr float MAX_MANUAL_SPEED = 7;
    static constexpr float MAX_GRIND_SPEED = 8;
    /// Each component of the velocity near rails stays within this.
    static constexpr float MAX_LINEAR_VELOCITY = 12;
    static constexpr float BASE_ACCELERATION = 0.12f;
    static constexpr float MAX_SPEED_ACCELERATION = 0;
    static constexpr float MANUAL_BASE_ACCELERATION = 0.1f;
    static constexpr float MANUAL_MAX_SPEED_ACCELERATION = 0;
    static constexpr Pravix::Ease ACCELERATION_CURVE = Pravix::Ease::OUT_SINE;
    static constexpr float ANGULAR_ACCELERATION = 0.29f;
    static constexpr float MAX_ANGULAR_VELOCITY = 5.7f;
    static constexpr float MIN_ANGULAR_ON_AIR_DAMP = 0.96f;
    static constexpr float MAX_ANGULAR_ON_AIR_DAMP = 0.8f;
    static constexpr float MIN_JUMP_VELOCITY_X = 0;
    static constexpr float MAX_JUMP_VELOCITY_X = 0;
    static constexpr float MIN_JUMP_VELOCITY_Y = 2.6f;
    /// The vertical speed at which an ollie adds nothing.
    static constexpr float MAX_JUMP_VELOCITY_Y = 10;
    static constexpr float JUMP_VELOCITY_Y = 3;
    /// Steps without a wheel on the ground, after which the rider is airborne.
    static constexpr int AIR_TIME_THRESHOLD = 12;
    static constexpr float CENTER_OF_MASS_TILT_OFFSET_X = 0;
    static constexpr float GRIND_BASE_ACCELERATION = 0.013f;
    static constexpr float GRIND_MAX_SPEED_ACCELERATION = 0;

    static constexpr std::string_view RUN_SOUND_INSTANCE = "RunSKATE-0";
    /// The grabs that a leaning quick trick shows, one after the other.
    static constexpr std::array<std::string_view, 6> GRABS{"main.skate_rig_grab_nose", "main.skate_rig_grab_tail",
                                                           "main.skate_rig_grab_indy", "main.skate_rig_grab_melon",
                                                           "main.skate_rig_grab_mute", "main.skate_rig_grab_stalefish"};

    /// The animator state of a rider state; empty for those that a trigger starts, or that have none.
    static std::string_view AnimatorState(State state);
    /// The grab of the cycle at `index`; empty outside it.
    static std::string_view GrabAnimation(int index);

    Scrimlands::Sport PlayerType() const override { return Scrimlands::Sport::SKATE; }
    void OnUpdatePlayer(PlayerSystemData& data) override;

    // Helpers of the rig and the sound that the step does not use.

    /// Curls the spine from the neck to the waist, by this much at each joint, forward and to the side.
    static void bend(const SkateRigReferences& rig, float degrees) { rig.Bend(degrees); }
    static void setHandsLevel(const SkateRigReferences& rig, float3 position, float3 degrees, float damp) {
        rig.SetHandsLevel(position, degrees, damp);
    }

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
    void changeState(Step& step, State state, float fadeTime = 0.1f, int offsetStateChangedTicks = 0);
    void startAnimation(Step& step, State state, float fadeTime);
    static void setPelvisRotation(const SkateRigReferences& rig, float3 degrees, float damp);

    /// Stands in for the world's while it has none.
    BoostData m_noBoost;
};

}  // namespace Scrimlands

#pragma once

#include "game/riders/PlayerSystem.h"
#include "game/riders/players/WheeledPlayer.h"

namespace Scrimlands {

class WheeledTutorial;

/// The part of the BMX and skate systems that is the same for a bike and a board: the helpers of the rig and the run
/// sound, and where the tutorial step comes from.
template <class Player>
class WheeledPlayerSystem : public SportPlayerSystem<Player> {
public:
    /// Centres the pelvis, and has the ragdolls follow it at once.
    void resetPelvis(const WheeledRigReferences& rig);
    static void changeSoundState(PlayerSystemState& state, RunStateSound value) { state.runStateSoundNext = value; }

    /// The tutorial triggers' step, in place of the `WheeledTutorial` singleton of the world. Without either, the
    /// triggers do nothing.
    void SetTutorial(Ptr<WheeledTutorial> tutorial) { m_tutorial = std::move(tutorial); }

protected:
    /// The one set, else the world's.
    Ptr<WheeledTutorial> Tutorial(engine::EntityManager& entities) const;

    static void setAnimationSpeed(const WheeledRigReferences& rig, float speed);
    static void setPelvisOffset(const WheeledRigReferences& rig, float3 offset, float damp) {
        rig.SetPelvisOffset(offset, damp);
    }
    static void changeSoundSpeed(const WheeledPlayer& player, float speed) { player.Sound().ChangeSpeed(speed); }
    static void changeSoundCutout(const WheeledPlayer& player, float cutout) { player.Sound().ChangeCutout(cutout); }
    static void updateSoundState(const WheeledPlayer& player, PlayerSystemState& state) {
        player.Sound().UpdateState(state, state.runStateSoundNext);
    }
    static void playSingleShotSound(const std::string& path);

private:
    Ptr<WheeledTutorial> m_tutorial;
};

}  // namespace Scrimlands

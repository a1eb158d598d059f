#pragma once

#include "game/riders/RiderPlayerSystem.h"
#include "game/riders/players/WheeledPlayer.h"

namespace Scrimlands {

class WheeledTutorial;
struct WheeledTuning;

namespace WheeledStages {
template <class System, class SportStep>
void RunStages(System& system, SportStep& step, const WheeledTuning& tuning);
}

/// The part of the BMX and skate systems that is the same for a bike and a board: the helpers of the rig, and where
/// the tutorial step comes from.
template <class Player>
class WheeledPlayerSystem : public RiderPlayerSystem<Player> {
public:
    /// The behaviour that a tutorial volume of this id asks for in the selected sport's level.
    static FtueTrigger GetFtueTrigger(std::string_view id);

    /// Centres the pelvis, and has the ragdolls follow it at once.
    void resetPelvis(const WheeledRigReferences& rig);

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

private:
    Ptr<WheeledTutorial> m_tutorial;
};

}  // namespace Scrimlands

/*
 * Defines what the BMX and skate systems share for rigs and tutorials, and instantiates it for
 * both players.
 */
#include "game/riders/WheeledPlayerSystem.h"

#include "engine/animation/Animator.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/Ecs.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/WheeledTutorial.h"
#include "game/riders/players/BmxPlayer.h"
#include "game/riders/players/SkatePlayer.h"
#include "game/riders/tutorial/RiderTutorial.h"

namespace Scrimlands {

template <class Player>
FtueTrigger WheeledPlayerSystem<Player>::GetFtueTrigger(std::string_view id) {
    return RiderTutorial::GetFtueTrigger(id, RiderSurroundings::Current().SportLevel());
}

template <class Player>
void WheeledPlayerSystem<Player>::resetPelvis(const WheeledRigReferences& rig) {
    rig.ResetPelvis();
    // Running the link system here spares the linked objects a wait for its next turn; a world
    // without it skips this.
    if (auto* links = this->GetWorld().template FindSystem<Tolvex::GameObjectLinkSystem>()) links->Update();
}

template <class Player>
Ptr<WheeledTutorial> WheeledPlayerSystem<Player>::Tutorial(engine::EntityManager& entities) const {
    // A tutorial that was set wins, and the world is searched only when there is none.
    return m_tutorial ? m_tutorial : Tolvex::GetSingleton<WheeledTutorial>(entities);
}

template <class Player>
void WheeledPlayerSystem<Player>::setAnimationSpeed(const WheeledRigReferences& rig, float speed) {
    if (engine::Animator* animator = rig.animator.Get()) animator->SetSpeed(speed);
}

// The member bodies are visible only here, so another Player type needs its own line or fails to
// link.
template class WheeledPlayerSystem<BmxPlayer>;
template class WheeledPlayerSystem<SkatePlayer>;

}  // namespace Scrimlands

/*
 * Resolves a behaviour's link to its object and makes new behaviours through factories stored by
 * name.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject& Behaviour::Owner() const {
    return *m_owner;
}

bool Behaviour::IsActiveAndEnabled() const {
    // `m_owner` is weak, so a behaviour without a living object counts as inactive.
    return m_enabled && m_owner && m_owner->IsActiveInHierarchy();
}

Ptr<Behaviour> BehaviourRegistry::Create(std::string_view name) const {
    const auto found = m_factories.find(name);
    if (found == m_factories.end()) throw FormatError(fmt::format("unknown behaviour \"{}\"", name));
    return found->second();
}

}  // namespace engine

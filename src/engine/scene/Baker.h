#pragma once

#include "engine/entities/EntityManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class SceneTemplate;

/// Turns a tree of scene objects into entities. Every object becomes an entity of its name with `LocalTransform`,
/// `LocalToWorld` and `Parent`, `Disabled` when it is inactive; then each behaviour, parents first, adds its own
/// components in `Behaviour::Bake`. The root's linked-entity group lists all of them.
class Baker {
public:
    enum class Mode { TEMPLATE, LIVE };

    /// Returns the root's entity. When a behaviour throws, no entity stays.
    static Entity Bake(EntityManager& entities, SceneObject& root, Mode mode);

    EntityManager& Entities() const { return m_entities; }

    /// The entity of any object of the tree, or of the object that carries a behaviour.
    Entity GetEntity(const SceneObject& object) const;
    Entity GetEntity(const Behaviour& behaviour) const { return GetEntity(behaviour.Owner()); }

    /// Adds a component to the entity of the behaviour that is being baked.
    template <class T>
    T& Add(const T& component = {}) {
        return m_entities.Add(m_current, component);
    }

    /// A further member of the tree that stands for no object, such as a joint.
    Entity CreateAdditionalEntity(std::string name);

    /// Takes an entity from its parent and keeps it where it is, as a body that moves by itself needs.
    void Unparent(Entity entity);

    /// Bakes another tree as an entity template, which is destroyed with this one.
    Entity BakeTemplate(const SceneTemplate& source);

private:
    Baker(EntityManager& entities, Mode mode) : m_entities(entities), m_mode(mode) {}

    void CreateEntityFor(const SceneObject& object);

    EntityManager& m_entities;
    Mode m_mode;
    Entity m_root;
    Entity m_current;
    std::unordered_map<const SceneObject*, Entity> m_entityOfObject;
};

}  // namespace engine

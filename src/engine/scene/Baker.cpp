/*
 * Builds the entities in two passes over the object tree. The first makes an entity for each
 * object, and the second lets the behaviours add components, so a behaviour may look up any
 * object, even one later in the tree. The first entity made becomes the root, and its linked group
 * collects what is made after it.
 */
#include "engine/scene/Baker.h"

#include "engine/entities/Transforms.h"
#include "engine/scene/SceneTemplate.h"

namespace engine {

namespace {

// `LocalTransform` holds a single scale, so uneven axes go into a separate component: (2, 2, 2)
// gives scale 2, while (1, 2, 1) gives scale 1 plus `NonUniformScale`.
void SetScale(EntityManager& entities, Entity entity, float3 scale) {
    constexpr float TOLERANCE = 1e-5f;
    const bool uniform = std::abs(scale.x - scale.y) < TOLERANCE && std::abs(scale.x - scale.z) < TOLERANCE;
    entities.Get<LocalTransform>(entity).scale = uniform ? scale.x : 1;
    if (uniform) {
        entities.Remove<NonUniformScale>(entity);
    } else {
        entities.Add(entity, NonUniformScale{scale});
    }
}

}  // namespace

Entity Baker::Bake(EntityManager& entities, SceneObject& root, Mode mode) {
    Baker baker(entities, mode);
    const std::vector<SceneObject*> tree = root.Tree();
    try {
        for (const SceneObject* object : tree) baker.CreateEntityFor(*object);
        for (const SceneObject* object : tree) {
            baker.m_current = baker.GetEntity(*object);
            for (const Ptr<Behaviour>& behaviour : object->Behaviours()) behaviour->Bake(baker);
        }
    } catch (...) {
        // Destroying the root is enough, because each entity was put into its linked group when it
        // was created.
        entities.Destroy(baker.m_root);
        throw;
    }
    return baker.m_root;
}

void Baker::CreateEntityFor(const SceneObject& object) {
    const Entity entity = CreateAdditionalEntity(object.Name());
    m_entityOfObject[&object] = entity;
    m_entities.Add(entity, LocalTransform{object.LocalPosition(), object.LocalRotation()});
    SetScale(m_entities, entity, object.LocalScale());
    m_entities.Add(entity, LocalToWorld{object.LocalToWorldMatrix()});
    // The parent's entity must exist already, so the tree has to list parents before their
    // children.
    if (entity != m_root) m_entities.Add(entity, Parent{GetEntity(*object.Parent())});
    if (!object.IsActiveInHierarchy()) m_entities.Add<Disabled>(entity);
}

Entity Baker::GetEntity(const SceneObject& object) const {
    return m_entityOfObject.at(&object);
}

Entity Baker::CreateAdditionalEntity(std::string name) {
    const Entity entity = m_entities.Create(std::move(name));
    if (!m_root) m_root = entity;
    if (m_mode == Mode::TEMPLATE) m_entities.Add<Template>(entity);
    m_entities.Buffer<LinkedEntity>(m_root).push_back({entity});
    return entity;
}

void Baker::Unparent(Entity entity) {
    if (!m_entities.Has<Parent>(entity)) return;
    m_entities.Remove<Parent>(entity);
    const float4x4 toWorld = m_entities.Get<LocalToWorld>(entity).value;
    m_entities.Add(entity, LocalTransform::FromMatrix(toWorld));
    // The lengths of the matrix's first three columns are the world scale, which replaces the
    // scale set by `FromMatrix`.
    SetScale(m_entities, entity, {glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
}

Entity Baker::BakeTemplate(const SceneTemplate& source) {
    const Entity baked = Bake(m_entities, *source.Build(), Mode::TEMPLATE);
    m_entities.Buffer<LinkedEntity>(m_root).push_back({baked});
    return baked;
}

}  // namespace engine

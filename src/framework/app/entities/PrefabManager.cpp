/*
 * Resolves a name to a template entity and makes instances or new templates from it. GetPrefab
 * consults the baked table, then the converted one, and only then loads a scene-object tree,
 * converts it and stores the result, so the cost of conversion is paid once per path. Both
 * InstantiatePrefab overloads go through that lookup. The baked table is filled from the other
 * side: RegisterPrefabsSystem reads the buffers of a loaded scene, passes each entry to
 * AddBakedPrefab and raises its event once they are all in.
 */
#include "framework/app/entities/PrefabManager.h"

#include "engine/Engine.h"
#include "engine/entities/Transforms.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/authoring/ColliderAuthoring.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneTemplate.h"
#include "framework/app/Log.h"
#include "framework/app/entities/Authoring.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/PrefabUtils.h"
#include "framework/app/physics/NarrowphaseContacts.h"
#include "framework/app/physics/PhysicsUtils.h"

namespace Tolvex {

using engine::Entity;

void PrefabManager::AddBakedPrefab(const std::string& name, Entity prefab) {
    if (CanAdd(m_bakedPrefabs, name, prefab, Log::AppWarning)) m_bakedPrefabs[name] = prefab;
}

void PrefabManager::AddPrefab(const std::string& name, Entity prefab) {
    if (CanAdd(m_prefabs, name, prefab, Log::AppError)) m_prefabs[name] = prefab;
}

// The first entry under a name wins; a later one is reported and dropped. Only the given table is
// searched, so one name can stand in both, and GetPrefab then answers with the baked template. The
// caller picks how a duplicate is logged: a warning for baked templates, an error for the others.
bool PrefabManager::CanAdd(const Table& table, const std::string& name, Entity prefab,
                           void (*reportDuplicate)(std::string_view)) {
    if (!Ecs::Entities().Has<engine::Template>(prefab)) {
        Log::AppError("Failed to add prefab: " + name + " Entity does not contain prefab tag.");
        return false;
    }
    if (table.contains(name)) {
        reportDuplicate("Failed to add prefab: " + name + " Prefab with same name already exists.");
        return false;
    }
    return true;
}

Entity PrefabManager::GetPrefab(const std::string& resourcePath, bool fromCatalog) {
    for (const Table* table : {&m_bakedPrefabs, &m_prefabs}) {
        if (const auto found = table->find(resourcePath); found != table->end()) return found->second;
    }

    Log::AppError("Loading prefab from Resources: " + resourcePath);
    const Ptr<engine::SceneTemplate> source =
        fromCatalog ? m_catalog.loadTemplate(resourcePath)
                    : engine::Engine::Current().Assets().Load<engine::SceneTemplate>(resourcePath);
    // A failure is not remembered, so the next request for this path tries to load it again.
    if (!source) {
        Log::AppError("Failed to load prefab: " + resourcePath);
        return {};
    }
    const Entity prefab = ConvertGameObject(*source->Build());
    // The key is the path alone, without `fromCatalog`: whichever source is asked first also
    // answers later requests for the other.
    AddPrefab(resourcePath, prefab);
    return prefab;
}

Entity PrefabManager::InstantiatePrefab(const std::string& resourcePath, bool fromCatalog) {
    const Entity prefab = GetPrefab(resourcePath, fromCatalog);
    // The tables hold bare handles and are not told when an entity is destroyed, so finding a name
    // does not prove that its template is still there.
    if (!Ecs::Entities().Exists(prefab)) {
        Log::AppError("Failed to instantiate prefab: " + resourcePath);
        return {};
    }
    const Entity instance = Ecs::Entities().Instantiate(prefab);
    PrefabUtils::SetName(instance, resourcePath);
    return instance;
}

Entity PrefabManager::InstantiatePrefab(const std::string& resourcePath, float3 position, quaternion rotation,
                                        bool fromCatalog) {
    const Entity instance = InstantiatePrefab(resourcePath, fromCatalog);
    // SetTransform uses the entity's components without looking whether they exist, so the null
    // entity of a failed call must not reach it.
    if (instance) PrefabUtils::SetTransform(instance, position, rotation);
    return instance;
}

// The tag goes on the whole linked tree and not just on the root, or the copy's members would turn
// up in queries that leave templates out. The copy enters neither table: `name` is only the
// entity's name, and GetPrefab will not find it.
Entity PrefabManager::ClonePrefab(Entity prefab, std::string name) {
    engine::EntityManager& entities = Ecs::Entities();
    const Entity copy = entities.Instantiate(prefab);
    entities.SetName(copy, std::move(name));
    AddComponentToLinked<engine::Template>(entities, copy);
    return copy;
}

// Recursive: a child is converted completely, with this entity as its parent, and then linked to
// its direct parent's group. Groups therefore nest. For A with child B and grandchild C, A's group
// receives B and B's receives C, so ForeachLinked on A visits B alone, while walking the linked
// tree reaches both.
Entity PrefabManager::ConvertGameObject(const engine::SceneObject& object, Entity parent) {
    engine::EntityManager& entities = Ecs::Entities();
    const Entity entity = entities.Create(object.Name());
    entities.Add<engine::Template>(entity);
    entities.Add<engine::LocalToWorld>(entity);
    // The x factor stands for all three axes: a scale of (2, 2, 2) converts exactly, and (2, 1, 1)
    // becomes 2 throughout.
    entities.Add(entity, engine::LocalTransform{object.LocalPosition(), object.LocalRotation(), object.LocalScale().x});
    if (parent) entities.Add(entity, engine::Parent{parent});
    ConvertMeshAndMaterial(object, entity);
    ConvertCollider(object, entity);
    for (const Ptr<engine::SceneObject>& child : object.Children()) {
        LinkEntities(entities, entity, ConvertGameObject(*child, entity));
    }
    return entity;
}

// An object without a renderer, a mesh or a material stays in the tree as a bare transform, so its
// children keep their place. Of several materials only the first is taken.
void PrefabManager::ConvertMeshAndMaterial(const engine::SceneObject& object, Entity entity) {
    const auto* renderer = object.GetBehaviour<engine::MeshRenderer>();
    if (!renderer || !renderer->GetMesh() || renderer->Materials().empty()) return;
    Ecs::Entities().Add(entity, engine::MeshRendering{.mesh = renderer->GetMesh(),
                                                      .materials = {renderer->Materials().front()},
                                                      .receiveShadows = false});
}

// A mesh collider takes precedence when an object has both kinds. With neither, the function
// returns before it adds anything, so the entity gets no physics component at all. Friction and
// restitution are the same 0.5 for every converted collider.
void PrefabManager::ConvertCollider(const engine::SceneObject& object, Entity entity) {
    constexpr engine::PhysicsMaterial MATERIAL{.friction = 0.5f, .restitution = 0.5f};
    engine::PhysicsCollider collider;
    if (const auto* mesh = object.GetBehaviour<engine::MeshColliderAuthoring>()) {
        collider.value = PhysicsUtils::CreateMeshCollider(mesh->SharedMesh(), {}, MATERIAL);
    } else if (const auto* box = object.GetBehaviour<engine::BoxColliderAuthoring>()) {
        const engine::BoxGeometry geometry{.center = box->Center(), .size = box->Size()};
        collider.value = std::make_shared<engine::BoxCollider>(geometry, engine::CollisionFilter(), MATERIAL);
    } else {
        return;
    }
    engine::EntityManager& entities = Ecs::Entities();
    entities.Add<engine::PhysicsWorldIndex>(entity);
    entities.Add(entity, collider);
    entities.Add<NarrowphaseContactsTag>(entity);
}

// Only the names are forgotten here; the template entities stay in the world.
void PrefabManager::OnDispose() {
    m_bakedPrefabs.clear();
    m_prefabs.clear();
}

void RegisterPrefabsSystem::OnCreate() {
    RequireForUpdate<engine::DynamicBuffer<BakedPrefab>>();
}

void RegisterPrefabsSystem::OnUpdate() {
    if (!m_prefabs) return;
    Entities().Query<engine::DynamicBuffer<BakedPrefab>>().ForEach(
        [&](Entity holder, const engine::DynamicBuffer<BakedPrefab>& baked) {
            engine::LogInfo(fmt::format("Register entities count: {}", baked.size()));
            for (const auto& [prefab, name] : baked) {
                engine::LogInfo("Register entity: " + name);
                m_prefabs->AddBakedPrefab(name, prefab);
            }
            // Recorded instead of done at once, because the query is still walking these entities.
            // Without the destruction the next update would meet the same holder again and report
            // every name in it as a duplicate.
            GetWorld().EndInitializationCommands().Destroy(holder);
        });
    OnBakedEntitiesRegistered.Raise();
}

}  // namespace Tolvex

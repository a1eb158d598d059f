/*
 * Keeps entities and scene objects in step. Requests for children are served at the start of a
 * simulation step, so that new entities get their matrices later in the same step. Around the
 * matrix update, poses pass between entities and scene objects, the old matrix is saved and
 * changes are tagged. Scene objects of destroyed entities go at the end of the late group. The
 * systems work together through components and through the order set in `AddBridgeSystems`.
 */
#include "framework/app/entities/BridgeSystems.h"

#include "engine/Engine.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/log/Log.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/EntityManagerExtensions.h"

namespace Tolvex {

using engine::Entity;
using engine::LocalToWorld;
using engine::LocalTransform;
using engine::SystemOrder;

namespace {

// Each pass serves a layer of nested requests. The limit ends the loop for a template that
// contains a request for itself.
constexpr int MAX_INSTANTIATE_PASSES = 12;
constexpr float DECAL_WIDTH = 2;
constexpr float DECAL_THICKNESS = 0.3f;

// Turns the part that a step leaves into the part that it covers: 0.25 gives 0.75. Clamping keeps
// the result from overshooting the target. The part is per step, not per second.
float FollowedPart(float smoothAmount) {
    return std::clamp(1 - smoothAmount, 0.0f, 1.0f);
}

// Clearing the reference makes a second call do nothing. This matters at the world's end, when
// removal of the component may only have been recorded.
void DestroyGameObject(GameObjectReference& reference) {
    if (reference.gameObject) reference.gameObject->Destroy();
    reference.gameObject.Reset();
}

}  // namespace

void AddBridgeSystems(engine::World& world, CatalogLoader catalog) {
    using Simulation = engine::SimulationSystemGroup;
    // All three ask to be first, so the order of these calls matters: input, state, level.
    world.AddSystem<InputSystemGroup, Simulation>(SystemOrder::First());
    world.AddSystem<StateSystemGroup, Simulation>(SystemOrder::First());
    world.AddSystem<LevelSystemGroup, Simulation>(SystemOrder::First());
    world.AddSystem<VoxelVolumeGroup, Simulation>(SystemOrder::After<engine::TransformSystemGroup>());
    world.AddSystem<InstantiateSystem, LevelSystemGroup>({}, std::move(catalog));

    using Transform = engine::TransformSystemGroup;
    // Ahead of the matrix update, `GameObjectLinkSystem` can still change a `LocalTransform` for
    // this step, and `PreviousLocalToWorldSystem` still finds the last step's matrix.
    // `SyncGameObjectSystem` reads that older matrix too.
    const auto beforeMatrices = SystemOrder::Before<engine::LocalToWorldSystem>();
    world.AddSystem<SyncGameObjectSystem, Transform>(beforeMatrices);
    world.AddSystem<GameObjectLinkSystem, Transform>(beforeMatrices);
    world.AddSystem<PreviousLocalToWorldSystem, Transform>(beforeMatrices);
    world.AddSystem<TransformListenerSystem, Transform>(SystemOrder::Last());

    world.AddSystem<DestroyGameObjectSystem, engine::LateSimulationSystemGroup>(SystemOrder::Last());
}

void InstantiateSystem::OnUpdate() {
    const engine::EntityQuery requests = Entities().Query<InstantiateChild>();
    for (int pass = 0; pass < MAX_INSTANTIATE_PASSES; ++pass) {
        if (requests.IsEmpty()) return;
        requests.ForEach([&](Entity entity, InstantiateChild& pending) {
            // Moved out first, because `pending` must not be used once its component is removed.
            // Removing it before serving also means that a failed request is not repeated.
            const InstantiateChild request = std::move(pending);
            Entities().Remove<InstantiateChild>(entity);
            if (request.addressablePrefabAssetKey.empty()) {
                InstantiateTemplate(entity, request.prefab);
            } else {
                InstantiateDecal(entity, request);
            }
        });
    }
    engine::LogError("more than 10 layers of sublevels within sublevels!");
}

void InstantiateSystem::InstantiateTemplate(Entity parent, Entity prefab) {
    engine::EntityManager& entities = Entities();
    if (!entities.Exists(prefab)) {
        return engine::LogError(fmt::format("The template that \"{}\" asks for is gone", entities.Name(parent)));
    }
    const Entity instance = entities.Instantiate(prefab);
    entities.Add(instance, engine::Parent{parent});
    // An all-zero matrix shrinks the instance to nothing until the real one is computed.
    entities.Add(instance, LocalToWorld{float4x4(0)});
    entities.Add<LocalTransform>(instance);
    // The sport goes to the child hierarchy and to the linked group, as an entity can be in one
    // and not the other. Nested requests on those entities then find it on their parent in the
    // next pass.
    if (const auto sport = GetComponentData<SportIdComponent>(entities, parent)) {
        AddComponentDataToHierarchy(entities, instance, *sport);
        AddComponentToLinked(entities, instance, *sport);
    }
}

void InstantiateSystem::InstantiateDecal(Entity handle, const InstantiateChild& request) {
    const Ptr<engine::SceneTemplate> source = m_catalog.loadTemplate(request.addressablePrefabAssetKey);
    const Ptr<engine::Texture2D> texture = m_catalog.loadTexture(request.addressableTextureAssetKey);
    if (!source || !texture) return;

    engine::SceneObject& decal = engine::Engine::Current().Scene().Instantiate(*source);
    if (auto* renderer = decal.GetBehaviour<engine::Renderer>()) renderer->OwnMaterial().SetMainTexture(texture);
    const float2 size = texture->Size();
    // Keeps the picture's proportions: a texture of 512 by 256 gives a last component of 2 * 256 /
    // 512 = 1.
    decal.SetLocalScale({DECAL_WIDTH, DECAL_THICKNESS, DECAL_WIDTH * size.y / size.x});
    // The scale is read back after it was set, so the sync keeps the fitted size.
    Entities().Add(handle, SyncGameObject(decal, decal.LocalPosition(), decal.LocalRotation(), decal.LocalScale(), true,
                                          true, true));
}

void SyncGameObjectSystem::OnUpdate() {
    Entities().Query<SyncGameObject, LocalTransform, LocalToWorld>().ForEach(
        [](Entity, SyncGameObject& sync, const LocalTransform& local, const LocalToWorld& toWorld) {
            if (!IsAlive(sync.transform)) return;
            const quaternion rotation = toWorld.Rotation();
            if (sync.syncRotation) {
                sync.smoothedRotation = glm::slerp(sync.smoothedRotation, rotation * sync.rotationOffset,
                                                   FollowedPart(sync.rotationSmoothAmount));
                sync.transform->SetRotation(sync.smoothedRotation);
            }
            if (sync.syncPosition) {
                // The offset turns with the entity but does not grow with its scale. After a turn
                // of 90 degrees about y, (1, 0, 0) becomes (0, 0, -1).
                const float3 target = toWorld.Position() + rotation * sync.positionOffset;
                sync.smoothedPosition =
                    glm::mix(sync.smoothedPosition, target, FollowedPart(sync.positionSmoothAmount));
                sync.transform->SetPosition(sync.smoothedPosition);
            }
            // Not smoothed, and taken from the entity's own scale without its parents'.
            if (sync.syncScale) sync.transform->SetLocalScale(local.scale * sync.scaleOffset);
        });
}

void GameObjectLinkSystem::OnUpdate() {
    Entities().Query<GameObjectLink, LocalTransform>().ForEach(
        [](Entity, const GameObjectLink& link, LocalTransform& local) {
            if (!IsAlive(link.gameObject)) return;
            if (link.master) {
                link.gameObject->SetPosition(local.position);
                link.gameObject->SetRotation(local.rotation);
            } else {
                local.position = link.gameObject->Position();
                local.rotation = link.gameObject->Rotation();
            }
        });
}

void PreviousLocalToWorldSystem::OnUpdate() {
    Entities().Query<PreviousLocalToWorld, LocalToWorld>().ForEach(
        [](Entity, PreviousLocalToWorld& previous, const LocalToWorld& toWorld) { previous.value = toWorld.value; });
}

void TransformListenerSystem::OnUpdate() {
    Entities().Query<TransformListener, LocalToWorld>().ForEach(
        [&](Entity entity, TransformListener& listener, const LocalToWorld& toWorld) {
            // The comparison is exact, so the smallest change counts. While nothing moves,
            // `previousTransform` keeps the matrix from before the last change.
            if (toWorld.value == listener.currentTransform) return;
            listener.previousTransform = std::exchange(listener.currentTransform, toWorld.value);
            Entities().Add<MovedEntityTag>(entity);
        });
}

void DestroyGameObjectSystem::OnUpdate() {
    for (const Entity entity : Entities().Query<GameObjectReference, engine::Destroyed>().Entities()) {
        DestroyGameObject(Entities().Get<GameObjectReference>(entity));
        GetWorld().EndSimulationCommands().Remove<GameObjectReference>(entity);
    }
}

void DestroyGameObjectSystem::OnDestroy() {
    // Handles entities already destroyed; the query below then takes the rest, disabled ones
    // included.
    OnUpdate();
    Entities().Query<GameObjectReference>().IncludeDisabled().ForEach(
        [](Entity, GameObjectReference& reference) { DestroyGameObject(reference); });
}

}  // namespace Tolvex

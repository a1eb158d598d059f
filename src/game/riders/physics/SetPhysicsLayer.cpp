/*
 * Carries a choice of layers from content to colliders. The authoring behaviour reads two masks
 * and bakes them into a request, which the system applies to the colliders it finds and then
 * removes.
 */
#include "game/riders/physics/SetPhysicsLayer.h"

#include "engine/entities/World.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/colliders/CompoundCollider.h"
#include "engine/scene/Baker.h"
#include "engine/serialization/Archive.h"

namespace Scrimlands {

void PhysicsLayerDescription::Serialize(engine::Archive& archive) {
    // Masks are stored as numbers, since any bit may be set.
    engine::CollisionFilter masks = LayerFilter(belongsTo, collidesWith);
    archive("belongsTo", masks.belongsTo)("collidesWith", masks.collidesWith);
    // Only reading changes the fields; when writing, the masks were just made from them.
    if (archive.IsReading()) *this = {PhysicsLayers(masks.belongsTo), PhysicsLayers(masks.collidesWith)};
}

void PhysicsLayerAuthoring::Bake(engine::Baker& baker) {
    baker.Add(SetPhysicsLayer{description.belongsTo, description.collidesWith});
}

void SetPhysicsLayerSystem::SetPhysicsLayer(engine::Collider& collider,
                                            const Scrimlands::SetPhysicsLayer& physicsLayer) {
    // The group has to be passed along, since `LayerFilter` would reset it to 0: a collider in
    // group -666 stays in it.
    collider.SetFilter(LayerFilter(physicsLayer.belongsTo, physicsLayer.collidesWith, collider.Filter().groupIndex));
}

void SetPhysicsLayerSystem::OnUpdate() {
    using Request = Scrimlands::SetPhysicsLayer;
    Entities().Query<Request>().IncludeTemplates().ForEach([this](engine::Entity entity, const Request& request) {
        // Both places are tried, as an entity may have a collider of its own, a part in its
        // parent's compound, or both.
        SetInParentCompound(entity, request);
        if (auto* collider = Entities().TryGet<engine::PhysicsCollider>(entity); collider && collider->value) {
            SetPhysicsLayer(*collider->Own(entity), request);
        }
        // The removal is queued because the query is still walking the requests. It happens even
        // if no collider was found, so a request gets one attempt.
        GetWorld().EndInitializationCommands().Remove<Request>(entity);
    });
}

void SetPhysicsLayerSystem::SetInParentCompound(engine::Entity entity,
                                                const Scrimlands::SetPhysicsLayer& physicsLayer) {
    const auto* parent = Entities().TryGet<engine::Parent>(entity);
    if (!parent) return;
    const auto* pairs = Entities().TryGetBuffer<engine::PhysicsColliderKeyEntityPair>(parent->value);
    auto* collider = Entities().TryGet<engine::PhysicsCollider>(parent->value);
    // Only a compound has children to look up, and the cast below relies on this check.
    if (!pairs || !collider || !collider->value || collider->value->Type() != engine::ColliderType::COMPOUND) return;

    // A child passes the filter on to its leaves, and the compound's own is always the union of its children's.
    const auto& compound = static_cast<engine::CompoundCollider&>(*collider->Own(parent->value));
    for (const engine::PhysicsColliderKeyEntityPair& pair : *pairs) {
        // The search goes on after a match, so an entity listed under several keys has each of
        // those children changed.
        engine::Collider* child = pair.entity == entity ? compound.FindChild(pair.key) : nullptr;
        if (child) SetPhysicsLayer(*child, physicsLayer);
    }
}

}  // namespace Scrimlands

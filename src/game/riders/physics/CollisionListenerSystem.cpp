/*
 * Copies the collision events of the last physics step into the contact buffers of the bodies
 * involved, each event once from either side.
 */
#include "game/riders/physics/CollisionListenerSystem.h"

#include "engine/physics/PhysicsSystems.h"
#include "framework/app/physics/PhysicsData.h"

namespace Scrimlands {

namespace {

using Contacts = engine::DynamicBuffer<CollisionData>;

constexpr int TRIANGLE_INDEX_BITS = 5;

}  // namespace

void CollisionListenerSystem::OnCreate() {
    RequireForUpdate<Contacts>();
}

void CollisionListenerSystem::OnUpdate() {
    // Buffers are emptied even for bodies without a new contact, which would otherwise keep those
    // of an earlier step.
    Entities().Query<Contacts>().ForEach([](engine::Entity, Contacts& contacts) { contacts.clear(); });
    for (const engine::CollisionEvent& event : engine::GetPhysicsWorld(GetWorld()).CollisionEvents()) {
        Record(event, event.a, event.b);
        Record(event, event.b, event.a);
    }
}

void CollisionListenerSystem::Record(const engine::CollisionEvent& event, const engine::BodyLeaf& own,
                                     const engine::BodyLeaf& other) {
    // Having the buffer is what opts an entity in; others are passed over.
    Contacts* contacts = Entities().TryGet<Contacts>(own.entity);
    if (!contacts) return;
    // The key leads to the part of a compound that was touched.
    const auto leaf = engine::GetPhysicsWorld(GetWorld()).Bodies()[own.body].collider->FindLeaf(own.key);
    if (!leaf) return;
    // Both sides get the same point and the same normal, which is not turned round for the second.
    contacts->push_back({.collider = leaf->collider,
                         .entity = other.entity,
                         .tringleIndex = other.key.IsEmpty() ? 0 : other.key.Top(TRIANGLE_INDEX_BITS),
                         .position = event.averageContactPoint,
                         .normal = event.normal});
}

}  // namespace Scrimlands

#include "framework/app/physics/NarrowphaseContacts.h"

#include "engine/log/Log.h"
#include "engine/physics/PhysicsSystems.h"

namespace Tolvex {

namespace {

/// A contact this near to exact touch is left as it is.
constexpr float MIN_DISTANCE = 0.0005f;
/// The cosine between a contact's normal and the face's, below which it is with an edge.
constexpr float MIN_ALIGNMENT = 0.4f;
/// A body whose direction has more than this share across a face needs a contact that is nearly square with it.
constexpr float STEEP_APPROACH = 0.55f;
constexpr float MIN_STEEP_ALIGNMENT = 0.98f;

float3 FaceNormal(const engine::ConvexShape& triangle) {
    const std::span<const float3> corners = triangle.Corners();
    return engine::TriangleNormal(corners[0], corners[1], corners[2]);
}

std::optional<engine::ColliderLeaf> LeafOf(const engine::RigidBody& body, engine::ColliderKey key) {
    return body.collider ? body.collider->FindLeaf(key, body.placement) : std::nullopt;
}

std::string_view LeafTypeName(engine::ColliderType type) {
    switch (type) {
        case engine::ColliderType::CAPSULE: return "Capsule";
        case engine::ColliderType::BOX: return "Box";
        case engine::ColliderType::MESH: return "Triangle";
        default: return "Convex";
    }
}

}  // namespace

void NarrowphaseContactsSystem::OnCreate() {
    RequireForUpdate<NarrowphaseContactsTag>();
}

void NarrowphaseContactsSystem::OnUpdate() {
    for (engine::ContactManifold& contact : engine::GetPhysicsWorld(GetWorld()).Contacts()) Filter(contact);
}

void NarrowphaseContactsSystem::Filter(engine::ContactManifold& contact) const {
    if (std::abs(contact.points.front().distance) < MIN_DISTANCE) return;
    const engine::BodyLeaf& tagged = Entities().Has<NarrowphaseContactsTag>(contact.a.entity) ? contact.a : contact.b;
    if (!Entities().Has<NarrowphaseContactsTag>(tagged.entity)) return;

    const auto leaf = LeafOf(engine::GetPhysicsWorld(GetWorld()).Bodies()[tagged.body], tagged.key);
    if (!leaf || !leaf->shape.IsTriangle()) return;
    const auto* velocity = Entities().TryGet<engine::PhysicsVelocity>(contact.a.entity);
    AlignWithFace(contact, FaceNormal(leaf->shape), velocity ? velocity->linear : float3());
}

void NarrowphaseContactsSystem::AlignWithFace(engine::ContactManifold& contact, float3 faceNormal, float3 velocity) {
    const float alignment = glm::dot(engine::NormalizeSafe(contact.normal), faceNormal);
    const bool isSteep = std::abs(glm::dot(faceNormal, engine::NormalizeSafe(velocity))) > STEEP_APPROACH;
    if (alignment < (isSteep ? MIN_STEEP_ALIGNMENT : MIN_ALIGNMENT)) contact.disabled = true;

    contact.points.front().distance *= glm::dot(faceNormal, contact.normal);
    contact.normal = faceNormal;
}

float3 NarrowphaseContactsSystem::ColliderNormal(engine::Entity entity, engine::ColliderKey key,
                                                 float3 contactPoint) const {
    const engine::PhysicsWorld& physics = engine::GetPhysicsWorld(GetWorld());
    const std::optional<int> body = physics.IndexOf(entity);
    const auto leaf = body ? LeafOf(physics.Bodies()[*body], key) : std::nullopt;
    if (!leaf) return {};

    const engine::ColliderType type = leaf->collider->Type();
    if (type == engine::ColliderType::SPHERE) return engine::NormalizeSafe(contactPoint - leaf->shape.Corners()[0]);
    engine::LogError(fmt::format("TODO {}", LeafTypeName(type)));
    return leaf->shape.IsTriangle() ? FaceNormal(leaf->shape) : float3();
}

}  // namespace Tolvex

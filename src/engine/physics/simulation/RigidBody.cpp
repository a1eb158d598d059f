/*
 * Derives a body's world-space inertia, point velocity and response to pushes from its placement
 * and mass.
 */
#include "engine/physics/simulation/RigidBody.h"

namespace engine {

float3x3 RigidBody::InverseInertia() const {
    float3x3 tensor(0);
    if (!IsDynamic()) return tensor;
    const float3x3 axes = glm::mat3_cast(InertiaAxes());
    // Inertia grows with the square of size, so a scale of 2 quarters the inverse.
    const float3 scaled = mass.inverseInertia / (placement.scale * placement.scale);
    for (int i = 0; i < 3; ++i) tensor += glm::outerProduct(axes[i], axes[i]) * scaled[i];
    return tensor;
}

float3 RigidBody::VelocityAt(float3 point) const {
    return velocity.linear + glm::cross(AngularVelocity(), point - CenterOfMass());
}

void RigidBody::ApplyImpulse(float3 impulse, float3 point) {
    velocity.linear += impulse * mass.inverseMass;
    // Angular velocity is stored about the axes of inertia, so the world-space change is turned
    // back by the conjugate.
    velocity.angular +=
        glm::conjugate(InertiaAxes()) * (InverseInertia() * glm::cross(point - CenterOfMass(), impulse));
}

float RigidBody::EffectiveMass(float3 direction, float3 point) const {
    if (!IsDynamic() || direction == float3()) return 0;
    const float3 lever = glm::cross(point - CenterOfMass(), NormalizeSafe(direction));
    return 1 / (mass.inverseMass + glm::dot(lever, InverseInertia() * lever));
}

}  // namespace engine

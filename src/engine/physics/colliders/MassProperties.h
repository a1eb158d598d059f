#pragma once

#include "engine/physics/geometry/RigidTransform.h"

namespace engine {

/// How a mass of one is spread through a collider.
struct MassProperties {
    /// The centre of mass and the axes of inertia, in the collider's space.
    RigidTransform transform;
    /// About those axes.
    float3 inertia{1};
    float volume = 0;

    static MassProperties OfSphere(float3 center, float radius);
    static MassProperties OfCapsule(float3 vertex0, float3 vertex1, float radius);
    static MassProperties OfBox(float3 center, quaternion orientation, float3 size);
    /// Of parts that are equally dense and given in one space.
    static MassProperties OfParts(std::span<const MassProperties> parts);

    /// The same spread of mass with its centre put at a point, as if a weight there evened it out. The inertia is
    /// taken about that point, so that a body weighed away from its colliders still swings as widely as they reach.
    MassProperties CenteredAt(float3 point) const;
};

}  // namespace engine

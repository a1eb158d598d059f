#pragma once

#include "engine/physics/colliders/ConvexColliders.h"

// The fields of the physics behaviours, as a content tool gives them to `ObjectDescription::Add`. Lengths and
// directions are in the object's own space.

namespace engine {

struct SphereColliderDescription {
    static constexpr std::string_view TYPE = "SphereCollider";

    SphereGeometry geometry;
    CollisionFilter filter;
    PhysicsMaterial material;

    void Serialize(Archive& archive);
};

struct CapsuleColliderDescription {
    static constexpr std::string_view TYPE = "CapsuleCollider";

    CapsuleGeometry geometry;
    CollisionFilter filter;
    PhysicsMaterial material;

    void Serialize(Archive& archive);
};

struct BoxColliderDescription {
    static constexpr std::string_view TYPE = "BoxCollider";

    BoxGeometry geometry;
    CollisionFilter filter;
    PhysicsMaterial material;

    void Serialize(Archive& archive);
};

struct MeshColliderDescription {
    static constexpr std::string_view TYPE = "MeshCollider";

    /// Its address.
    std::string mesh;
    /// The solid hull around the mesh, in place of its triangles.
    bool convex = false;
    CollisionFilter filter;
    PhysicsMaterial material;

    void Serialize(Archive& archive);
};

enum class BodyMotion { STATIC, KINEMATIC, DYNAMIC };

/// One body of the colliders of an object and of its descendants, down to those that are bodies themselves.
struct PhysicsBodyDescription {
    static constexpr std::string_view TYPE = "PhysicsBody";

    BodyMotion motion = BodyMotion::DYNAMIC;
    float mass = 1;
    float linearDamping = 0.01f;
    float angularDamping = 0.05f;
    float gravityFactor = 1;
    /// In the body's space. By default the middle of its colliders' volume, which a body made mostly of a wheel
    /// puts at the wheel's hub. Given, the body turns about it with its colliders' inertia taken about that point.
    std::optional<float3> centerOfMass;

    void Serialize(Archive& archive);
};

enum class JointKind {
    FIXED,
    BALL_AND_SOCKET,
    /// Turns about the axis only, between the two angles.
    HINGE,
    /// Twists about the axis between the two angles, and swings it within the cone.
    RAGDOLL
};

/// Joins the object's body to another, or to the world. Angles count from the pose in the template.
struct PhysicsJointDescription {
    static constexpr std::string_view TYPE = "PhysicsJoint";

    JointKind kind = JointKind::RAGDOLL;
    /// The other body's path from the template's root. None for the world as the template sees it.
    std::optional<std::string> connectedBody;
    float3 anchor;
    float3 axis = RIGHT;
    float minDegrees = -30;
    float maxDegrees = 30;
    float coneDegrees = 45;
    bool enableCollision = false;

    void Serialize(Archive& archive);
};

}  // namespace engine

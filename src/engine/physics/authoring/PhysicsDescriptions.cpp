/*
 * Reads and writes the fields of the physics behaviours, and of the filter and material that
 * colliders share. Each `Serialize` names its fields once for both directions and then, where
 * values have limits, passes them to `Require`. The checks come last because they need the values
 * just read.
 */
#include "engine/physics/authoring/PhysicsDescriptions.h"

#include "engine/serialization/Archive.h"

namespace engine {

ENUM_NAMES(CollisionResponse, COLLIDE, COLLIDE_RAISE_COLLISION_EVENTS, RAISE_TRIGGER_EVENTS, NONE)
ENUM_NAMES(CombinePolicy, GEOMETRIC_MEAN, MINIMUM, MAXIMUM, ARITHMETIC_MEAN)
ENUM_NAMES(BodyMotion, STATIC, KINEMATIC, DYNAMIC)
ENUM_NAMES(JointKind, FIXED, BALL_AND_SOCKET, HINGE, RAGDOLL)

namespace {

// Acts only while reading; writing never fails here. The conditions state what is allowed, so a
// NaN, which compares false, is refused as well.
void Require(const Archive& archive, bool condition, std::string_view reason) {
    if (archive.IsReading() && !condition) archive.Fail(reason);
}

}  // namespace

void CollisionFilter::Serialize(Archive& archive) {
    archive("belongsTo", belongsTo)("collidesWith", collidesWith)("groupIndex", groupIndex);
}

void PhysicsMaterial::Serialize(Archive& archive) {
    archive("collisionResponse", collisionResponse)("customTags", customTags);
    archive("friction", friction)("frictionCombine", frictionCombine);
    archive("restitution", restitution)("restitutionCombine", restitutionCombine);
    // Zero is allowed for both, unlike a radius or a mass.
    Require(archive, friction >= 0 && restitution >= 0, "friction and restitution cannot be negative");
}

void SphereColliderDescription::Serialize(Archive& archive) {
    archive("center", geometry.center)("radius", geometry.radius)("filter", filter)("material", material);
    Require(archive, geometry.radius > 0, "the radius must be above zero");
}

void CapsuleColliderDescription::Serialize(Archive& archive) {
    archive("vertex0", geometry.vertex0)("vertex1", geometry.vertex1)("radius", geometry.radius);
    archive("filter", filter)("material", material);
    Require(archive, geometry.radius > 0, "the radius must be above zero");
}

void BoxColliderDescription::Serialize(Archive& archive) {
    archive("center", geometry.center)("orientation", geometry.orientation)("size", geometry.size);
    archive("filter", filter)("material", material);
}

void MeshColliderDescription::Serialize(Archive& archive) {
    archive("mesh", mesh)("convex", convex)("filter", filter)("material", material);
}

void PhysicsBodyDescription::Serialize(Archive& archive) {
    archive("motion", motion)("mass", mass)("gravityFactor", gravityFactor);
    archive("linearDamping", linearDamping)("angularDamping", angularDamping)("centerOfMass", centerOfMass);
    // Holds for every motion, even though only `DYNAMIC` bodies use the mass when baked.
    Require(archive, mass > 0, "the mass must be above zero");
}

void PhysicsJointDescription::Serialize(Archive& archive) {
    archive("kind", kind)("connectedBody", connectedBody)("anchor", anchor)("axis", axis);
    archive("minDegrees", minDegrees)("maxDegrees", maxDegrees)("coneDegrees", coneDegrees);
    archive("enableCollision", enableCollision);
    // Equal angles pass and leave a single twist angle; 10 to -10 fails. The check covers all
    // kinds, including those whose constraints ignore the limits.
    Require(archive, minDegrees <= maxDegrees && coneDegrees >= 0, "the limits leave no room");
}

}  // namespace engine

#pragma once

#include "engine/physics/geometry/RigidTransform.h"

namespace engine {

/// A choice among the x, y and z axes.
using AxisSet = glm::bvec3;

/// Holds some axes of a joint's frame on body A within limits of its frame on body B. It is rigid: it has no spring.
///
/// | axes | `LINEAR`                     | `ANGULAR`, in radians                      |
/// |------|------------------------------|--------------------------------------------|
/// | one  | the signed offset along it   | the signed twist about it                  |
/// | two  | the distance in their plane  | the angle between the frames' third axes   |
/// | all  | the distance                 | the angle between the frames               |
struct JointConstraint {
    enum class Type { LINEAR, ANGULAR };

    Type type = Type::LINEAR;
    AxisSet axes{false};
    float min = 0;
    float max = 0;

    static JointConstraint Linear(AxisSet axes, float min = 0, float max = 0) { return {Type::LINEAR, axes, min, max}; }
    static JointConstraint Angular(AxisSet axes, float min = 0, float max = 0) {
        return {Type::ANGULAR, axes, min, max};
    }

    bool operator==(const JointConstraint&) const = default;
};

struct PhysicsJoint {
    RigidTransform bodyAFromJoint;
    /// In world space for a joint to the world.
    RigidTransform bodyBFromJoint;
    std::vector<JointConstraint> constraints;
};

/// A joint as a `PhysicsWorld` holds it for one step, between bodies given by index.
struct BodyJoint {
    static constexpr int WORLD = -1;

    int bodyA = WORLD;
    int bodyB = WORLD;
    /// Whether the two bodies still meet each other.
    bool enableCollision = false;
    PhysicsJoint joint;
};

}  // namespace engine

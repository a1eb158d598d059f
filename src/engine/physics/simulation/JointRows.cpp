/*
 * Turns the constraints of a joint into locks and limits, each along one linear or angular axis.
 * AddRowsOf places the joint's frame on both bodies in world space, and JointRows measures how far
 * frame A is from frame B and picks the axes. The same template feeds either the Solver or a
 * JointRowList, so both get the same rows in the same order; the list only stores them until they
 * are taken.
 */
#include "engine/physics/simulation/JointRows.h"

namespace engine {

namespace {

/// A shorter offset or a smaller turn has no direction to speak of.
constexpr float NEGLIGIBLE = 1e-5f;

int Count(AxisSet axes) {
    return int(axes.x) + int(axes.y) + int(axes.z);
}

/// The axis that differs from the two others.
int OddOne(AxisSet axes) {
    // With one axis set this finds it, and with two it finds the one left free: x and z set give
    // 1. With none or three the result means nothing, and Add does not use it.
    if (axes.x == axes.y) return 2;
    return axes.x == axes.z ? 1 : 0;
}

/// The axis of a rotation times its angle, the short way round.
float3 RotationVector(quaternion rotation) {
    // A quaternion and its negative are the same rotation, so a negative w flips the axis. A turn
    // of 270 degrees about z thus becomes 90 degrees about -z, and the angle never exceeds 180.
    const float3 axis = float3(rotation.x, rotation.y, rotation.z) * (rotation.w < 0 ? -1.0f : 1.0f);
    return NormalizeSafe(axis) * (2 * std::atan2(glm::length(axis), std::abs(rotation.w)));
}

template <class Rows>
class JointRows {
public:
    JointRows(Rows& solver, const BodyJoint& joint, const Placement& frameA, const Placement& frameB)
        : m_solver(solver),
          m_joint(joint),
          m_frameA(frameA),
          m_frameB(frameB),
          m_axesA(glm::mat3_cast(frameA.rotation)),
          m_axesB(glm::mat3_cast(frameB.rotation)) {}

    void Add(const JointConstraint& constraint) {
        const int count = Count(constraint.axes);
        const int odd = OddOne(constraint.axes);
        if (count == 0) return;
        if (constraint.type == JointConstraint::Type::LINEAR) {
            AddVector(constraint, m_frameA.position - m_frameB.position);
        } else if (count == 1) {
            AddTwist(constraint, odd);
        } else if (count == 2) {
            // With two axes restricted, only the tilt of the free axis counts: this is the
            // shortest turn from B's axis to A's, so a twist about that axis is left alone.
            AddVector(constraint, RotationVector(quaternion(m_axesB[odd], m_axesA[odd])));
        } else {
            AddVector(constraint, RotationVector(m_frameA.rotation * glm::conjugate(m_frameB.rotation)));
        }
    }

private:
    Solver::Axis Along(const JointConstraint& constraint, float3 direction) const {
        if (constraint.type == JointConstraint::Type::ANGULAR) {
            return m_solver.AngularAxis(m_joint.bodyA, m_joint.bodyB, direction);
        }
        // Both levers end at A's anchor. The offset is measured along axes that turn with B, so
        // B's rotation acts on it at that point and not at B's own anchor.
        return m_solver.LinearAxis(m_joint.bodyA, m_frameA.position, m_joint.bodyB, m_frameA.position, direction);
    }

    /// Restricts an offset or a turn, given in world space, in the constraint's axes.
    void AddVector(const JointConstraint& constraint, float3 vector) {
        float3 restricted;
        for (int i = 0; i < 3; ++i) {
            if (!constraint.axes[i]) continue;
            const float value = glm::dot(vector, m_axesB[i]);
            if (Count(constraint.axes) == 1) return AddRange(constraint, m_axesB[i], value);
            // A maximum of zero leaves no direction to measure a length along, so each restricted
            // axis gets its own lock.
            if (constraint.max == 0) m_solver.AddLock(Along(constraint, m_axesB[i]), value);
            restricted += m_axesB[i] * value;
        }
        const float length = glm::length(restricted);
        // Otherwise the axes share one range on the length. Values 3 and 4 give length 5 along
        // (0.6, 0.8), and a maximum of 6 leaves a gap of 1. Near zero the direction is undefined,
        // and no row is added.
        if (constraint.max != 0 && length > NEGLIGIBLE) AddRange(constraint, restricted / length, length);
    }

    void AddTwist(const JointConstraint& constraint, int axis) {
        const quaternion relative = glm::conjugate(m_frameB.rotation) * m_frameA.rotation;
        const float sine = float3(relative.x, relative.y, relative.z)[axis];
        // The sign of w is folded into the sine, so both quaternions of one rotation give the same
        // twist, between minus and plus half a turn.
        const float twist = 2 * std::atan2(relative.w < 0 ? -sine : sine, std::abs(relative.w));
        // A and B may disagree on the axis when the joint is tilted, so the row acts along the
        // middle of the two.
        AddRange(constraint, NormalizeSafe(m_axesA[axis] + m_axesB[axis], m_axesB[axis]), twist);
    }

    void AddRange(const JointConstraint& constraint, float3 direction, float value) {
        const Solver::Axis axis = Along(constraint, direction);
        if (constraint.min == constraint.max) return m_solver.AddLock(axis, value - constraint.min);
        // A length cannot fall below zero, and must be free to pass through it.
        const bool isLength = Count(constraint.axes) > 1;
        if (!isLength || constraint.min > 0) m_solver.AddLimit(axis, value - constraint.min);
        // The axis is reversed because moving toward the maximum closes this gap. For a range of
        // -0.5 to 1 and a value of 0.8, the gaps are 1.3 and 0.2.
        m_solver.AddLimit(-axis, constraint.max - value);
    }

    Rows& m_solver;
    const BodyJoint& m_joint;
    Placement m_frameA;
    Placement m_frameB;
    float3x3 m_axesA;
    float3x3 m_axesB;
};

template <class Rows>
void AddRowsOf(Rows& solver, std::span<const RigidBody> bodies, const BodyJoint& joint) {
    const auto isDynamic = [&](int body) { return body != BodyJoint::WORLD && bodies[body].IsDynamic(); };
    const auto placementOf = [&](int body) { return body == BodyJoint::WORLD ? Placement() : bodies[body].placement; };
    // Rows between two bodies that are not dynamic would have nothing to move. WORLD counts as not
    // dynamic and is never used as an index.
    if (!isDynamic(joint.bodyA) && !isDynamic(joint.bodyB)) return;

    JointRows<Rows> rows(solver, joint, placementOf(joint.bodyA) * joint.joint.bodyAFromJoint,
                         placementOf(joint.bodyB) * joint.joint.bodyBFromJoint);
    for (const JointConstraint& constraint : joint.joint.constraints) rows.Add(constraint);
}

}  // namespace

void AddJointRows(Solver& solver, std::span<const RigidBody> bodies, const BodyJoint& joint) {
    AddRowsOf(solver, bodies, joint);
}

void AddJointRows(JointRowList& rows, std::span<const RigidBody> bodies, const BodyJoint& joint) {
    AddRowsOf(rows, bodies, joint);
}

float3 JointRowList::LeverOf(int slot, float3 point) const {
    // The slot past the last body stands for everything fixed; it has no centre of mass to measure
    // from, so its lever is zero.
    return size_t(slot) < m_bodies.size() ? point - m_bodies[slot].CenterOfMass() : float3();
}

Solver::Axis JointRowList::LinearAxis(int a, float3 pointA, int b, float3 pointB, float3 direction) const {
    a = SlotOf(a);
    b = SlotOf(b);
    // B's part is not negated here: both bodies get the cross product with the same direction.
    return {a, b, direction, glm::cross(LeverOf(a, pointA), direction), glm::cross(LeverOf(b, pointB), direction)};
}

Solver::Axis JointRowList::AngularAxis(int a, int b, float3 direction) const {
    return {SlotOf(a), SlotOf(b), {}, direction, direction};
}

int JointRowList::AddLimit(const Solver::Axis& axis, float gap) {
    m_rows.push_back({axis, gap, true});
    return int(m_rows.size()) - 1;
}

void JointRowList::AddLock(Solver::Axis axis, float error) {
    m_rows.push_back({axis, error, false});
}

}  // namespace engine

#pragma once

#include "engine/physics/simulation/PhysicsJoint.h"
#include "engine/physics/simulation/Solver.h"

namespace engine {

/// The rows of joints, kept for a solver other than our own. Each restricts one direction of motion, as in `Solver`.
class JointRowList {
public:
    struct Row {
        Solver::Axis axis;
        /// A lock holds `error` at zero; a limit keeps it, a gap, from going below zero.
        float error = 0;
        bool isLimit = false;
    };

    /// A body index outside `moving` stands for something that is fixed.
    explicit JointRowList(std::span<const RigidBody> moving) : m_bodies(moving) {}

    // What the joints' rows are made with, as `Solver` has them.
    Solver::Axis LinearAxis(int a, float3 pointA, int b, float3 pointB, float3 direction) const;
    Solver::Axis AngularAxis(int a, int b, float3 direction) const;
    int AddLimit(const Solver::Axis& axis, float gap);
    void AddLock(Solver::Axis axis, float error);

    /// Those of one joint: `Take` empties the list for the next.
    std::vector<Row> Take() { return std::exchange(m_rows, {}); }

private:
    int SlotOf(int body) const { return int(std::min(size_t(body), m_bodies.size())); }
    float3 LeverOf(int slot, float3 point) const;

    std::span<const RigidBody> m_bodies;
    std::vector<Row> m_rows;
};

/// Gives the solver the rows that stand for a joint's constraints.
void AddJointRows(Solver& solver, std::span<const RigidBody> bodies, const BodyJoint& joint);
void AddJointRows(JointRowList& rows, std::span<const RigidBody> bodies, const BodyJoint& joint);

}  // namespace engine

#pragma once

#include "engine/physics/simulation/RigidBody.h"

namespace engine {

/// Finds the impulses that make bodies keep to a list of rows, each of which restricts one direction of motion.
///
/// Velocities are solved first. What is then still wrong with the positions is put right by a second, separate motion
/// that is forgotten after the step, so that pushing a body out of the ground never launches it.
class Solver {
public:
    /// One direction in which a body A moves against a body B.
    struct Axis {
        int a = 0;
        int b = 0;
        float3 linear;
        float3 angularA;
        float3 angularB;

        Axis operator-() const { return {a, b, -linear, -angularA, -angularB}; }
    };

    /// A body index outside `moving` stands for something that is fixed.
    Solver(std::span<RigidBody> moving, float deltaTime);

    /// A point of A moving away from a point of B, and A turning against B. All in world space.
    Axis LinearAxis(int a, float3 pointA, int b, float3 pointB, float3 direction) const;
    Axis AngularAxis(int a, int b, float3 direction) const;

    /// Keeps `gap`, which grows along the axis, from going below zero. Returns the row.
    int AddLimit(const Axis& axis, float gap);
    /// Holds `error`, which grows along the axis, at zero.
    void AddLock(Axis axis, float error);
    /// Resists motion along the axis with up to a share of a limit's impulse.
    void AddFriction(const Axis& axis, int limit, float share);
    /// Makes a limit throw the bodies apart.
    void SetLeastSpeed(int limit, float speed) { m_rows[limit].targetSpeed = speed; }

    /// By the velocities as they stand.
    float Speed(int row) const { return SpeedAlong(m_rows[row].axis, m_velocities); }
    float GapAfterStep(int row) const { return m_rows[row].error + Speed(row) * m_deltaTime; }
    /// Between `SolveVelocities` and `SolvePositions`.
    float Impulse(int row) const { return m_rows[row].impulse; }

    void SolveVelocities(int iterations);
    void SolvePositions(int iterations);
    /// Gives the bodies their new places, and their new velocities less damping.
    void MoveBodies();

private:
    struct Inertia {
        float3 center;
        float inverseMass = 0;
        float3x3 inverseInertia{0};
    };

    struct Twist {
        float3 linear;
        float3 angular;
    };

    struct Row {
        enum class Kind { LIMIT, LOCK, FRICTION };

        Kind kind;
        Axis axis;
        float error = 0;
        float targetSpeed = 0;
        int limit = 0;
        float share = 0;
        /// The speed that a unit impulse adds along the axis, and the turns that it gives the two bodies.
        float response = 0;
        float3 turnA;
        float3 turnB;
        float impulse = 0;
    };

    static float SpeedAlong(const Axis& axis, std::span<const Twist> twists);
    float ResponseAlong(const Axis& axis, const Row& row) const;
    int SlotOf(int body) const;
    int Add(Row row);
    void Iterate(std::span<Twist> twists, int iterations);
    float Relax(Row& row, std::span<Twist> twists) const;

    std::span<RigidBody> m_bodies;
    float m_deltaTime;
    // One for each body, and a last one for all that is fixed.
    std::vector<Inertia> m_inertias;
    std::vector<Twist> m_velocities;
    std::vector<Twist> m_corrections;
    std::vector<Row> m_rows;
};

}  // namespace engine

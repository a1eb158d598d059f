#include "engine/physics/simulation/Solver.h"

namespace engine {

namespace {

/// The solver stops when a pass changes no speed by more than this.
constexpr float SETTLED_SPEED = 1e-5f;
/// A broken limit is mended by this share in a step, and by no more than this many units or radians.
constexpr float LIMIT_RECOVERY = 0.5f;
constexpr float MAX_LIMIT_RECOVERY = 0.05f;
/// A lock is mended at once, up to this much: beyond it, the straight line of a row is a poor guess at a turn.
constexpr float MAX_LOCK_RECOVERY = 0.25f;
constexpr float MIN_LOCK_REMAINDER = 1e-3f;

quaternion Turn(float3 rotationVector) {
    const float angle = glm::length(rotationVector);
    return angle > 0 ? glm::angleAxis(angle, rotationVector / angle) : quaternion();
}

float Kept(float damping, float deltaTime) {
    return std::clamp(1 - damping * deltaTime, 0.0f, 1.0f);
}

}  // namespace

Solver::Solver(std::span<RigidBody> moving, float deltaTime)
    : m_bodies(moving),
      m_deltaTime(deltaTime),
      m_inertias(moving.size() + 1),
      m_velocities(moving.size() + 1),
      m_corrections(moving.size() + 1) {
    for (size_t i = 0; i < moving.size(); ++i) {
        m_inertias[i] = {moving[i].CenterOfMass(), moving[i].mass.inverseMass, moving[i].InverseInertia()};
        m_velocities[i] = {moving[i].velocity.linear, moving[i].AngularVelocity()};
    }
}

int Solver::SlotOf(int body) const {
    return int(std::min(size_t(body), m_bodies.size()));
}

Solver::Axis Solver::LinearAxis(int a, float3 pointA, int b, float3 pointB, float3 direction) const {
    a = SlotOf(a);
    b = SlotOf(b);
    return {a, b, direction, glm::cross(pointA - m_inertias[a].center, direction),
            glm::cross(pointB - m_inertias[b].center, direction)};
}

Solver::Axis Solver::AngularAxis(int a, int b, float3 direction) const {
    return {SlotOf(a), SlotOf(b), {}, direction, direction};
}

int Solver::AddLimit(const Axis& axis, float gap) {
    return Add(
        {.kind = Row::Kind::LIMIT, .axis = axis, .error = gap, .targetSpeed = -std::max(gap, 0.0f) / m_deltaTime});
}

// The locks of one joint would undo each other's work, pass after pass. So each is stripped of what it shares with
// those before it: together they ask for the same, and one pass satisfies them all.
void Solver::AddLock(Axis axis, float error) {
    error = std::clamp(error, -MAX_LOCK_RECOVERY, MAX_LOCK_RECOVERY);
    for (auto row = m_rows.rbegin(); row != m_rows.rend() && row->axis.a == axis.a && row->axis.b == axis.b; ++row) {
        if (row->kind != Row::Kind::LOCK || row->response <= 0) continue;
        const float shared = ResponseAlong(axis, *row) / row->response;
        axis.linear -= row->axis.linear * shared;
        axis.angularA -= row->axis.angularA * shared;
        axis.angularB -= row->axis.angularB * shared;
        error -= row->error * shared;
    }
    // Nothing is left of a lock that the others imply.
    const float3 remainder = glm::abs(axis.linear) + glm::abs(axis.angularA);
    if (glm::length(remainder) > MIN_LOCK_REMAINDER) Add({.kind = Row::Kind::LOCK, .axis = axis, .error = error});
}

void Solver::AddFriction(const Axis& axis, int limit, float share) {
    Add({.kind = Row::Kind::FRICTION, .axis = axis, .limit = limit, .share = share});
}

int Solver::Add(Row row) {
    row.turnA = m_inertias[row.axis.a].inverseInertia * row.axis.angularA;
    row.turnB = m_inertias[row.axis.b].inverseInertia * row.axis.angularB;
    row.response = ResponseAlong(row.axis, row);
    m_rows.push_back(row);
    return int(m_rows.size()) - 1;
}

/// The speed that a unit impulse of a row adds along an axis of the same two bodies.
float Solver::ResponseAlong(const Axis& axis, const Row& row) const {
    return (m_inertias[axis.a].inverseMass + m_inertias[axis.b].inverseMass) * glm::dot(axis.linear, row.axis.linear) +
           glm::dot(axis.angularA, row.turnA) + glm::dot(axis.angularB, row.turnB);
}

float Solver::SpeedAlong(const Axis& axis, std::span<const Twist> twists) {
    const Twist& a = twists[axis.a];
    const Twist& b = twists[axis.b];
    return glm::dot(axis.linear, a.linear - b.linear) + glm::dot(axis.angularA, a.angular) -
           glm::dot(axis.angularB, b.angular);
}

void Solver::SolveVelocities(int iterations) {
    Iterate(m_velocities, iterations);
}

void Solver::SolvePositions(int iterations) {
    std::erase_if(m_rows, [](const Row& row) { return row.kind == Row::Kind::FRICTION; });
    for (int i = 0; i < std::ssize(m_rows); ++i) {
        Row& row = m_rows[i];
        float wanted = -GapAfterStep(i);
        if (row.kind == Row::Kind::LIMIT && wanted > 0) wanted = std::min(wanted * LIMIT_RECOVERY, MAX_LIMIT_RECOVERY);
        row.targetSpeed = wanted / m_deltaTime;
        row.impulse = 0;
    }
    Iterate(m_corrections, iterations);
}

void Solver::Iterate(std::span<Twist> twists, int iterations) {
    for (int pass = 0; pass < iterations; ++pass) {
        float largestChange = 0;
        for (Row& row : m_rows) largestChange = std::max(largestChange, Relax(row, twists));
        if (largestChange < SETTLED_SPEED) return;
    }
}

/// Satisfies one row as if it were the only one, and returns by how much that changed its speed.
float Solver::Relax(Row& row, std::span<Twist> twists) const {
    if (row.response <= 0) return 0;
    const Axis& axis = row.axis;
    float impulse = row.impulse + (row.targetSpeed - SpeedAlong(axis, twists)) / row.response;
    if (row.kind == Row::Kind::LIMIT) {
        impulse = std::max(impulse, 0.0f);
    } else if (row.kind == Row::Kind::FRICTION) {
        const float grip = row.share * m_rows[row.limit].impulse;
        impulse = std::clamp(impulse, -grip, grip);
    }
    const float change = impulse - std::exchange(row.impulse, impulse);
    twists[axis.a].linear += axis.linear * (change * m_inertias[axis.a].inverseMass);
    twists[axis.a].angular += row.turnA * change;
    twists[axis.b].linear -= axis.linear * (change * m_inertias[axis.b].inverseMass);
    twists[axis.b].angular -= row.turnB * change;
    return std::abs(change) * row.response;
}

void Solver::MoveBodies() {
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        RigidBody& body = m_bodies[i];
        Placement& placement = body.placement;
        placement.position += (m_velocities[i].linear + m_corrections[i].linear) * m_deltaTime;

        const float3 turn = (m_velocities[i].angular + m_corrections[i].angular) * m_deltaTime;
        if (turn != float3()) {
            // The body turns about its centre of mass, which carries its origin along.
            const float3 center = body.mass.centerOfMass * placement.scale;
            const quaternion turned = glm::normalize(Turn(turn) * placement.rotation);
            placement.position += placement.rotation * center - turned * center;
            placement.rotation = turned;
        }

        body.velocity.linear = m_velocities[i].linear * Kept(body.damping.linear, m_deltaTime);
        body.velocity.angular =
            glm::conjugate(body.InertiaAxes()) * m_velocities[i].angular * Kept(body.damping.angular, m_deltaTime);
    }
}

}  // namespace engine

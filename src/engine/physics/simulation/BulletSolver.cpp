/*
 * Hands a step's contacts and joints to Bullet's sequential-impulse solver and brings the results
 * back. `SolverChoice::Make` first sorts the moving bodies into linked groups and decides which go
 * to Bullet. `Solve` then builds temporary Bullet bodies, manifolds and constraints for those,
 * runs the solver once, and copies placements, velocities and contact impulses back. Nothing of
 * Bullet's outlives the call, so no solver state passes from one step to the next. Body indices
 * below the moving count mean the same body throughout; other indices stand for something fixed.
 */
#include "engine/physics/simulation/BulletSolver.h"

#include <numeric>
#include <ranges>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/simulation/JointRows.h"

namespace engine {

namespace {

/// Bullet keeps no more points in a manifold; a contact with more is given as several.
constexpr size_t BULLET_MANIFOLD_POINTS = 4;
/// Joints that drifted are pulled back by this share in a step.
constexpr float JOINT_RECOVERY = 0.5f;

btVector3 ToBullet(float3 v) {
    return {v.x, v.y, v.z};
}

float3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btQuaternion ToBullet(quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

// Bullet lists w last and our quaternion takes it first; mixing the two up still compiles but
// gives another rotation.
quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Groups bodies that must be solved together.
class Groups {
public:
    explicit Groups(size_t count) : m_parents(count) { std::iota(m_parents.begin(), m_parents.end(), 0); }

    // The root stands for the whole group. On the way up each visited body is hung on its
    // grandparent, which shortens later searches: in the chain 0, 1, 2, 3, a search from 0 leaves
    // 0 under 2 and 2 under 3.
    int Root(int body) {
        while (m_parents[body] != body) body = m_parents[body] = m_parents[m_parents[body]];
        return body;
    }
    void Join(int a, int b) { m_parents[Root(a)] = Root(b); }

private:
    std::vector<int> m_parents;
};

/// The rows of one joint, as Bullet's solver takes them.
class RowConstraint final : public btTypedConstraint {
public:
    RowConstraint(btRigidBody& a, btRigidBody& b, std::vector<JointRowList::Row> rows)
        : btTypedConstraint(D6_CONSTRAINT_TYPE, a, b), m_rows(std::move(rows)) {}

    void getInfo1(btConstraintInfo1* info) override {
        info->m_numConstraintRows = int(m_rows.size());
        info->nub = 0;
    }

    void getInfo2(btConstraintInfo2* info) override {
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const JointRowList::Row& row = m_rows[i];
            // Each of the solver's arrays holds a row every `rowskip` numbers.
            const size_t at = i * size_t(info->rowskip);
            const auto put = [&](btScalar* to, float3 v) {
                if (!to) return;
                to[at] = v.x;
                to[at + 1] = v.y;
                to[at + 2] = v.z;
            };
            put(info->m_J1linearAxis, row.axis.linear);
            put(info->m_J1angularAxis, row.axis.angularA);
            // B's axes are negated because a row measures the speed of A relative to B.
            put(info->m_J2linearAxis, -row.axis.linear);
            put(info->m_J2angularAxis, -row.axis.angularB);
            // The speed along the row that mends the error, or that closes no more than the gap of a limit.
            if (row.isLimit) {
                // At 60 steps a second, a gap of 0.02 gives -1.2, the speed that uses up just that
                // gap in a step. An overrun of -0.02 gives +0.6, so half of it is undone. The
                // lower limit of 0 lets the row push but not pull.
                const float gap = row.error;
                info->m_constraintError[at] = -(gap > 0 ? gap : gap * JOINT_RECOVERY) * info->fps;
                info->m_lowerLimit[at] = 0;
                info->m_upperLimit[at] = SIMD_INFINITY;
            } else {
                info->m_constraintError[at] = -row.error * JOINT_RECOVERY * info->fps;
            }
        }
    }

    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    std::vector<JointRowList::Row> m_rows;
};

/// A body as Bullet's solver sees it: a frame at its centre of mass, along its axes of inertia.
std::unique_ptr<btRigidBody> MakeBody(const RigidBody& body, int index) {
    // Bullet reads a mass of zero as a body that no impulse can move.
    const float mass = body.IsDynamic() ? 1 / body.mass.inverseMass : 0;
    auto made = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, nullptr));
    // New Bullet bodies have gyroscopic forces switched on; clearing the flags leaves them out of
    // the solve.
    made->setFlags(0);
    made->setWorldTransform(btTransform(ToBullet(body.InertiaAxes()), ToBullet(body.CenterOfMass())));
    if (body.IsDynamic()) {
        // The stored inertia is for scale 1 and grows with the square of the size: an inverse of 8
        // at scale 2 becomes 2, an inertia of 0.5. An inverse of zero stays zero, which Bullet
        // takes as an axis that cannot be turned.
        const float3 inverse = body.mass.inverseInertia / (body.placement.scale * body.placement.scale);
        const auto inertia = [](float value) { return value > 0 ? 1 / value : 0.0f; };
        made->setMassProps(mass, {inertia(inverse.x), inertia(inverse.y), inertia(inverse.z)});
        // This turns the inertia into world space by the body's rotation, so the transform must be
        // set before it.
        made->updateInertiaTensor();
    } else {
        // The flag makes the solver heed this body's velocity in spite of its zero mass, so that a
        // moving one carries or pushes what it meets.
        made->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    made->setWorldArrayIndex(index);
    made->setLinearVelocity(ToBullet(body.velocity.linear));
    made->setAngularVelocity(ToBullet(body.AngularVelocity()));
    made->setDamping(0, 0);
    return made;
}

/// A contact point as Bullet takes it. A point bounces when it is hit within the step, and then from where it is:
/// Bullet would let it close the gap first and bounce by the rest.
btManifoldPoint ManifoldPoint(const ContactManifold& contact, const ContactPoint& point,
                              std::span<const RigidBody> moving, float minBounceSpeed, float deltaTime) {
    // The normal runs from B to A, so going back along it by the distance gives B's side of the
    // contact.
    const float3 onB = point.position - contact.normal * point.distance;
    // The cast turns a negative index into a huge one, so the world and the fixed bodies both
    // count as standing still. A is looked up unchecked and must be a moving body.
    const float3 velocityB = size_t(contact.b.body) < moving.size() ? moving[contact.b.body].VelocityAt(onB) : float3();
    // Positive when the two close in. A body falling at 3 onto the ground has an approach of 3; in
    // a step of 1/60 it covers 0.05, so it bounces from a gap of 0.04 but not from one of 0.06.
    const float approach = glm::dot(velocityB - moving[contact.a.body].VelocityAt(point.position), contact.normal);
    const bool bounces =
        contact.material.restitution > 0 && approach > minBounceSpeed && point.distance < approach * deltaTime;
    const float distance = bounces ? std::min(point.distance, 0.0f) : point.distance;
    btManifoldPoint made(ToBullet(point.position), ToBullet(onB), ToBullet(contact.normal), distance);
    // The constructor fills in the local points only, while the solver reads the world ones.
    made.m_positionWorldOnA = ToBullet(point.position);
    made.m_positionWorldOnB = ToBullet(onB);
    made.m_combinedFriction = contact.material.friction;
    made.m_combinedRestitution = bounces ? contact.material.restitution : 0;
    return made;
}

btContactSolverInfo SolverInfo(const BulletSolver::Settings& settings, float deltaTime) {
    btContactSolverInfo info;
    info.m_timeStep = deltaTime;
    info.m_numIterations = settings.iterations;
    // Contacts are made anew in each step, so nothing warms the solver up; the flag only brings the impulses back.
    info.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_SIMD;
    // Overlaps are mended by a motion that is forgotten, however deep, so that nothing is launched out of the ground.
    info.m_splitImpulse = true;
    // Bullet splits off the push for contacts whose signed distance is not above this threshold,
    // so the largest number takes in all of them.
    info.m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    info.m_splitImpulseTurnErp = 1;
    // The share of an overlap, beyond the allowed depth, that is mended in a step: a lone contact
    // 0.01 deep with 0.004 allowed is moved out by 0.003.
    info.m_erp2 = 0.5f;
    info.m_linearSlop = settings.allowedDepth;
    info.m_restitutionVelocityThreshold = settings.minBounceSpeed;
    return info;
}

/// Takes a body's placement and velocity back from what Bullet solved. The push out of overlaps moves the frame at
/// the centre of mass; the origin follows it.
void TakeSolved(RigidBody& body, const btRigidBody& solved) {
    const quaternion axes = FromBullet(solved.getWorldTransform().getRotation());
    // The turn must be measured before the placement changes. The lines below then rely on the new
    // rotation: the centre of mass is compared after the turn, and the angular velocity is stored
    // along the turned axes.
    const quaternion turn = glm::normalize(axes * glm::conjugate(body.InertiaAxes()));
    const float3 center = FromBullet(solved.getWorldTransform().getOrigin());
    body.placement.rotation = glm::normalize(turn * body.placement.rotation);
    body.placement.position += center - body.CenterOfMass();
    body.velocity.linear = FromBullet(solved.getLinearVelocity());
    body.velocity.angular = glm::conjugate(body.InertiaAxes()) * FromBullet(solved.getAngularVelocity());
}

}  // namespace

// Joins bodies that are jointed or touch, then gives a whole group to our own solver if a joint
// holds one of its members to the world. If 0 is held, 1 touches 0 and 2 touches 1, all three go
// there, while a loose dynamic body 3 goes to Bullet.
SolverChoice SolverChoice::Make(std::span<const RigidBody> moving, std::span<const ContactManifold> contacts,
                                std::span<const BodyJoint> joints) {
    const int count = int(moving.size());
    const auto isMoving = [&](int body) { return body >= 0 && body < count; };
    Groups groups(moving.size());
    std::vector<bool> held(moving.size());
    for (const BodyJoint& joint : joints) {
        const bool a = isMoving(joint.bodyA), b = isMoving(joint.bodyB);
        if (a && b) groups.Join(joint.bodyA, joint.bodyB);
        if (a && joint.bodyB == BodyJoint::WORLD) held[joint.bodyA] = true;
        if (b && joint.bodyA == BodyJoint::WORLD) held[joint.bodyB] = true;
    }
    for (const ContactManifold& contact : contacts) {
        if (contact.disabled || !isMoving(contact.a.body) || !isMoving(contact.b.body)) continue;
        // A moving body that is not dynamic passes no impulse on, so two bodies resting on the
        // same one stay in separate groups.
        if (moving[contact.b.body].IsDynamic()) groups.Join(contact.a.body, contact.b.body);
    }

    // Roots change with each join, so the mark can go to the group only after the last one.
    std::vector<bool> heldGroup(moving.size());
    for (int i = 0; i < count; ++i) {
        if (held[i]) heldGroup[groups.Root(i)] = true;
    }
    SolverChoice choice{std::vector<bool>(moving.size())};
    for (int i = 0; i < count; ++i) choice.ownSolver[i] = heldGroup[groups.Root(i)] || !moving[i].IsDynamic();
    return choice;
}

std::vector<float> BulletSolver::Solve(std::span<RigidBody> all, size_t movingCount,
                                       std::span<const ContactManifold> contacts, std::span<const BodyJoint> joints,
                                       const SolverChoice& choice, Settings settings, float deltaTime) {
    const std::span<RigidBody> moving = all.first(movingCount);
    std::vector<float> impulses(contacts.size());
    const int count = int(moving.size());
    const auto isBullet = [&](int body) { return body >= 0 && body < count && !choice.IsOwn(body); };
    // The solver divides by the time step, so a step of zero must leave here. The caller still
    // gets one impulse for each contact, all zero.
    if (deltaTime <= 0 || std::ranges::none_of(std::views::iota(0, count), isBullet)) return impulses;

    // Every moving body that a solved body meets takes part, the fixed ones as one.
    std::vector<std::unique_ptr<btRigidBody>> bodies(moving.size());
    btRigidBody fixed(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, nullptr));
    // Makes a body when it is first asked for. The references stay good because the list has its
    // full size from the start and the bodies live on the heap.
    const auto bodyOf = [&](int index) -> btRigidBody& {
        if (index < 0 || index >= count) return fixed;
        if (!bodies[index]) bodies[index] = MakeBody(moving[index], index);
        return *bodies[index];
    };

    // Manifolds and constraints point at the bodies, so they are declared after them and destroyed
    // before them.
    std::vector<std::unique_ptr<btPersistentManifold>> manifolds;
    std::vector<std::pair<size_t, btPersistentManifold*>> solvedContacts;
    for (size_t i = 0; i < contacts.size(); ++i) {
        const ContactManifold& contact = contacts[i];
        // Body A alone decides whether a contact is solved here, which also ensures the valid
        // index that `ManifoldPoint` needs for it.
        if (contact.disabled || !isBullet(contact.a.body)) continue;
        btRigidBody& a = bodyOf(contact.a.body);
        btRigidBody& b = bodyOf(contact.b.body);
        // Six points become manifolds of four and two, both noted under the same contact index.
        for (size_t first = 0; first < contact.pointCount; first += BULLET_MANIFOLD_POINTS) {
            // The unlimited thresholds keep points that are still apart in the solve, so a body
            // can be slowed before it meets the surface.
            auto& manifold = manifolds.emplace_back(
                std::make_unique<btPersistentManifold>(&a, &b, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT));
            for (const ContactPoint& point :
                 contact.Points().subspan(first, std::min(BULLET_MANIFOLD_POINTS, contact.pointCount - first))) {
                manifold->addManifoldPoint(ManifoldPoint(contact, point, moving, settings.minBounceSpeed, deltaTime));
            }
            solvedContacts.emplace_back(i, manifold.get());
        }
    }

    std::vector<std::unique_ptr<RowConstraint>> constraints;
    JointRowList rows(moving);
    for (const BodyJoint& joint : joints) {
        // One body of Bullet's is enough. The other takes part as a partner, and its result is
        // dropped below.
        if (!isBullet(joint.bodyA) && !isBullet(joint.bodyB)) continue;
        AddJointRows(rows, all, joint);
        std::vector<JointRowList::Row> made = rows.Take();
        if (made.empty()) continue;
        constraints.push_back(
            std::make_unique<RowConstraint>(bodyOf(joint.bodyA), bodyOf(joint.bodyB), std::move(made)));
    }

    std::vector<btCollisionObject*> bodyList;
    for (int i = 0; i < count; ++i) {
        // Chosen bodies without a contact or joint have not been made yet.
        if (isBullet(i)) bodyOf(i);
        if (bodies[i]) bodyList.push_back(bodies[i].get());
    }
    std::vector<btPersistentManifold*> manifoldList;
    for (const auto& manifold : manifolds) manifoldList.push_back(manifold.get());
    std::vector<btTypedConstraint*> constraintList;
    for (const auto& constraint : constraints) constraintList.push_back(constraint.get());

    const btContactSolverInfo info = SolverInfo(settings, deltaTime);
    btSequentialImpulseConstraintSolver solver;
    solver.solveGroup(bodyList.data(), int(bodyList.size()), manifoldList.data(), int(manifoldList.size()),
                      constraintList.data(), int(constraintList.size()), info, nullptr, nullptr);

    for (int i = 0; i < count; ++i) {
        // Partners that belong to our own solver keep the placement and velocity they had.
        if (!isBullet(i) || !bodies[i]) continue;
        TakeSolved(moving[i], *bodies[i]);
    }
    for (const auto& [contact, manifold] : solvedContacts) {
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            // Adds up over points and over manifolds, since a contact with many points was split.
            impulses[contact] += manifold->getContactPoint(j).getAppliedImpulse();
        }
    }
    return impulses;
}

}  // namespace engine

/*
 * Runs a physics step in two halves that share the contact and joint lists. The first adds gravity
 * and gathers contacts and triggers; the second turns contacts and joints into impulses, events
 * and motion. Between them a caller may still edit or disable contacts. Bodies handled by Bullet
 * yield one impulse per contact, while the others become rows of `Solver`, so collision events
 * draw on two sources.
 */
#include "engine/physics/simulation/PhysicsWorld.h"

#include "engine/physics/simulation/BulletSolver.h"
#include "engine/physics/simulation/ContactFinder.h"
#include "engine/physics/simulation/JointRows.h"
#include "engine/physics/simulation/Solver.h"

namespace engine {

namespace {

/// How deep a body may rest in another. Pushing it out to the last bit would make it tremble.
constexpr float ALLOWED_DEPTH = 0.0002f;
/// A leaf that ends the step this near to another has touched it, even if nothing pushed.
constexpr float TOUCH_DISTANCE = 0.01f;
/// Slower impacts do not bounce, so that bodies come to rest.
constexpr float MIN_BOUNCE_SPEED = 1;

/// The rows of the solver that keep the points of one manifold apart.
struct ContactRows {
    const ContactManifold* contact;
    // Only the first `pointCount` entries name rows. The others stay zero, itself a valid row
    // index, so readers must stop at the count.
    std::array<int, ContactManifold::MAX_POINTS> rows;
};

// Expects a unit normal. The fixed vector is switched once z reaches 0.7, because a cross product
// of nearly parallel vectors has almost no length to normalize.
float3 AnyPerpendicular(float3 normal) {
    return glm::normalize(glm::cross(normal, std::abs(normal.z) < 0.7f ? FORWARD : RIGHT));
}

ContactRows AddContactRows(Solver& solver, const ContactManifold& contact) {
    ContactRows added{&contact};
    for (size_t i = 0; i < contact.pointCount; ++i) {
        const ContactPoint& point = contact.points[i];
        const auto along = [&](float3 direction) {
            return solver.LinearAxis(contact.a.body, point.position, contact.b.body, point.position, direction);
        };
        // Depth within the allowance counts as just touching: a distance of -0.0001 gives a gap of
        // 0, and -0.0005 gives -0.0003. Positive distances pass unchanged.
        const float gap = point.distance >= 0 ? point.distance : std::min(point.distance + ALLOWED_DEPTH, 0.0f);
        const int row = added.rows[i] = solver.AddLimit(along(contact.normal), gap);

        // Read before any solving, so this is the incoming speed. A bounce waits for the step in
        // which the gap would close: with a gap of 0.05 and a step of 0.02, an approach of 2
        // leaves 0.01 and does not bounce, but 3 ends at -0.01 and, with restitution 0.5, must
        // leave at 1.5.
        const float approach = -solver.Speed(row);
        if (contact.material.restitution > 0 && approach > MIN_BOUNCE_SPEED && solver.GapAfterStep(row) < 0) {
            solver.SetLeastSpeed(row, approach * contact.material.restitution);
        }
        // Friction follows its limit in the row list, so each pass bounds it by the normal impulse
        // just computed. The two tangents are bounded separately.
        if (contact.material.friction > 0) {
            const float3 tangent = AnyPerpendicular(contact.normal);
            solver.AddFriction(along(tangent), row, contact.material.friction);
            solver.AddFriction(along(glm::cross(contact.normal, tangent)), row, contact.material.friction);
        }
    }
    return added;
}

}  // namespace

// Gravity comes first so that contacts are sought with the velocities of the coming step. Calling
// this twice before solving would add gravity twice.
void PhysicsWorld::CreateContacts(const PhysicsStep& settings, float deltaTime) {
    m_contacts.clear();
    m_triggerEvents.clear();
    for (RigidBody& body : Bodies().first(MovingCount())) {
        if (body.IsDynamic()) body.velocity.linear += settings.gravity * (body.gravityFactor * deltaTime);
    }
    FindContacts(*this, m_joints, deltaTime, m_contacts, m_triggerEvents);
}

void PhysicsWorld::Solve(const PhysicsStep& settings, float deltaTime) {
    m_collisionEvents.clear();
    // The old events are already gone here, so an empty step reports none. Going on would divide
    // by zero in the solver.
    if (deltaTime <= 0) return;

    // Bullet solves what nothing holds to the world; our own solver the rest, and then moves every body.
    const std::span<RigidBody> moving = Bodies().first(MovingCount());
    const SolverChoice choice = SolverChoice::Make(moving, m_contacts, m_joints);
    const std::vector<float> bulletImpulses = BulletSolver::Solve(Bodies(), MovingCount(), m_contacts, m_joints, choice,
                                                                  {.iterations = settings.solverIterationCount,
                                                                   .allowedDepth = ALLOWED_DEPTH,
                                                                   .minBounceSpeed = MIN_BOUNCE_SPEED},
                                                                  deltaTime);

    // The constructor copies the velocities, so it has to run after Bullet has had the bodies.
    Solver solver(moving, deltaTime);
    // Parallel to `m_contacts`. An empty entry means that the contact is disabled or was left to
    // Bullet.
    std::vector<std::optional<ContactRows>> contactRows(m_contacts.size());
    for (size_t i = 0; i < m_contacts.size(); ++i) {
        const ContactManifold& contact = m_contacts[i];
        if (!contact.disabled && choice.IsOwn(contact.a.body)) contactRows[i] = AddContactRows(solver, contact);
    }
    // Joints come last, so that what little error the solver leaves is never in them.
    for (const BodyJoint& joint : m_joints) {
        if (choice.IsOwn(joint.bodyA) || choice.IsOwn(joint.bodyB)) AddJointRows(solver, Bodies(), joint);
    }

    solver.SolveVelocities(settings.solverIterationCount);
    for (size_t i = 0; i < m_contacts.size(); ++i) {
        const ContactManifold& contact = m_contacts[i];
        if (contact.disabled ||
            contact.material.collisionResponse != CollisionResponse::COLLIDE_RAISE_COLLISION_EVENTS) {
            continue;
        }
        float impulse = 0;
        bool touched = false;
        if (contactRows[i]) {
            for (const int row : std::span(contactRows[i]->rows).first(contact.pointCount)) {
                impulse += solver.Impulse(row);
                touched |= solver.GapAfterStep(row) < TOUCH_DISTANCE;
            }
        } else {
            impulse = bulletImpulses[i];
            const RigidBody& a = Bodies()[size_t(contact.a.body)];
            // Bodies past the moving ones count as still. The cast makes a negative index huge, so
            // it lands here too.
            const RigidBody* b = size_t(contact.b.body) < MovingCount() ? &Bodies()[size_t(contact.b.body)] : nullptr;
            for (const ContactPoint& point : contact.Points()) {
                // The normal points from B to A, so stepping back along it by the distance gives
                // the point on B.
                const float3 onB = point.position - contact.normal * point.distance;
                const float3 relative = a.VelocityAt(point.position) - (b ? b->VelocityAt(onB) : float3());
                touched |= point.distance + glm::dot(relative, contact.normal) * deltaTime < TOUCH_DISTANCE;
            }
        }
        if (touched || impulse > 0) RaiseCollisionEvent(contact, impulse);
    }
    // This must follow the event loop: it zeroes the impulses and erases the friction rows, which
    // shifts the row indices kept above.
    solver.SolvePositions(settings.solverIterationCount);
    solver.MoveBodies();
}

void PhysicsWorld::RaiseCollisionEvent(const ContactManifold& contact, float impulse) {
    CollisionEvent event{.a = contact.a, .b = contact.b, .normal = contact.normal, .impulse = impulse};
    for (const ContactPoint& point : contact.Points()) {
        event.averageContactPoint += (point.position - contact.normal * point.distance) / float(contact.pointCount);
    }
    const auto earlier = std::ranges::find_if(m_collisionEvents, [&](const CollisionEvent& other) {
        return other.a.body == event.a.body && other.a.key == event.a.key && other.b.body == event.b.body;
    });
    // Triangle contacts between the same pair share one event, that of the strongest: impulses of
    // 2, 5 and 3 leave only the 5. Other contacts each get their own.
    if (earlier == m_collisionEvents.end() || !contact.isOnTriangle) {
        m_collisionEvents.push_back(event);
    } else if (impulse > earlier->impulse) {
        *earlier = event;
    }
}

}  // namespace engine

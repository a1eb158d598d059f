/*
 * Finds where moving bodies touch or will touch others within a step, and turns leaf pairs into
 * contact manifolds or trigger events. The constructor prepares what the search reads: the sorted
 * jointed pairs and the reach of each mover. Run then takes one body at a time, gathers its
 * partners and its leaves, and lets each leaf collect encounters with all partners before they are
 * resolved together. The scratch vectors are cleared and refilled along the way, so their contents
 * last only for the body, leaf or partner in hand.
 */
#include "engine/physics/simulation/ContactFinder.h"

#include "engine/physics/simulation/Encounter.h"

namespace engine {

namespace {

class ContactFinder {
public:
    ContactFinder(const CollisionWorld& world, std::span<const BodyJoint> joints, float deltaTime,
                  std::vector<ContactManifold>& contacts, std::vector<TriggerEvent>& triggers)
        : m_world(world), m_bodies(world.Bodies()), m_deltaTime(deltaTime), m_contacts(contacts), m_triggers(triggers) {
        for (const BodyJoint& joint : joints) {
            // Stored with the smaller index first, so joints from 7 to 3 and from 3 to 7 both give
            // (3, 7). FindPartners uses a binary search, which needs this and the sort below.
            if (!joint.enableCollision) m_joinedPairs.emplace_back(std::minmax(joint.bodyA, joint.bodyB));
        }
        std::ranges::sort(m_joinedPairs);
        for (const RigidBody& body : m_bodies.first(world.MovingCount())) m_movers.push_back(Describe(body));
    }

    void Run() {
        for (int body = 0; body < std::ssize(m_movers); ++body) {
            // A body without a collider has an empty reach, and its collider is dereferenced
            // below.
            if (m_movers[body].reach.IsEmpty()) continue;
            FindPartners(body);
            if (m_partners.empty()) continue;
            m_ownLeaves.clear();
            m_bodies[body].collider->CollectLeaves(m_bodies[body].placement, SweptBox(m_movers[body].reach),
                                                   m_ownLeaves);
            for (const ColliderLeaf& leaf : m_ownLeaves) CollideLeaf(body, leaf);
        }
    }

private:
    struct Mover {
        /// All that the body can come near in this step.
        Aabb reach;
        CollisionFilter filter;
        float3 center;
        /// How far the centre of mass moves in this step, and the turn about it.
        float3 shift;
        float3 turn;

        // A straight-line estimate: a turn of 0.1 about z moves a point that lies 2 along x from
        // the centre by 0.2 along y.
        float3 ShiftAt(float3 point) const { return shift + glm::cross(turn, point - center); }
    };

    Mover Describe(const RigidBody& body) const {
        const Aabb bounds = BoundsInWorld(body);
        if (bounds.IsEmpty()) return {};
        Mover mover{.filter = body.collider->Filter(),
                    .center = body.CenterOfMass(),
                    .shift = body.velocity.linear * m_deltaTime,
                    .turn = body.AngularVelocity() * m_deltaTime};
        // No point of the box is farther than this from the centre of mass, so radius times angle
        // bounds the path of each point. A radius of 2 and a turn of 0.1 give a swing of 0.2, to
        // which RANGE adds 0.05.
        const float radius = glm::distance(bounds.Center(), mover.center) + glm::length(bounds.Extents());
        const float swing = radius * glm::length(mover.turn);
        mover.reach = SweptBox(Expanded(bounds, swing + Encounter::RANGE), mover.shift).Bounds();
        return mover;
    }

    /// A pair of moving bodies is looked at once: from the dynamic one, or else from the earlier.
    bool Leads(int body, int other) const {
        // If 5 is dynamic and 2 is not, 5 leads, which keeps the dynamic body as A. A body never
        // leads itself, so it cannot become its own partner.
        const bool isDynamic = m_bodies[body].IsDynamic();
        return isDynamic == m_bodies[other].IsDynamic() ? body < other : isDynamic;
    }

    void FindPartners(int body) {
        const Mover& mover = m_movers[body];
        const SweptBox reach(mover.reach);
        m_partners.clear();
        m_world.FindStaticBodies(reach, m_partners);
        std::erase_if(m_partners, [&](int other) { return !mover.filter.Meets(m_bodies[other].collider->Filter()); });
        for (int other = 0; other < std::ssize(m_movers); ++other) {
            if (mover.filter.Meets(m_movers[other].filter) && Leads(body, other) &&
                reach.Touches(m_movers[other].reach)) {
                m_partners.push_back(other);
            }
        }
        std::erase_if(m_partners, [&](int other) {
            return std::ranges::binary_search(m_joinedPairs, std::pair<int, int>(std::minmax(body, other)));
        });
    }

    void CollideLeaf(int body, const ColliderLeaf& leaf) {
        if (leaf.collider->GetMaterial().collisionResponse == CollisionResponse::NONE) return;
        // Cleared for each leaf but not for each partner: ResolveEncounters can recognise a seam
        // between two ground bodies only when it sees both at once.
        m_encounters.clear();
        for (const int partner : m_partners) CollideLeafWith(body, leaf, partner);
        ResolveEncounters(leaf.shape, m_encounters, m_contacts);
    }

    void CollideLeafWith(int body, const ColliderLeaf& leaf, int partner) {
        const Aabb bounds = leaf.shape.Bounds();
        LeafMotion motion{m_movers[body].ShiftAt(bounds.Center())};
        float turn = glm::length(m_movers[body].turn);
        if (partner < std::ssize(m_movers)) {
            // The motion becomes relative, so the partner can be treated as standing still at its
            // present placement. Adding the lengths of both turns bounds the relative turn,
            // whichever way they point.
            motion.shift -= m_movers[partner].ShiftAt(bounds.Center());
            turn += glm::length(m_movers[partner].turn);
        }
        // Rounding gains no reach by turning. Extents of (0.5, 1.5, 0.5) with radius 0.5 leave (0,
        // 1, 0), so a turn of 0.1 gives a swing of 0.1.
        motion.swing = turn * glm::length(bounds.Extents() - leaf.shape.Radius());

        const RigidBody& other = m_bodies[partner];
        m_otherLeaves.clear();
        other.collider->CollectLeaves(
            other.placement, SweptBox(Expanded(bounds, motion.swing + Encounter::RANGE), motion.shift), m_otherLeaves);

        for (const ColliderLeaf& otherLeaf : m_otherLeaves) {
            if (!leaf.collider->Filter().Meets(otherLeaf.collider->Filter())) continue;
            const BodyLeaf a{body, m_bodies[body].entity, leaf.key};
            const BodyLeaf b{partner, other.entity, otherLeaf.key};
            const PhysicsMaterial material =
                leaf.collider->GetMaterial().CombinedWith(otherLeaf.collider->GetMaterial());

            if (material.collisionResponse == CollisionResponse::RAISE_TRIGGER_EVENTS) {
                // Overlap is tested where the shapes are now, without their motion. Further leaves
                // of the same two bodies add no second event.
                if (!HasTriggered(body, partner) && Separate(leaf.shape, otherLeaf.shape).distance <= 0) {
                    m_triggers.push_back({a, b});
                }
            } else if (material.collisionResponse != CollisionResponse::NONE && m_bodies[body].IsDynamic()) {
                // The target is held by value in the encounter, because m_otherLeaves is refilled
                // for the next partner before the encounters are resolved.
                if (const std::optional<Impact> impact = Foresee(leaf.shape, motion, otherLeaf.shape)) {
                    m_encounters.push_back(
                        {a, b, material, otherLeaf.shape, !other.IsDynamic(), motion.shift, *impact});
                }
            }
        }
    }

    bool HasTriggered(int body, int partner) const {
        // Run finishes one body before the next, so the events of this body are together at the
        // end of the list and the search may stop at the first that belongs to another.
        for (auto event = m_triggers.rbegin(); event != m_triggers.rend() && event->a.body == body; ++event) {
            if (event->b.body == partner) return true;
        }
        return false;
    }

    const CollisionWorld& m_world;
    std::span<const RigidBody> m_bodies;
    float m_deltaTime;
    std::vector<ContactManifold>& m_contacts;
    std::vector<TriggerEvent>& m_triggers;
    std::vector<std::pair<int, int>> m_joinedPairs;
    // Entry i describes body i, since moving bodies come first in the world. A partner index at or
    // beyond the size is a static body.
    std::vector<Mover> m_movers;

    // Of the body and the leaf in hand.
    std::vector<int> m_partners;
    std::vector<ColliderLeaf> m_ownLeaves;
    std::vector<ColliderLeaf> m_otherLeaves;
    std::vector<Encounter> m_encounters;
};

}  // namespace

void FindContacts(const CollisionWorld& world, std::span<const BodyJoint> joints, float deltaTime,
                  std::vector<ContactManifold>& contacts, std::vector<TriggerEvent>& triggers) {
    ContactFinder(world, joints, deltaTime, contacts, triggers).Run();
}

}  // namespace engine

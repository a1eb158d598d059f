#pragma once

#include "engine/physics/geometry/Sweep.h"
#include "engine/physics/simulation/Contacts.h"

namespace engine {

/// How a leaf moves against another in one step.
struct LeafMotion {
    float3 shift;
    /// How much farther its turning can carry a point of it.
    float swing = 0;
};

/// A leaf that a moving leaf touches or may touch in this step: a contact that has yet to prove real.
struct Encounter {
    /// Nothing farther than this from the moving leaf's path is encountered.
    static constexpr float RANGE = 0.05f;

    BodyLeaf a;
    BodyLeaf b;
    PhysicsMaterial material;
    ConvexShape target;
    /// Whether the target cannot be pushed away.
    bool isGround = false;
    float3 shift;
    Impact impact;
};

/// When and where a moving shape meets a target, if the solver has to know of it.
std::optional<Impact> Foresee(const ConvexShape& moving, const LeafMotion& motion, const ConvexShape& target);

/// Turns all the encounters of one moving leaf into contacts. It leaves out the seams of the ground: edges and buried
/// faces that the leaf cannot reach because other ground holds it off, whichever mesh or body they belong to.
void ResolveEncounters(const ConvexShape& moving, std::span<Encounter> encounters,
                       std::vector<ContactManifold>& contacts);

}  // namespace engine

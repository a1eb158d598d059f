#pragma once

#include "engine/physics/simulation/Contacts.h"
#include "engine/physics/simulation/PhysicsJoint.h"
#include "engine/physics/simulation/RigidBody.h"

namespace engine {

/// Which solver moves each body. A body held by a joint to the world, such as a rider kept to its lane, and all that
/// touches it or is jointed to it, is solved by our own `Solver`: it keeps a wheel in contact over the seams of the
/// ground. Everything else, ragdolls and loose bodies, goes to Bullet's sequential-impulse solver.
struct SolverChoice {
    /// For each moving body.
    std::vector<bool> ownSolver;

    static SolverChoice Make(std::span<const RigidBody> moving, std::span<const ContactManifold> contacts,
                             std::span<const BodyJoint> joints);
    bool IsOwn(int body) const { return size_t(body) < ownSolver.size() && ownSolver[body]; }
};

/// Solves the contacts and joints of the bodies that the choice gives to Bullet. It changes their velocities, and
/// moves them out of what they overlap by a motion that is not kept; the caller moves them by their velocities.
class BulletSolver {
public:
    struct Settings {
        int iterations = 4;
        /// How deep a body may rest in another.
        float allowedDepth = 0;
        /// Slower impacts do not bounce.
        float minBounceSpeed = 0;
    };

    /// The impulse along the normal that each contact took, in the order of the contacts; zero for those not solved.
    /// The first `movingCount` bodies move; joints may also name the fixed ones after them.
    static std::vector<float> Solve(std::span<RigidBody> bodies, size_t movingCount,
                                    std::span<const ContactManifold> contacts, std::span<const BodyJoint> joints,
                                    const SolverChoice& choice, Settings settings, float deltaTime);
};

}  // namespace engine

#pragma once

#include "engine/physics/simulation/PhysicsJoint.h"
#include "engine/physics/simulation/Solver.h"

namespace engine {

/// Gives the solver the rows that stand for a joint's constraints.
void AddJointRows(Solver& solver, std::span<const RigidBody> bodies, const BodyJoint& joint);

}  // namespace engine

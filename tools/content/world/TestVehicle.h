#pragma once

#include "content/builder/Step.h"

// The test vehicle of the track editor: a small bike as a tree of named scene objects, with its meshes and the plain
// lit material that the editor's debug shapes are drawn with.

namespace Content {

/// Writes the resources `rigs/test_vehicle.prefab`, its meshes under `rigs/test_vehicle/`, and
/// `materials/debuglit.mat`.
void PlanTestVehicle(Step& step);

}  // namespace Content

#pragma once

#include "content/world/Catalog.h"

// The reward box: a chest with a hinged lid, its controller and its drop, open and tap clips.

namespace Content {

/// The box's source: `lootbox/lootbox.json`. It writes `RemoteAssets/Rigs/lootbox.prefab` with its controller, clips,
/// meshes and material.
void PlanLootbox(Step& step, CatalogPlan& catalog);

}  // namespace Content

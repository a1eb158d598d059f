#pragma once

#include "content/world/Catalog.h"

// The riders: one character with both body types and every cosmetic model, the bike and the board, their materials,
// the three rigs with their controllers and state clips, the three ragdolls, and a clip for every trick.

namespace Content {

/// The rigs' sources: `rigs/character.json` (skeleton, body types, models), `rigs/gear.json` (bike and board),
/// `rigs/materials.json` (paints), `clips/<sport>.json` (poses and the clips of each state), `clips/tricks.json`.
void PlanRiders(Step& step, CatalogPlan& catalog);

}  // namespace Content

#pragma once

#include <functional>

#include "content/world/Catalog.h"
#include "content/world/Geometry.h"

// The riders: one character with both body types and every cosmetic model, the bike and the board, their materials,
// the three rigs with their controllers and state clips, the three ragdolls, and a clip for every trick.

namespace Content {

/// The rigs' sources: `rigs/character.json` (skeleton, body types, models), `rigs/gear.json` (bike and board),
/// `rigs/materials.json` (paints), `clips/<sport>.json` (poses and the clips of each state), `clips/tricks.json`.
void PlanRiders(Step& step, CatalogPlan& catalog);

/// The bars that a wheel of the gear is drawn with, about its hub at `center` and turning about x: each bar runs
/// `from` one point `to` another with a cross-section of `size`.
void WheelBars(float3 center, float radius, const std::function<void(float3 from, float3 to, float2 size)>& bar);

}  // namespace Content

#pragma once

#include "content/world/Catalog.h"

// The game's sound banks, synthesised from `sounds/sounds.json`: the samples, and the events that play them with
// their parameters. The banks go into the catalog under the labels that the game asks for.

namespace Content {

void PlanSounds(Step& step, CatalogPlan& catalog);

}  // namespace Content

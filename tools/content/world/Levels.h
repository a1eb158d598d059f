#pragma once

#include "content/world/Catalog.h"

// The blocks of every sport, built from `blocks/<sport>.json` into level packages with their level infos and
// thumbnails; the entity templates that they place; and the tracks of `data/tracks.json`, made of those blocks.

namespace Content {

void PlanLevels(Step& step, CatalogPlan& catalog);

}  // namespace Content

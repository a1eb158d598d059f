// Builds what the game rides and opens: the riders' rigs and clips, the blocks, the tracks, the sounds, the reward box,
// the editor's test vehicle, and the catalog that lists them.

#include "content/sounds/Sounds.h"
#include "content/world/Levels.h"
#include "content/world/Lootbox.h"
#include "content/world/Rigs.h"
#include "content/world/TestVehicle.h"

int main(int argc, char** argv) {
    return Content::RunStep(argc, argv, [](Content::Step& step) {
        Content::CatalogPlan catalog;
        Content::PlanRiders(step, catalog);
        Content::PlanLevels(step, catalog);
        Content::PlanSounds(step, catalog);
        Content::PlanLootbox(step, catalog);
        Content::PlanTestVehicle(step);
        catalog.PlanCatalog(step);
    });
}

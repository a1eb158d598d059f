// Builds what the game rides: the riders' rigs and clips, and the catalog that lists them.

#include "content/world/Rigs.h"

int main(int argc, char** argv) {
    return Content::RunStep(argc, argv, [](Content::Step& step) {
        Content::CatalogPlan catalog;
        Content::PlanRiders(step, catalog);
        catalog.PlanCatalog(step);
    });
}

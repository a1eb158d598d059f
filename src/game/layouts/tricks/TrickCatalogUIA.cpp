/*
 * Lays out a viewport 1260 wide and as high as its parent, scrolled to the top at the start,
 * around a grid whose height follows its cells; no cards are added here.
 */
#include "game/layouts/tricks/TrickCatalogUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(TrickCatalogUIA);

TrickCatalogUIA::TrickCatalogUIA(UIElement parent) {
    auto base = Base(parent);
    auto scroller = base.Child("Scroller", FixedSize(1260), ContainerSize()).Viewport();
    scroller.Scroller().AlignV(VerticalAlignment::TOP)->SetNormalizedPosition(0, 1);
    // The side paddings of 20 leave 1220 of the 1260, exactly four cells at the minimum width: 4
    // times 290 plus 3 gaps of 20.
    scroller.Child("Grid", ContainerSize(), ContentSize(),
                   Grid().CellAspectRatio(1.2f).MinCellSize(290, 0).MaxCellSize(320, 0).Spacing(20).Padding(
                       Lbrt(20, 100, 20, 100)));
    Initialized(base);
}

}  // namespace Scrimlands

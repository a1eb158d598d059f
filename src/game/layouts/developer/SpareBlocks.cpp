/*
 * Builds a progress bar and two blocks of three offer slots. The bar binds its fill to a
 * parameter, so a new progress value changes the fill without rebuilding anything. The blocks hold
 * only empty elements, which they hand out through Offer1 to Offer3 for other code to fill.
 */
#include "game/layouts/developer/SpareBlocks.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(VerticalProgressBarUIA);
REGISTER_LAYOUT(WideHorizontal_3UIA);
REGISTER_LAYOUT(WideVertical_3UIA);

namespace {

List WideColumn() {
    return List(Axle::VERTICAL).Spacing(8).Padding(Lbrt(0, 0, 0, 50));
}

}  // namespace

VerticalProgressBarUIA::VerticalProgressBarUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(40).PivotAndAlignment(0), ContainerSize());
    auto bar = base.Child("Bar").Padding(2);
    FlatFill(bar).Seams(2).OnlyEdges();
    // The ratio is the share of the bar's inner height, so 0.25 fills a quarter. The value is
    // passed on unchanged, and callers should keep it between 0 and 1.
    FlatFill(bar.Child("Fill", ContainerSize(), ContainerSize().PivotAndAlignment(0))
                 .V(&ContainerSize::SetRatio, Use(p.m_progress)));
    Initialized(base);
}

WideHorizontal_3UIA::WideHorizontal_3UIA(UIElement parent) {
    auto base = Base(parent, ContainerSize().MinSize(700), ContainerSize(), WideColumn());
    // The column has this row as its single child, so the gaps between offers come from the row's
    // own spacing. At the minimum width of 700 each slot gets (700 - 2 * 8) / 3 = 228.
    auto row = base.Child("List", ContainerSize(), Fill(), List().Spacing(8));
    row.Child("Offer_1", Fill(), ContainerSize()).As(Offer1);
    row.Child("Offer_2", Fill(), ContainerSize()).As(Offer2);
    row.Child("Offer_3", Fill(), ContainerSize()).As(Offer3);
    Initialized(base);
}

WideVertical_3UIA::WideVertical_3UIA(UIElement parent) {
    auto base = Base(parent, ContainerSize().MinSize(700), ContainerSize(), WideColumn());
    base.Child("Offer_1", ContainerSize(), Fill()).As(Offer1);
    base.Child("Offer_2", ContainerSize(), Fill()).As(Offer2);
    base.Child("Offer_3", ContainerSize(), Fill()).As(Offer3);
    Initialized(base);
}

}  // namespace Scrimlands

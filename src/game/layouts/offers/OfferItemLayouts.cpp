#include "game/layouts/offers/OfferItemLayouts.h"

#include "game/layouts/rewards/RewardItems.h"

namespace Scrimlands {

namespace {

constexpr float ITEM_SPACING = 20;

List Row() {
    return List().Spacing(ITEM_SPACING);
}

List Column() {
    return List(Axle::VERTICAL).Spacing(ITEM_SPACING);
}

/// A small cell over the others, at the given side and with its top edge at the given height.
ElementBuilder BadgeCell(ElementBuilder base, float side, float top) {
    return base.Child("content_container_1", ContainerSize(0.17f).PivotAndAlignment(side).IgnoreLayout(),
                      ContainerSize(0.5f).PivotAndAlignment(1, top).IgnoreLayout(), Column());
}

}  // namespace

REGISTER_LAYOUT(ZV_oIC_hUIA, "JiYbkOrAJ0-X12E");

ZV_oIC_hUIA::ZV_oIC_hUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), Fill(), Row());
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oIC_h_rUIA, "_NnlX51TikaUqOo");

ZV_oIC_h_rUIA::ZV_oIC_h_rUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), Fill(), Row().RelativePadding(Lbrt(0.3f, 0, 0, 0)));
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oIC_g_2x2UIA, "WOtqJbwMBUWBhzp");

ZV_oIC_g_2x2UIA::ZV_oIC_g_2x2UIA(UIElement parent, Params params) : OfferItemsAssembly(std::move(params)) {
    auto cells =
        Grid().Spacing(ITEM_SPACING).MinCellSize(50, 50).MaxCellSize(500, 500).MinCellCount(2, 2).MaxCellCount(2, 2);
    auto base = Base(parent, ContainerSize(), ContainerSize(), cells);
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oIC_1v1UIA, "11_luf9nX0Ov8VJ");

ZV_oIC_1v1UIA::ZV_oIC_1v1UIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), Fill(), List().Spacing(-40));
    base.Child("content_container_1", Fill(), ContainerSize()).As(ContentContainer1);
    base.Child("content_container_2", Fill(1.618f), ContainerSize()).As(ContentContainer2);
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oIC_2v1UIA, "9nJEvdcuNkKQfu3");

ZV_oIC_2v1UIA::ZV_oIC_2v1UIA(UIElement parent, Params params) : OfferItemsAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), Row().Padding(Lbrt(20, 0, 0, 0)));
    base.Child("content_container_1-2", Fill(), ContainerSize(), Column()).As(ContentContainer12);
    base.Child("content_container_3", Fill(2), AspectRatio()).As(ContentContainer3);
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oIC_1p1v1UIA, "-NBos1_IW0qD6sl");

ZV_oIC_1p1v1UIA::ZV_oIC_1p1v1UIA(UIElement parent, Params params) : OfferItemsAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), Row().Padding(Lbrt(20, 0, 0, 0)));
    base.Child("content_container_2", Fill(), ContainerSize(), Column().Padding(Lbrt(0, 0, -70, 0)))
        .As(ContentContainer2);
    BadgeCell(base, 0, 1).As(ContentContainer1);
    base.Child("content_container_3", Fill(1.3f), AspectRatio()).As(ContentContainer3);
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oIC_1p1v1_trackUIA, "_3zcXOSwJEqM2K8");

ZV_oIC_1p1v1_trackUIA::ZV_oIC_1p1v1_trackUIA(UIElement parent, Params params) : OfferItemsAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().RelativePadding(Lbrt(0.02f, 0, 0.16f, 0)));
    auto side = base.Child("content_container_2", Fill(), ContainerSize(), Column().Padding(Lbrt(0, 0, -70, 130)));
    side.As(ContentContainer2).Nest<ZVRewardItemTrickCardUIA>("ZV Reward Item Trick Card");
    BadgeCell(base, 1, 0.8f).Layer(1).As(ContentContainer1);
    base.Child("content_container_3", Fill(1.2f), AspectRatio()).As(ContentContainer3);
    Initialized(base);
}

}  // namespace Scrimlands

#include "game/layouts/offers/OfferGrids.h"

#include "game/layouts/containers/OfferContainers.h"

namespace Scrimlands {

namespace {

constexpr float WIDE = 1.618f;
constexpr float OFFER_SPACING = 60;

Grid Cells(int columns) {
    return Grid()
        .Spacing(OFFER_SPACING)
        .MinCellSize(50, 50)
        .MaxCellSize(500, 500)
        .MinCellCount(columns, 2)
        .MaxCellCount(columns, 2);
}

List Row() {
    return List().Spacing(OFFER_SPACING);
}

List Column() {
    return List(Axle::VERTICAL).Spacing(OFFER_SPACING);
}

}  // namespace

REGISTER_LAYOUT(ZV_oC_g_1x2UIA, "LtB4luPcvEOKO2B");

ZV_oC_g_1x2UIA::ZV_oC_g_1x2UIA(UIElement parent, Params params) : OfferGridAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(0.382f), Fill(), Cells(1));
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oC_g_2x2UIA, "1A6kpd20S0acP50");

ZV_oC_g_2x2UIA::ZV_oC_g_2x2UIA(UIElement parent, Params params) : OfferGridAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(), Fill(), Cells(2));
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oC_g_3x2UIA, "dpVQPcGU4ku06SR");

ZV_oC_g_3x2UIA::ZV_oC_g_3x2UIA(UIElement parent, Params params) : OfferGridAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(WIDE), Fill(), Cells(3));
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oC_w_g_2x2UIA, "1A6kpd20S0acP50", DesignId::SHARED);

ZV_oC_w_g_2x2UIA::ZV_oC_w_g_2x2UIA(UIElement parent, Params params) : OfferGridAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(), Fill(), Cells(2));
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oC_w_g_3x2UIA, "dpVQPcGU4ku06SR", DesignId::SHARED);

ZV_oC_w_g_3x2UIA::ZV_oC_w_g_3x2UIA(UIElement parent, Params params) : OfferGridAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(WIDE), Fill(), Cells(3));
    for (int i = 0; i < 6; ++i) {
        base.Nest<ZVContainerOfferUIA>(i == 0 ? "ZV Container Offer" : fmt::format("ZV Container Offer {}", i));
    }
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oC_m_hUIA, "qknctYelCEGH-Kp");

ZV_oC_m_hUIA::ZV_oC_m_hUIA(UIElement parent, Params params) : OfferGridAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(), Fill(), Row());
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oC_m_vUIA, "QWm8eeoaG0KxSj-");

ZV_oC_m_vUIA::ZV_oC_m_vUIA(UIElement parent, Params params) : OfferGridAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(0.6f), Fill(), Column());
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oC_w_hUIA, "Mrltb1u5jE6F6-r");

ZV_oC_w_hUIA::ZV_oC_w_hUIA(UIElement parent, Params params) : OfferGridAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(WIDE), Fill(), Row());
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oC_w_vUIA, "zr2Fjnewg0Wnzcb");

ZV_oC_w_vUIA::ZV_oC_w_vUIA(UIElement parent, Params params) : OfferGridAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(WIDE), Fill(), Column());
    Initialized(base);
}

REGISTER_LAYOUT(ZV_oC_w_2v1UIA, "awP8vprrmECWBI4");

ZV_oC_w_2v1UIA::ZV_oC_w_2v1UIA(UIElement parent, Params params) : OfferGridAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(WIDE), Fill(), Row());
    base.Child("content_container_1-2", Fill(), ContainerSize(), Column()).As(ContentContainer12);
    base.Child("content_container_3", Fill(2), ContainerSize(), List(Axle::VERTICAL)).As(ContentContainer3);
    Initialized(base);
}

}  // namespace Scrimlands

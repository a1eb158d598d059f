/*
 * Builds an offer badge: a coloured plate with a large discount text above a small header line.
 * The flash and the outline are built once and switched by parameters, so a later change of a
 * setter's value needs no rebuild.
 */
#include "game/layouts/offers/DiscountNotificationUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/effects/FrameHighlights.h"

namespace Scrimlands {

REGISTER_LAYOUT(DiscountNotificationUIA);

DiscountNotificationUIA::DiscountNotificationUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    FlatFill(base).Color(Use(p.m_discountColor)).As(BaseElementGraphics);
    // Ignoring the layout on both axes lets the effect cover the plate without counting towards
    // its size.
    base.Child("Flash", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Active(Use(p.m_flashVisible))
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    base.Child("Outline", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Active(Use(p.m_outlineVisible))
        .Nest<FrameHighlightUIA>("Frame Highlight", {.m_width = 6});

    auto content = base.Child("Content", ContainerSize(), ContainerSize(),
                              List(Axle::VERTICAL, Alignment::CENTER).Spacing(1).Padding(Lrtb(0, 0, 4, 0)));
    auto discount =
        HeadingText(content.Child("Text", Fill(), Fill()), Use(p.m_discount)).Font(FontPaths::HEADING_ALTERNATE);
    // Both texts shrink to fit, from at most 50 here and 24 below, so longer strings stay inside
    // the badge.
    discount.Color(Use(p.m_textColor)).AutoSize().AutoSizeMax(50).Weight(0.2f).Center().Middle().Uppercase();
    auto header = HeadingText(content.Child("Header", Fill(), GraphicsSize().MaxSize(20)), Use(p.m_discountHeader));
    header.Color(Use(p.m_textColor)).AutoSize().AutoSizeMax(24).Center().Middle().Uppercase();
    Initialized(base);
}

}  // namespace Scrimlands

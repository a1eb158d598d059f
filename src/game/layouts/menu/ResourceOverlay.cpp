/*
 * Builds the corner button and the bar that holds it. The bar places its groups independently,
 * with the button and messages at the left and the resources at the right, so a change of width in
 * one does not move the others. Only the resources form a vertical list, stacked from the top
 * bar's widgets down.
 */
#include "game/layouts/menu/ResourceOverlay.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(TopLeftButtonUIA);
REGISTER_LAYOUT(ResourceOverlayUIA);

TopLeftButtonUIA::TopLeftButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The plate reaches 8 past the left and top edges of its parent, and the padding of 8 on those
    // two sides brings the content back inside.
    auto base = Base(parent, FixedSize(208).PivotAndAlignment(0).Offset(-8), Anchored().MarginMax(-8))
                    .Padding(Lbrt(8, 15, 0, 8))
                    .ConsumePointer();
    FlatFill(base).Color("353535B3").As(BaseElementGraphics);
    FlatBorder(base, 8).As(BaseElementGraphics1);
    // The key is fixed, while the icon and caption are parameters: changing them does not change
    // what the button does.
    base.Button("back").As(BaseElementController);
    base.Child("Image", ContainerSize(), ContainerSize(0.85f).PivotAndAlignment(1))
        .Child("Settings", GraphicsSize(), ContainerSize(0.8f))
        .Image(Use(p.m_image));
    BodyText(base.Child("Text", ContainerSize(), FixedSize(20).PivotAndAlignment(0)), Use(p.m_text))
        .Size(24)
        .Center()
        .Middle()
        .Uppercase();
    Initialized(base);
}

ResourceOverlayUIA::ResourceOverlayUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize().MaxSize(140).PivotAndAlignment(1)).Interactable(false);
    base.Nest<TopLeftButtonUIA>("Top Left Button").As(TopLeftButton);
    // The corner button is 208 wide and shifted by -8, so it ends at 200; the left padding of 220
    // leaves a gap of 20. Adjust it together with the button's width.
    base.Child("Messaging", ContentSize().PivotAndAlignment(0), ContainerSize().MaxSize(120).PivotAndAlignment(1),
               List().Spacing(30).Padding(Lbrt(220, 0, 30, 20)))
        .Interactable(false)
        .Nest<MessagingButtonUIA>("Messaging Button")
        .As(MessagingButton);
    base.Child("Season", ContentSize(), ContainerSize())
        .Padding(Lbrt(0, 0, 0, 20))
        .Nest<BonusAndSeasonUIA>("Bonus And Season")
        .As(BonusAndSeason);
    // The outer element carries the margins to the screen edge, the inner one the list with its
    // spacing.
    auto column = base.Child("Resources", ContentSize().PivotAndAlignment(1), ContainerSize())
                      .Padding(Lbrt(0, 0, 30, 20))
                      .Child("Resources", ContentSize().PivotAndAlignment(1), ContainerSize(),
                             List(Axle::VERTICAL, Alignment::MAX).Spacing(8));
    column.Nest<ResourceBarUIA>("Resources").As(Resources);
    column.Nest<BuildResourcesUIA>("Build Resources").As(BuildResources);
    column.Nest<ResourceBarTicketsUIA>("Resource Bar Tickets").As(ResourceBarTickets);
    Initialized(base);
}

}  // namespace Scrimlands

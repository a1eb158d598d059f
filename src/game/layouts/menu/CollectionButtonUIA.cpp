/*
 * Builds a button of 220 by 170 in one pass, from its plate and key to the heading, the strip with
 * the amount and the notification badge.
 */
#include "game/layouts/menu/CollectionButtonUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(CollectionButtonUIA);

CollectionButtonUIA::CollectionButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(220), FixedSize(170).PivotAndAlignment(0), List().Padding(8)).ConsumePointer();
    FlatFill(base).As(BaseElementGraphics);
    FlatBorder(base, 8).Clipping().As(BaseElementGraphics1);
    base.Button("open_collection").As(BaseElementController);

    auto content = base.Child("Content", ContainerSize(), ContainerSize(),
                              List(Axle::VERTICAL).Spacing(4).Padding(Lbrt(4, 0, 4, 0)));
    auto header =
        HeadingText(content.Child("Header", Fill(), GraphicsSize().PivotAndAlignment(1)), "COLLECT &\nCUSTOMIZE");
    header.TextId("collection").Color("000000").AutoSize();
    // IgnoreLayout takes the strip out of the content's vertical list, so it does not push the
    // heading. The right padding of 120 keeps the number in the left part.
    auto amount =
        content.Child("Amount", ContainerSize().PivotAndAlignment(0).IgnoreLayout(), ContainerSize().MaxSize(40))
            .Padding(Lbrt(4, 4, 120, 4));
    FlatFill(amount).Color(Use(p.m_sportColor));
    // Shown as given: a text such as "46/128" is formatted by the caller, and no share is worked
    // out here.
    AmountText(amount.Child("Number"), Use(p.m_collectionNumber));

    auto badge = base.Child("Notification Container", ContentSize().Alignment(1).IgnoreLayout(),
                            ContainerSize().MaxSize(60).PivotAndAlignment(1).IgnoreLayout());
    // The badge starts enabled with 3, which is no parameter of this button; later counts go
    // through the exposed NotificationElement.
    badge.Nest<NotificationElementUIA>("Notification Element", {.m_number = 3, .m_enabled = true})
        .As(NotificationElement);
    Initialized(base);
}

}  // namespace Scrimlands

#include "game/layouts/shop/ShopButtonUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(ShopButtonUIA);

ShopButtonUIA::ShopButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), ContainerSize(), List().Padding(10)).ConsumePointer();
    FlatFill(base).As(BaseElementGraphics);
    FlatBorder(base, 10).Clipping().As(BaseElementGraphics1);
    base.Button(Use(p.m_actionKey)).As(BaseElementController);

    auto content = base.Child("Content", Fill(), ContainerSize(),
                              List(Axle::VERTICAL, Alignment::MAX).Spacing(-4).Padding(Lbrt(12, 0, 12, 0)));
    HeadingText(content.Child("Header", Fill(), GraphicsSize()), "SHOP")
        .TextId("shop")
        .Color("000000")
        .AutoSize()
        .AutoSizeMax(80)
        .Center();
    BodyText(content.Child("Copy", ContainerSize(), GraphicsSize()), Use(p.m_shopCopy))
        .Color("686868")
        .AutoSize()
        .AutoSizeMax(30)
        .Center()
        .Uppercase();
    content.Child("Image", AspectRatio(1.25f), Fill())
        .Image(Use(p.m_shopImage))
        .Fill()
        .Clipping()
        .Pivot(0.5f, 1)
        .Alignment(0.5f, 1);

    auto badge = base.Child("Notification Container", ContentSize().Alignment(0).IgnoreLayout(),
                            ContainerSize().MaxSize(60).PivotAndAlignment(1).IgnoreLayout());
    badge.Nest<NotificationElementUIA>("Notification Element").As(NotificationElement);
    Initialized(base);
}

}  // namespace Scrimlands

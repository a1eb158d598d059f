#include "game/layouts/shop/ShopUIA.h"

#include "game/layouts/buttons/BackButtonUIA.h"
#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

ElementBuilder CardBackground(ElementBuilder card) {
    auto background = card.Child("BG", ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    return FlatFill(background).Gradient("333333", "666666", Axle::VERTICAL).UseGradient().Element();
}

TextBuilder CardText(ElementBuilder element, Setting<std::string> content, float size) {
    return element.Text(content).Size(size).Center().Middle().Font("Arial");
}

void ValueBadge(ElementBuilder badge, Exposed<Text>& text, Exposed<TransformModifier>& tilt) {
    badge.Text("6x").Size(120).Right().Bottom().Font(FontPaths::INPUT).As(text);
    badge.Transform().Rotation(10).As(tilt);
    badge.Child("Value Text", ContainerSize(), ContainerSize().PivotAndAlignment(0).Offset(-10))
        .Text("VALUE")
        .TextId("value")
        .Right()
        .Bottom();
}

ElementBuilder Section(ElementBuilder contents, const char* title, const char* titleId) {
    auto section = contents.Child(title, ContentSize(), ContainerSize(),
                                  List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(30));
    section.Child("Header", ContainerSize().PivotAndAlignment(0), FixedSize(70).PivotAndAlignment(1))
        .Text(title)
        .TextId(titleId)
        .Size(90)
        .Font(FontPaths::INPUT);
    return section;
}

void OfferGrid(ElementBuilder section, const char* secondHeader = "") {
    auto grid =
        section.Child("Grid", FixedSize(500), ContainerSize().MaxSize(750),
                      Grid().Spacing(20, 21).CellAspectRatio(1).MaxCellSize(280, 220).MaxCellCount(2, 3).Padding(20));
    grid.Nest<ShopOfferUIA>("Shop Offer");
    grid.Nest<ShopOfferUIA>("Shop Offer 1", {.m_header = secondHeader});
    for (const char* name : {"Shop Offer 2", "Shop Offer 3", "Shop Offer 4"}) grid.Nest<ShopOfferUIA>(name);
}

}  // namespace

REGISTER_LAYOUT(ShopSpecialOfferUIA);

ShopSpecialOfferUIA::ShopSpecialOfferUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(800), ContainerSize().MaxSize(360));
    base.Button("offer").As(BaseElementController);
    auto card = CardBackground(base);
    CardText(card.Child("Offer Header", ContainerSize(), ContainerSize().MaxSize(50).PivotAndAlignment(1)),
             Use(p.m_offerName), 40);

    auto content = card.Child("Content", ContainerSize(), Fill(), List().Padding(Lbrt(10, 0, 10, 0)));
    content.Child("Items", Fill(), Fill(), List().Alignment(Alignment::CENTER).Spacing(20).Padding(Lbrt(10, 6, 10, 6)));
    auto value =
        content.Child("Offer Value", Fill().MaxSize(50), ContainerSize().MaxSize(100).PivotAndAlignment(1).Offset(50));
    ValueBadge(value.Active(Use(p.m_value)).As(OfferValue), OfferValueGraphics, OfferValueModifier);

    CardText(card.Child("Price", ContainerSize(), ContainerSize().MaxSize(70).PivotAndAlignment(1)),
             Use(p.m_offerPrice), 40);
    Initialized(base);
}

REGISTER_LAYOUT(ShopOfferUIA);

ShopOfferUIA::ShopOfferUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().MaxSize(240), ContainerSize().MaxSize(300));
    base.Button("offer").As(BaseElementController);
    auto card = CardBackground(base).Padding(Lbrt(0, 0, 0, 6));
    CardText(card.Child("Offer Header", ContainerSize(), GraphicsSize()).As(OfferHeader), Use(p.m_header), 30)
        .As(OfferHeaderGraphics);

    auto content =
        card.Child("Content", ContainerSize(), Fill(), List().Alignment(Alignment::CENTER).Padding(Lbrt(10, 0, 10, 0)));
    auto value = content.Child("Offer Value", AspectRatio(0.1f).PivotAndAlignment(0, 1).Offset(5).IgnoreLayout(),
                               ContainerSize().MaxSize(100).PivotAndAlignment(1).Offset(15));
    ValueBadge(value.Active(Use(p.m_value)).As(OfferValue), OfferValueGraphics, OfferValueModifier);

    CardText(card.Child("Price", ContainerSize(), ContainerSize().MaxSize(50).PivotAndAlignment(1)),
             Use(p.m_offerPrice), 40);
    Initialized(base);
}

REGISTER_LAYOUT(ShopUIA);

ShopUIA::ShopUIA(UIElement parent) {
    auto base = Base(parent).Visible(false).ConsumePointer();
    auto content = base.Child("Content", ContainerSize(), Fill(), List(Axle::VERTICAL));
    content.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(120).PivotAndAlignment(1))
        .Padding(Lbrt(20, 0, 20, 20))
        .Nest<BackButtonUIA>("Back Button");
    content.Child("Filler", ContainerSize(), ContainerSize(0.04f));

    auto scroller = content.Child("Scroller", ContainerSize(), Fill()).Viewport();
    scroller.Scroller().Horizontal().AlignH(HorizontalAlignment::LEFT);
    auto contents =
        scroller.Child("Contents", ContentSize(), ContainerSize(), List().Spacing(60).Padding(Lbrt(100, 0, 100, 0)));
    auto offers = Section(contents, "Offers", "offers");
    offers.Nest<ShopSpecialOfferUIA>("Special Offer", {});
    offers.Nest<ShopSpecialOfferUIA>("Special Offer", {.m_value = false});
    OfferGrid(Section(contents, "Gems", "gems"), "Header");
    OfferGrid(Section(contents, "Skill Points", "skill_points"));
    OfferGrid(Section(contents, "Sport Collections", ""));
    Initialized(base);
}

}  // namespace Scrimlands

/*
 * Builds a summon card and the shop panel that offers four of them. The panel nests one card for a
 * random style above a row with one card per style, and keeps a handle to each. What tells the
 * cards apart is their params: colours, pictures, header and the action given to the button. The
 * cards come without prices; other code adds those through CostContainer.
 */
#include "game/layouts/track/SummonCards.h"

#include "foundation/text/Strings.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(LevelBlockGachaUIA);

LevelBlockGachaUIA::LevelBlockGachaUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // Fill makes cards in the same row share its width, as the three style cards do.
    auto base = Base(parent, Fill(), ContainerSize(), List(Axle::VERTICAL).Padding(8)).ConsumePointer();
    FlatFill(base).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    FlatBorder(base, 8).Clipping().As(BaseElementGraphics1);
    base.Button(Use(p.m_buttonAction)).As(BaseElementController);

    auto face = base.Child("Element 1", ContainerSize(), Fill(),
                           List(Axle::VERTICAL).Alignment(Alignment::CENTER).Padding(Lbrt(10, 0, 10, 0)));
    // Ignores the layout on both axes, since it would otherwise take a row of the vertical list.
    // Added first, it lies behind the header and the copy.
    face.Child("Image", ContainerSize(0.75f).IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Image(Use(p.m_backgroundImage))
        .Color("FFFFFF81")
        .Fill()
        .Clipping();
    auto header = face.Child("Header Container", ContainerSize(), ContentSize(), List().Alignment(Alignment::CENTER));
    header.Child("Header", Fill(), GraphicsSize())
        .Text(Use(p.m_header))
        .Color(Use(p.m_textColor))
        .AutoSize()
        .Weight(0.2f)
        .Center()
        .Middle();
    // Element() goes back from the image to its element, so that the next lines can add children
    // to it.
    auto icon = header.Child("Icon", FixedSize(), AspectRatio()).Image(Use(p.m_icon)).Element();
    icon.Child("Element 2", ContainerSize(0.7f), ContainerSize(0.83f))
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    icon.Child("Style Symbol", Anchored().Margins(20), Anchored().Margins(37, 6)).Image(Use(p.m_styleIcon));
    auto copy = face.Child("Copy", ContainerSize(), GraphicsSize()).Text(Use(p.m_copy)).Color(Use(p.m_textColor));
    copy.AutoSize().Weight(0.1f).Center().Middle().Uppercase();

    // Weighs 0.35 against the face's plain Fill(), so the costs get the smaller strip at the
    // bottom. The top padding of 4 keeps them off the border, which is drawn along that edge
    // alone.
    auto costs = base.Child("Cost Container", ContainerSize(), Fill(0.35f),
                            List().Alignment(Alignment::CENTER).Spacing(20).Padding(Lbrt(0, 0, 0, 4)));
    FlatFill(costs.As(CostContainer)).As(CostContainerGraphics);
    FlatBorder(costs, Lbrt(0, 0, 0, 4)).Clipping().As(CostContainerGraphics1);
    Initialized(base);
}

REGISTER_LAYOUT(LevelBlockShopUIA);

LevelBlockShopUIA::LevelBlockShopUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // Takes a Setting, so it serves both the header bound with Use and the fixed "X".
    const auto caption = [](ElementBuilder element, Setting<std::string> content) {
        element.Text(content).Color("000000").AutoSize().Weight(0.3f).Center().Middle();
    };
    auto base = Base(parent);
    // The height is 0.6 of the width: 1300 gives 780.
    auto panel = base.Child("Container", FixedSize(1300), AspectRatio(0.6f)).Padding(Lbrt(8, 8, 8, 20)).Layer(2);
    FlatFill(panel).Color("BDBDBD");
    FlatBorder(panel, 8).Clipping();

    auto header = panel.Child("Header Container", ContainerSize(), ContainerSize().MaxSize(80).PivotAndAlignment(1),
                              List().Alignment(Alignment::CENTER).Spacing(12));
    FlatFill(header.Child("Sport Color", Fill(), ContainerSize())).Color(Use(p.m_sportColor));
    caption(header.Child("Header", GraphicsSize(), ContainerSize().MaxSize(80).PivotAndAlignment(1)), Use(p.m_header));
    // Draws nothing. It fills as much width as the coloured strip on the other side, which keeps
    // the header in the middle.
    header.Child("Element 2", Fill(), ContainerSize());

    auto close = FlatFill(panel.Child("Close", FixedSize(70).PivotAndAlignment(1).Offset(-12),
                                      FixedSize(60).PivotAndAlignment(1)))
                     .Element();
    FlatBorder(close, 4).Clipping();
    close.Button("close");
    caption(close.Child("Element 1"), "X");

    // Moved down by 100 to clear the header, which is at most 80 high. The panel's padding leaves
    // 780 - 28 = 752 inside; 0.87 of that is about 654, so the column ends close to the bottom. A
    // change to the offset needs a matching change to the share.
    auto items = panel.Child("Items Container", ContainerSize(), ContainerSize(0.87f).PivotAndAlignment(1).Offset(-100),
                             List(Axle::VERTICAL).Spacing(20).Padding(Lbrt(20, 20, 20, 10)));
    // Fields not named here keep their defaults. Designated initialisers have to follow the order
    // in which the struct declares its fields.
    const LevelBlockGachaParams random{.m_backgroundColor = "E7E7E7",
                                       .m_header = "RANDOM",
                                       .m_textColor = "000000",
                                       .m_buttonAction = "summon_random"};
    // This child and the row below carry the same name, so reach the cards through the exposed
    // handles.
    items.Child("Element 1", ContainerSize(0.65f), Fill()).Nest<LevelBlockGachaUIA>("Generic", random).As(Generic);
    auto styles = items.Child("Element 1", ContainerSize(), Fill(), List().Spacing(20));
    // One name yields all the strings of a card: "Fresh" gives the header "FRESH", the pictures
    // "empty_slot_fresh" and "style_icon_mini_fresh", and the action "summon_fresh". A new style
    // therefore needs pictures and an action named to match.
    const auto styleCard = [&](const char* name, Color color) {
        const std::string style = ToLower(name);
        return styles.Nest<LevelBlockGachaUIA>(name, {.m_backgroundColor = color,
                                                      .m_backgroundImage = "empty_slot_" + style,
                                                      .m_header = ToUpper(name),
                                                      .m_styleIcon = "style_icon_mini_" + style,
                                                      .m_buttonAction = "summon_" + style});
    };
    styleCard("Fresh", "5EB3B3").As(Fresh);
    styleCard("Wild", "E16847").As(Wild);
    styleCard("Dark", "9E2DA4").As(Dark);
    Initialized(base);
}

}  // namespace Scrimlands

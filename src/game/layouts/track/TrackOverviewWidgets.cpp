/*
 * Builds five layouts for the track overview, each of them wholly in its constructor. Base makes
 * the root element, the builder chains add children and components to it, As stores a built part
 * in an Exposed member, and Initialized comes last, once the tree stands. The layouts with
 * parameters first move their Params into the base class, so from then on they read m_parameters,
 * the same fields that the setters write.
 */
#include "game/layouts/track/TrackOverviewWidgets.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(TrackOverviewUIA);
REGISTER_LAYOUT(TrackOverviewBottomUIA);
REGISTER_LAYOUT(AutoFillButtonUIA);
REGISTER_LAYOUT(EditHomeTrackButtonUIA);
REGISTER_LAYOUT(TrackOverviewBlockUIA);

TrackOverviewUIA::TrackOverviewUIA(UIElement parent) {
    auto base = Base(parent);
    // The type is written in full because inside this class the plain name TrickList means the
    // member.
    base.Child("Trick Container").Nest<Scrimlands::TrickList>("Trick List").As(TrickList);
    auto strip = base.Child("Spot Container", ContainerSize(), FixedSize().PivotAndAlignment(1))
                     .Padding(Lbrt(0, 5, 0, 0))
                     .As(SpotContainer);
    auto spots =
        strip.Child("Spot List", ContainerSize(), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(30))
            .As(SpotList);
    // The last two hex digits are the alpha, so the black runs from clear to D2, which is 210 of
    // 255 or about 82 percent.
    FlatFill(spots).Gradient("00000000", "000000D2", Axle::VERTICAL).UseGradient().As(SpotListGraphics);
    Initialized(base);
}

TrackOverviewBottomUIA::TrackOverviewBottomUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Alignment(Alignment::CENTER)).ConsumePointer();
    // Built hidden and exposed, so the owner can show the dim fill without building anything.
    FlatFill(base).Color("0000004F").Visible(false).As(BaseElementGraphics);
    Initialized(base);
}

AutoFillButtonUIA::AutoFillButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base =
        Base(parent, FixedSize(340), ContainerSize().MaxSize(220), List(Axle::VERTICAL)).Layer(1).ConsumePointer();
    base.Button(Use(p.m_actionKey)).As(BaseElementController);
    auto content =
        base.Child("Button Content", ContainerSize().PivotAndAlignment(1), ContainerSize(), List().Padding(10));
    FlatFill(content);
    FlatBorder(content, 10).Clipping();
    // Active sits inside the call and switches the whole strip, while Color outside it tints the
    // fill. The button is 340 wide and its padding of 10 leaves 320, so a visible strip of at most
    // 30 leaves the text about 290. Hidden, it leaves the text the full row.
    FlatFill(content.Child("Sport Color", ContainerSize().MaxSize(30).PivotAndAlignment(0), ContainerSize())
                 .Active(Use(p.m_sportColorVisible)))
        .Color(Use(p.m_sportColor));
    HeadingText(content.Child("Text", Fill(), ContainerSize()), Use(p.m_text))
        .Color("000000")
        .Size(60)
        .Center()
        .Middle()
        .Wrap()
        .Uppercase();
    Initialized(base);
}

EditHomeTrackButtonUIA::EditHomeTrackButtonUIA(UIElement parent) {
    auto base =
        Base(parent, FixedSize(220), FixedSize(170).PivotAndAlignment(0), List(Axle::VERTICAL).Spacing(-8).Padding(12))
            .ConsumePointer();
    base.Geometry().As(BaseElementGraphics);
    FlatBorder(base, 8).As(BaseElementGraphics1);
    base.Button("edit").As(BaseElementController);

    // IgnoreLayout on both axes keeps the picture out of the vertical list, so the text gets the
    // full height. The picture hangs in the top right corner, 6 units in from each edge.
    base.Child("Image", ContainerSize(0.3f).PivotAndAlignment(1).Offset(-6).IgnoreLayout(),
               ContainerSize(0.4f).PivotAndAlignment(1).Offset(-6).IgnoreLayout())
        .Image("scrimland_bling")
        .Color("F9CA2B");
    // This "edit" is the id of a text, separate from the button key of the same spelling above.
    auto text = HeadingText(base.Child("Text", ContainerSize(), Fill()), "improve track\n").TextId("edit");
    text.Color("000000").Size(40).Bottom().Wrap().Uppercase();
    Initialized(base);
}

TrackOverviewBlockUIA::TrackOverviewBlockUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // H hands the width parameter to the horizontal ruler. The header's 0.3 and the spots' 0.7
    // share out the height, so a change to one needs the opposite change to the other.
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Padding(Lbrt(2, 0, 2, 0)))
                    .H(&ContainerSize::SetRatio, Use(p.m_widthRatio));
    auto header =
        base.Child("Header Button", ContainerSize(), ContainerSize(0.3f), List().Spacing(-20).Padding(Lbrt(5, 0, 5, 0)))
            .As(HeaderButton);
    header.Geometry().Color(Use(p.m_setColor)).As(HeaderButtonGraphics);
    header.Button(Use(p.m_buttonAction)).As(HeaderButtonController);

    auto names = header.Child("BlockName", ContainerSize(), ContainerSize(),
                              List(Axle::VERTICAL, Alignment::CENTER).Spacing(-2));
    names.Child("Set", Fill(), GraphicsSize())
        .Text(Use(p.m_setName))
        .Color("000000")
        .Size(20)
        .AutoSizeMax(20)
        .Bottom()
        .LineSpace(-0.3f)
        .Wrap();
    names.Child("Name", Fill(), GraphicsSize()).Text(Use(p.m_blockName)).Color("000000").AutoSize().AutoSizeMax(32);
    BuildArrows(header);

    auto spots = base.Child("Spots", ContainerSize(), ContainerSize(0.7f),
                            List().Alignment(Alignment::CENTER).Padding(Lbrt(0, 10, 0, 20)))
                     .As(Spots);
    spots.Geometry().Color("00000068").As(SpotsGraphics);
    Initialized(base);
}

// Adds the selection mark and the two swap arrows to the header. They ignore the layout, since the
// header is a list and would otherwise give them room beside the block's name.
void TrackOverviewBlockUIA::BuildArrows(ElementBuilder header) {
    header.Child("Selection", FixedSize().IgnoreLayout(), FixedSize().PivotAndAlignment(0, 1).IgnoreLayout())
        .As(Selection)
        .Image("selected_block_arrow")
        .As(SelectionGraphics);

    const auto swap = [&](std::string_view name, float side) {
        return header.Child(name, FixedSize(70).Alignment(side).IgnoreLayout(), FixedSize(70).IgnoreLayout())
            .Layer(5)
            .ConsumePointer()
            .Image("swap_block_arrows");
    };
    // The order of the chain matters: swap answers an image, the first As stores that image,
    // Element steps back to its element, and the second As stores the element.
    auto right = swap("OrderRight", 1).As(OrderRightGraphics).Element().As(OrderRight);
    right.Button("action_swap_right").As(OrderRightController);
    auto left = swap("OrderLeft", 0).As(OrderLeftGraphics).Element().As(OrderLeft);
    // Both arrows use one picture, so the left one is mirrored by an x scale of -1.
    left.Transform().Scale(-1, 1).As(OrderLeftModifier);
    left.Button("action_swap_left").As(OrderLeftController);
}

}  // namespace Scrimlands

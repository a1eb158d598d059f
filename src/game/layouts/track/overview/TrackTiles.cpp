/*
 * Builds the tiles of a track view: a track piece, a cap piece, a single spot and a frame for a
 * trick. The tiles don't create one another. Piece tiles expose an empty SpotContainer and the
 * spot an empty TrickContainer, which the owner fills to join them into a track. Looks and states
 * such as selected, visible or enabled come from m_parameters through Use, and the outline and
 * badge come from the shared tile parts.
 */
#include "game/layouts/track/overview/TrackTiles.h"

#include "game/layouts/track/overview/TileParts.h"

namespace Scrimlands {

namespace {

// Pivot 0 at alignment 1 puts the arrow's foot on the tile's upper edge, and the offset lifts it
// 30 units more. It answers the element, so callers can tie it to their own flags.
ElementBuilder SelectionArrow(ElementBuilder tile, std::string_view name) {
    auto arrow = tile.Child(name, ContainerSize(), AspectRatio().PivotAndAlignment(0, 1).Offset(30));
    return arrow.Image("selected_block_arrow").Element();
}

}  // namespace

REGISTER_LAYOUT(ZVContainerTrackPieceUIA);

ZVContainerTrackPieceUIA::ZVContainerTrackPieceUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The width is a number from the parameters and not a share of the parent, so the owner
    // decides how wide each piece is. The height fills the container.
    auto base = Base(parent, FixedSize(), ContainerSize(), List(Axle::VERTICAL)).H(&FixedSize::SetSize, Use(p.m_width));
    base.Geometry().Color("0CD4FF").Gradient("07368C", "0CD4FF", Axle::VERTICAL).UseGradient().As(BaseElementGraphics);
    base.Image("").Fill().Clipping().As(BaseElementGraphics1);
    base.Transform().As(BaseElementModifier);
    base.Button("select_block").Enabled(Use(p.m_buttonControllerEnabled)).As(BaseElementController);

    SelectionArrow(base, "selection_container").Active(Use(p.m_blockSelected));
    // Negative margins reach outside the tile. White goes 12 units out and black 8, so when the
    // white outline is on it shows 4 units beyond the black one, which has no flag.
    TileOutline(base, "white_outline 1", Anchored().Margins(-12).IgnoreLayout(), "FFFFFF")
        .Active(Use(p.m_outlineVisible));
    TileOutline(base, "black_outline 1", Anchored().Margins(-8).IgnoreLayout(), "000000");
    base.Child("spot_container", ContainerSize(), ContainerSize(0.75f),
               List().Alignment(Alignment::CENTER).RelativeSpacing(0.05f))
        .As(SpotContainer);

    // Takes the quarter of the height that the spot container's 0.75 leaves.
    auto bottom = base.Child("bottom_container", ContainerSize(), ContainerSize(0.25f).PivotAndAlignment(0), List());
    auto name =
        bottom.Child("name_container", Fill(), ContainerSize()).Visible(Use(p.m_infoVisible)).Text(Use(p.m_nameLocaId));
    name.TextId(Use(p.m_nameLocaId))
        .Font(FontPaths::COND_BOLD)
        .AutoSize()
        .AutoSizeMax(36)
        .Bottom()
        .Underlay()
        .UnderlayWeight(0.4f)
        .Uppercase();
    // The badge hangs over the lower right corner: of its 50 units, 15 lie beyond the right edge
    // and 15 below the bottom. Ignoring the layout keeps it from taking width from the name.
    auto badge = bottom.Child("notification_container", FixedSize(50).PivotAndAlignment(0.7f, 1).IgnoreLayout(),
                              FixedSize(50).PivotAndAlignment(0.3f, 0).IgnoreLayout());
    badge.Active(Use(p.m_notificationVisible));
    auto count =
        TileBadge(badge, Use(p.m_notificationOutlineColor), Use(p.m_notificationColor), Use(p.m_notificationAmount));
    // TileBadge answers the element of the count, so this reaches the number, while the call
    // before it switches the whole badge.
    count.Active(Use(p.m_notificationVisible));
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerCapPieceUIA);

ZVContainerCapPieceUIA::ZVContainerCapPieceUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(), ContainerSize(), List(Axle::VERTICAL)).H(&FixedSize::SetSize, Use(p.m_width));
    base.Geometry().As(BaseElementGraphics);
    // The negative spacing makes neighbouring spots overlap by 8 units.
    base.Child("spot_container", ContainerSize(), ContainerSize(0.75f), List().Alignment(Alignment::CENTER).Spacing(-8))
        .As(SpotContainer);
    auto name = base.Child("name_container", ContainerSize(), ContainerSize(0.25f)).Text(Use(p.m_nameLocaId));
    name.TextId(Use(p.m_nameLocaId)).Color("000000").Center().Middle();
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerSpotUIA);

ZVContainerSpotUIA::ZVContainerSpotUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), ContainerSize().MaxSize(140))
                    .Padding(8)
                    .Visible(Use(p.m_spotVisible))
                    .ConsumePointer();
    // The width follows the height by the aspect parameter. As the height stops at 140, an aspect
    // of 1.5 gives at most 210. The offset setter belongs to Ruler, so it works for any kind of
    // vertical ruler.
    base.H(&AspectRatio::SetRatio, Use(p.m_spotAspect)).V(&Ruler::SetOffset, Use(p.m_spotVerticalOffset));
    base.Image(Solids::ROUNDED_RECT).Stretch(8).OnlyEdges().Color(Use(p.m_spotColor)).As(BaseElementGraphics);
    base.Transform().As(BaseElementModifier);
    base.Button("action_spot").Enabled(Use(p.m_buttonControllerEnabled)).As(BaseElementController);

    TileOutline(base, "outline", Anchored().Margins(-14), "FFFFFF").Active(Use(p.m_spotOutlineVisible));
    auto name = base.Child("name_container", ContainerSize(), GraphicsSize()).Visible(Use(p.m_spotVisible));
    name.TextId(Use(p.m_spotName)).Color(Use(p.m_spotColor)).Center().Middle().Visible(false);

    auto selection = base.Child("selection_container", ContainerSize(), AspectRatio());
    // The mark needs both flags, the selected state for Active and the spot's own visibility for
    // Visible. The arrow inside it repeats the pair.
    selection.Active(Use(p.m_spotSelected)).Visible(Use(p.m_spotVisible)).Image("default");
    SelectionArrow(selection, "selection_arrow").Active(Use(p.m_spotSelected)).Visible(Use(p.m_spotVisible));

    base.Child("style_icon", ContainerSize(), ContainerSize(0.5f).PivotAndAlignment(0))
        .Active(Use(p.m_styleIconVisible))
        .Image(Use(p.m_styleIcon));
    // Lies over the whole spot, outside the layout, so a trick put here doesn't move the other
    // parts.
    base.Child("trick_container", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout()).As(TrickContainer);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerTrickHolderUIA);

ZVContainerTrickHolderUIA::ZVContainerTrickHolderUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // The width follows the trick placed inside, and the padding of 8 keeps that trick clear of
    // the frame.
    auto base = Base(parent, ContentSize(), ContainerSize()).Padding(8);
    base.Image(Solids::ROUNDED_RECT).Stretch(8).OnlyEdges().Color("000000").As(BaseElementGraphics);
    Initialized(base);
}

}  // namespace Scrimlands

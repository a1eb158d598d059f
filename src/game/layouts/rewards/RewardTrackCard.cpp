/*
 * Builds a track piece thumbnail and the reward card that frames it. The card's base is a vertical
 * list in which the thumbnail takes the space, while the name, the slots with the set name, and
 * the sport icon sit in containers that ignore the layout and so lie over the picture. Flags in
 * m_parameters switch these overlays, and texts, images and most colours are bound through Use.
 */
#include "game/layouts/rewards/RewardTrackCard.h"

#include "game/layouts/track/overview/TrackTiles.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContentTrackPieceThumbnailUIA);

ZVContentTrackPieceThumbnailUIA::ZVContentTrackPieceThumbnailUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), Fill());
    // The gradient runs from dark blue at the bottom to light blue at the top. Gradient and
    // screenshot are two graphics on one element, hence the two handles.
    base.Geometry().Gradient("07368C", "0CD4FF", Axle::VERTICAL).UseGradient().As(BaseElementGraphics);
    base.Image(Use(p.m_trackPieceScreenshot)).Fill().Clipping().As(BaseElementGraphics1);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerRewardTrackCardUIA);

ZVContainerRewardTrackCardUIA::ZVContainerRewardTrackCardUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base =
        Base(parent, ContainerSize(), ContainerSize().PivotAndAlignment(0), List(Axle::VERTICAL).Spacing(4)).Padding(8);
    base.Image(Solids::RECT).Stretch(4).Color("000000").As(BaseElementGraphics);
    base.Nest<ZVContentTrackPieceThumbnailUIA>("ZV Content Track Piece Thumbnail").As(ZVContentTrackPieceThumbnail);

    auto title =
        base.Child("track_piece_name_container", ContainerSize(), ContentSize().PivotAndAlignment(1).IgnoreLayout(),
                   List().Alignment(Alignment::MAX).Spacing(-6));
    title.Active(Use(p.m_trackPieceNameVisible));
    auto name =
        title.Child("track_piece_name", ContainerSize(), GraphicsSize().Offset(-4)).Text(Use(p.m_trackPieceName));
    name.Font("fonts/futuracom/latin-bold-condensed").Color(Use(p.m_trackPieceNameColor));
    name.AutoSize().AutoSizeMax(34).Right().Bottom().Underlay().UnderlayWeight(0.25f);

    auto content = base.Child("content", Anchored(), Anchored().Margins(8).IgnoreLayout(),
                              List(Axle::VERTICAL, Alignment::CENTER));
    content.Image(Solids::RECT).Stretch().Color(Use(p.m_bottomBannerColor)).Visible(false);
    auto slots = content.Child("slot_sizer", ContainerSize(), Fill())
                     .Child("slot_list", ContainerSize(), Fill().MaxSize(120), List().Alignment(Alignment::CENTER));
    // Active switches the list, not the sizer around it, so the sizer keeps its place in the
    // content. Nest follows As on the same list, which makes the holder a child of SlotList.
    slots.Active(Use(p.m_slotsVisible)).As(SlotList).Nest<ZVContainerTrickHolderUIA>("ZV Container Trick Holder");
    auto set =
        content.Child("track_set_name", ContainerSize(), GraphicsSize().PivotAndAlignment(0)).Text(Use(p.m_trackSet));
    // Visible, not Active: hiding the set name stops its drawing but leaves the element in the
    // list. The colour is the one used for the piece's name, so a change recolours both texts.
    set.Font(FontPaths::COND_BOLD).Color(Use(p.m_trackPieceNameColor)).Visible(Use(p.m_trackSetNameVisible));
    set.Size(28).Bottom().LineSpace(0.18f).Wrap().Underlay().UnderlayWeight(0.4f);

    // Takes 0.3 of the container's height less 4 at the bottom: at a height of 200 the icon gets
    // 60 - 4 = 56.
    auto sport = base.Child("sport_container", ContainerSize(), ContainerSize(0.3f).PivotAndAlignment(0).IgnoreLayout())
                     .Padding(Lrtb(0, 0, 0, 4))
                     .Active(Use(p.m_sportIconVisible));
    sport.Child("Sport Icon", GraphicsSize().PivotAndAlignment(0), ContainerSize())
        .Image(Use(p.m_sportImage))
        .Color("F72D45");
    Initialized(base);
}

}  // namespace Scrimlands

/*
 * Builds the parts of a track piece list: the column, its header, a row for one piece and a banner
 * that leads to the shop. The constructors don't fill one another: the column starts empty, and
 * rows are added by its owner. Texts, colours and button actions come from m_parameters through
 * Use, while parts that the owner must reach are stored with As before Initialized ends the build.
 */
#include "game/layouts/track/TrackPieceList.h"

#include "game/layouts/common/ListHeader.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(TrackPieceListUIA);
REGISTER_LAYOUT(TrackPieceListHeaderUIA);
REGISTER_LAYOUT(TrackPieceListItemUIA);
REGISTER_LAYOUT(TrackPieceBannerUIA);

TrackPieceListUIA::TrackPieceListUIA(UIElement parent) {
    // The height follows the content. Three rows of 250 with 10 between them make a column of 770.
    auto base = Base(parent, ContainerSize(), ContentSize(), List(Axle::VERTICAL, Alignment::MAX).Spacing(10));
    Initialized(base);
}

TrackPieceListHeaderUIA::TrackPieceListHeaderUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().IgnoreLayout(), FixedSize(50)).Padding(Lbrt(10, 0, 10, 0));
    // Designated initialisers must keep the order in which ListHeader's argument declares its
    // fields, so new entries can't just be added at the end.
    ListHeader(base, {.bannerColor = Use(p.m_bannerColor),
                      .lineColor = Use(p.m_lineColor),
                      .styleIcon = Use(p.m_styleIcon),
                      .headerText = Use(p.m_headerText),
                      .count = Use(p.m_tricksFound)})
        .As(BaseElementGraphics);
    Initialized(base);
}

TrackPieceListItemUIA::TrackPieceListItemUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(250));
    base.Geometry().Gradient("00CBFF", "0073FF", Axle::VERTICAL).UseGradient().As(BaseElementGraphics);
    // The picture covers the row and is clipped to it. Pivot and alignment hold its top centre in
    // place, so a picture that is too tall loses its lower part.
    base.Image("").Fill().Clipping().Pivot(0.5f, 1).Alignment(0.5f, 1).As(BaseElementGraphics1);
    base.Button(Use(p.m_buttonAction)).As(BaseElementController);

    auto header = base.Child("Header", ContainerSize(), ContainerSize(0.3f).PivotAndAlignment(1),
                             List(Axle::VERTICAL, Alignment::CENTER));
    header.Geometry().Color("00000066");
    header.Text();
    header.Child("Track Set Name", ContainerSize(), GraphicsSize()).Text(Use(p.m_trackPieceSet)).Size(24).Bottom();
    header.Child("Track Piece Name", ContainerSize(), GraphicsSize())
        .Text(Use(p.m_trackPieceName))
        .AutoSize()
        .AutoSizeMin(8)
        .AutoSizeMax(32);

    // The base has no list, so each part is placed by its own rulers. Of the 250 units the header
    // takes the top 75 and the spots the bottom 75, which leaves 100 in the middle for the info
    // text.
    base.Child("Spots", ContainerSize(), ContainerSize(0.3f).PivotAndAlignment(0), List().Alignment(Alignment::CENTER))
        .As(Spots);
    base.Child("Info", ContainerSize(), ContentSize())
        .As(Info)
        .Child("Text", ContainerSize(), GraphicsSize())
        .Text(Use(p.m_infoText))
        .Size(42)
        .Center()
        .Middle();
    Initialized(base);
}

TrackPieceBannerUIA::TrackPieceBannerUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(1.75f), ContainerSize(), List().Padding(Lbrt(0, 4, 4, 4)));
    // Fill, wide border and narrow border go onto the same element in this order, which is also
    // the numbering of the exposed graphics.
    FlatFill(base).Color("BDBDBD").As(BaseElementGraphics);
    FlatBorder(base, 8).Color("FFFFFF").Clipping().As(BaseElementGraphics1);
    FlatBorder(base, 4).As(BaseElementGraphics2);
    base.Button("track_piece_shop").As(BaseElementController);

    base.Child("Text", Fill(), ContainerSize())
        .Text("GET NEW TRACK PIECES")
        .Color("000000")
        .Size(40)
        .Weight(0.2f)
        .Center()
        .Middle()
        .Wrap()
        .Uppercase();
    auto picture = base.Child("Image", ContainerSize(0.35f), ContainerSize());
    picture.Image(Use(p.m_image));
    // The flash is sized against the picture and not the banner: 0.7 of 0.35 is about a quarter of
    // the banner's width.
    picture.Child("Element 1", ContainerSize(0.7f), ContainerSize(0.53f))
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    Initialized(base);
}

}  // namespace Scrimlands

/*
 * Builds the track piece card in two forms from one constructor, which picks the form by whether
 * it is given a function for the tricks. The helpers above it each add one part to a builder: the
 * swap arrows, the start and goal icons, the set name and the banner of either form. They take the
 * parameters by reference and pass the fields on to Use, so what Use receives is the card's own
 * m_parameters. The class in the Tracks namespace is the full form and adds just its registration.
 */
#include "game/layouts/track/TrackPieceCards.h"

namespace Scrimlands {

namespace {

constexpr char TRIANGLE[] = "images/solids/triangle_down_64";
// Used for the piece name on both forms and for the set name on the mini card. The full card's set
// name has another font.
constexpr char NAME_FONT[] = "fonts/futuracom/latin-bold-condensed";

/// A swap arrow: the downward triangle three times, turned sideways, with a black rim round a red core.
void SwapArrow(ElementBuilder card, std::string_view name, float pivot, float alignment, const bool& enabled,
               const char* key, Bounds inset, Image::Rotation rotation, std::string_view arrow) {
    // The pivot decides how far the arrow hangs over the card's side. With pivot 0.7 at alignment
    // 0, seven tenths of its width lie outside the left edge, and 0.3 at alignment 1 mirrors that
    // on the right.
    auto container =
        card.Child(name, ContainerSize(0.33f).Pivot(pivot).Alignment(alignment), ContainerSize(0.66f).IgnoreLayout())
            .Padding(6)
            .Active(Use(enabled))
            .Layer(2);
    container.Button(key);
    // Each triangle is the child of the one before, and the padding makes it smaller than its
    // parent, which leaves the rims. All three need the same rotation to stay concentric.
    auto outer = container.Child(arrow, AspectRatio(0.8f), ContainerSize()).Padding(inset);
    outer.Image(TRIANGLE).Stretch().Rotation(rotation);
    auto black = outer.Child(std::string(arrow) + "_black").Padding(inset);
    black.Image(TRIANGLE).Stretch().Color("000000").Rotation(rotation);
    black.Child(std::string(arrow) + "_red").Image(TRIANGLE).Stretch().Color("F72D45").Rotation(rotation);
}

// The two icons have separate flags, so a piece can show both, one or neither.
void PieceIcons(ElementBuilder icons, const TrackPieceCardParams& p) {
    icons.Child("start_icon", ContainerSize(), GraphicsSize()).Active(Use(p.m_startPiece)).Image("images/start_icon");
    icons.Child("goal_icon", ContainerSize().Offset(2), GraphicsSize())
        .Active(Use(p.m_goalPiece))
        .Image("images/goal_icon");
}

// Sets what both banners share and answers the text builder, so that each caller can finish it:
// the mini card wraps the name at size 25, the full card fits it to the space up to size 40.
TextBuilder TrackSetName(ElementBuilder container, const TrackPieceCardParams& p, const Ruler& height) {
    return container.Child("track_set_name", ContainerSize(), height)
        .Text(Use(p.m_trackSet))
        .Color(Use(p.m_trackPieceNameColor))
        .Size(25)
        .Right()
        .Bottom()
        .LineSpace(-0.24f)
        .Underlay()
        .UnderlayWeight(0.25f);
}

/// The mini card's banner, a thin strip along the bottom, with the track set's name standing over the card.
void MiniBanner(ElementBuilder base, const TrackPieceCardParams& p) {
    auto banner = base.Child("bottom_banner", ContainerSize(), FixedSize(20).PivotAndAlignment(0));
    banner.Image(Solids::RECT).Stretch().Color(Use(p.m_bottomBannerColor));
    auto icons = banner.Child("track_piece_icons", ContainerSize(0.31f).PivotAndAlignment(0).Offset(-4),
                              ContainerSize().PivotAndAlignment(0), List(Axle::VERTICAL).Spacing(-8));
    // Three times the height of the strip, so at 20 units the icon stands 60 high. The pivot at 0
    // keeps its foot on the strip and lets it rise over the screenshot.
    icons.Child("family_icon", ContainerSize().PivotAndAlignment(0), ContainerSize(3).PivotAndAlignment(0))
        .Image(Use(p.m_familyIcon))
        .Fill()
        .Clipping()
        .Pivot(0.5f, 1)
        .Alignment(0.5f, 1);
    PieceIcons(icons, p);
    auto setName = base.Child("track_set_name_container", Anchored().MarginMin(50),
                              ContentSize().PivotAndAlignment(0).Offset(-3).IgnoreLayout(), List(Axle::VERTICAL))
                       .Active(Use(p.m_trackSetNameVisible));
    TrackSetName(setName, p, GraphicsSize().Offset(-5)).Font(NAME_FONT).Wrap();
}

/// The full card's banner, which holds the track set's name.
void FullBanner(ElementBuilder base, const TrackPieceCardParams& p) {
    auto banner = base.Child("bottom_banner", Anchored().Margins(-4), ContainerSize(0.13f).PivotAndAlignment(0));
    banner.Image(Solids::RECT).Stretch().Color(Use(p.m_bottomBannerColor));
    auto icons = banner.Child("track_piece_icons", ContainerSize(0.3f).PivotAndAlignment(0),
                              ContainerSize().PivotAndAlignment(0), List(Axle::VERTICAL).Spacing(-8));
    // Twice the banner's 0.13, so the icon reaches up to about a quarter of the card's height.
    icons.Child("family_icon", GraphicsSize().PivotAndAlignment(0), ContainerSize(2).PivotAndAlignment(0))
        .Image(Use(p.m_familyIcon))
        .Clipping()
        .Pivot(0.5f, 1)
        .Alignment(0.5f, 1);
    PieceIcons(icons, p);
    auto setName =
        banner.Child("track_set_name_container", Anchored().MarginMin(50), ContainerSize(), List(Axle::VERTICAL))
            .Active(Use(p.m_trackSetNameVisible));
    TrackSetName(setName, p, ContainerSize().PivotAndAlignment(0))
        .Font(FontPaths::COND_BOLD)
        .AutoSize()
        .AutoSizeMax(40);
}

}  // namespace

TrackPieceCardAssembly::TrackPieceCardAssembly(UIElement parent, Params params, void (*tricks)(ElementBuilder))
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The function pointer doubles as the switch between the forms, so a mini card can't be built
    // without a function to fill its tricks.
    const bool mini = tricks != nullptr;
    auto base = Base(parent, AspectRatio(1.69f), ContainerSize().PivotAndAlignment(0),
                     List(Axle::VERTICAL).Spacing(4).Padding(mini ? 6 : 8))
                    .Layer(2);
    base.Image(Solids::RECT).Stretch(4).Color("000000").As(BaseElementGraphics);
    auto screenshot = base.Child("background", ContainerSize(), Fill()).Image(Use(p.m_trackPieceScreenshot));
    if (mini) {
        screenshot.Stretch(4);
    } else {
        screenshot.Seams(4);
    }

    // Active comes before Child and so hides the whole container. What follows Child applies to
    // the text.
    base.Child("track_piece_name_container", ContainerSize(), ContentSize().PivotAndAlignment(1).IgnoreLayout(),
               List().Alignment(Alignment::MAX).Spacing(-6))
        .Active(Use(p.m_trackPieceNameVisible))
        .Child("track_piece_name", ContainerSize(), GraphicsSize().Offset(-4))
        .Text(Use(p.m_trackPieceName))
        .Color(Use(p.m_trackPieceNameColor))
        .AutoSize()
        .AutoSizeMax(34)
        .Right()
        .Bottom()
        .Underlay()
        .Font(NAME_FONT)
        .UnderlayWeight(0.25f);

    if (mini) {
        MiniBanner(base, p);
    } else {
        FullBanner(base, p);
    }

    // On the mini card the container is as tall as the card, with its foot on the card's upper
    // edge. On the full card it covers the upper half. Both ignore the layout, so the screenshot
    // keeps its room in the list.
    auto container = base.Child("tricks_container", ContainerSize(),
                                mini ? ContainerSize().Pivot(0).Alignment(1).IgnoreLayout()
                                     : ContainerSize(0.5f).Pivot(0).IgnoreLayout(),
                                List().Alignment(Alignment::CENTER))
                         .V(&ContainerSize::SetOffset, Use(p.m_offsetTrickCardsVertical))
                         .Layer(Use(p.m_offsetTrickCardLayer, [](float offset) { return static_cast<int>(offset); }))
                         .As(TricksContainer);
    if (tricks) {
        tricks(container);
    }
    // A downward triangle turned clockwise by 90 degrees points left, and by 270 degrees right.
    // The first two insets, 12 and 8, trade places between the sides to keep the arrows mirrored.
    SwapArrow(base, "left_arrow_container", 0.7f, 0, p.m_swapLeftButtonEnabled, "swap_left", Lrtb(12, 8, 12, 12),
              Image::Rotation::CLOCKWISE_90, "left_arrow");
    SwapArrow(base, "right_arrow_container", 0.3f, 1, p.m_swapRightButtonEnabled, "swap_right", Lrtb(8, 12, 12, 12),
              Image::Rotation::CLOCKWISE_270, "right_arrow");
    Initialized(base);
}

namespace Tracks {

// Registers by hand under a name with the namespace in it, because Scrimlands has another class
// called ZVContainerTrackPieceUIA that is registered by its plain name. The bool exists so that
// the call runs during static initialisation.
static const bool Registered = LayoutRegistry::Register<ZVContainerTrackPieceUIA>("Tracks.ZVContainerTrackPieceUIA",
                                                                                  "Tracks_ZVContainerTrackPieceUIA");

ZVContainerTrackPieceUIA::ZVContainerTrackPieceUIA(UIElement parent, Params params)
    : TrackPieceCardAssembly(parent, std::move(params)) {}

}  // namespace Tracks

}  // namespace Scrimlands

#include "game/layouts/jams/MininaviLayouts.h"

#include "game/layouts/tricks/TrickLabels.h"

namespace Scrimlands {

namespace {

constexpr char TRIANGLE[] = "images/solids/triangle_down_64";
constexpr char NAME_FONT[] = "fonts/futuracom/latin-bold-condensed";

/// A swap arrow: the downward triangle three times, turned sideways, with a black rim round a red core.
void SwapArrow(ElementBuilder card, std::string_view name, float pivot, float alignment, const bool& enabled,
               const char* key, Bounds inset, Image::Rotation rotation, std::string_view arrow) {
    auto container =
        card.Child(name, ContainerSize(0.33f).Pivot(pivot).Alignment(alignment), ContainerSize(0.66f).IgnoreLayout())
            .Padding(6)
            .Active(Use(enabled))
            .Layer(2);
    container.Button(key);
    auto outer = container.Child(arrow, AspectRatio(0.8f), ContainerSize()).Padding(inset);
    outer.Image(TRIANGLE).Stretch().Rotation(rotation);
    auto black = outer.Child(std::string(arrow) + "_black").Padding(inset);
    black.Image(TRIANGLE).Stretch().Color("000000").Rotation(rotation);
    black.Child(std::string(arrow) + "_red").Image(TRIANGLE).Stretch().Color("F72D45").Rotation(rotation);
}

}  // namespace

REGISTER_LAYOUT(ZVContainerMininaviTrickSlotUIA);

ZVContainerMininaviTrickSlotUIA::ZVContainerMininaviTrickSlotUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), ContainerSize()).Layer(1);
    base.Image(Solids::RECT).Stretch(8).Color("000000").Visible(false).As(BaseElementGraphics);

    auto card = base.Child("card_container", FixedSize(80), ContentSize().PivotAndAlignment(0));
    card.Image(Solids::RECT).Stretch(8).Color("000000");
    card.Transform().Shear(0, -6).Enabled(Use(p.m_verticalShear));
    auto content = card.Child("content_container", ContainerSize(), ContentSize().PivotAndAlignment(0),
                              List(Axle::VERTICAL).Spacing(2).Padding(6));
    content.Child("background", ContainerSize(), FixedSize())
        .Image(Solids::RECT)
        .Stretch(4)
        .Color(Use(p.m_backgroundColor));
    content.Child("style_icon", ContainerSize(), Anchored().MarginMin(30).IgnoreLayout())
        .Active(Use(p.m_styleIconVisible))
        .Image(Use(p.m_styleIcon));
    content.Child("trick_type_icon", Anchored().Margins(4), FixedSize(48).PivotAndAlignment(0).IgnoreLayout())
        .Active(Use(p.m_trickTypeIconVisible))
        .Image(Use(p.m_trickTypeIcon))
        .Pivot(0.5f, 0)
        .Alignment(0.5f, 1);
    content.Child("bottom_banner", ContainerSize(), FixedSize(28))
        .Active(Use(p.m_bottomBannerVisible))
        .Image(Solids::RECT)
        .Stretch(4)
        .Color(Use(p.m_styleColor));
    content.Child("multiplier_container", ContainerSize(), FixedSize(30).PivotAndAlignment(0).Offset(6).IgnoreLayout())
        .Active(Use(p.m_multiplierVisible))
        .Nest<ZVContentTricksTrickMultiplierUIA>("ZV Content Tricks Trick Mulitpli");

    auto outline = card.Child("selection_outline", Anchored(), Anchored()).Layer(-1);
    outline.H(&Anchored::SetMargins, Use(p.m_outlineMargin)).V(&Anchored::SetMargins, Use(p.m_outlineMargin));
    outline.Image(Solids::ROUNDED_RECT).Stretch(Use(p.m_outlineSeams)).OnlyEdges();

    auto add = card.Child("add_trick_symbol", FixedSize(40).Alignment(0.9f), FixedSize(44).Alignment(0.93f))
                   .Padding(Lrtb(4, 4, 4, 8))
                   .Active(Use(p.m_addTrickVisible));
    add.Image(Solids::RECT).Stretch().Color("000000");
    auto plate = add.Child("add_trick_symbol 1");
    plate.Image(Solids::RECT).Stretch().Color("FFC732");
    plate.Child("plus_symbol", ContainerSize(), ContainerSize(0.7f).PivotAndAlignment(1))
        .Text("+")
        .Color("000000")
        .Size(34)
        .Center()
        .Middle()
        .Font(FontPaths::BOLD)
        .LocalizedFont(false);
    card.Child("upgrade_available", FixedSize(46).Alignment(0.86f), FixedSize(60).Alignment(0.93f))
        .Padding(Lrtb(4, 4, 4, 8))
        .Active(Use(p.m_upgradeAvailable))
        .Image("images/status/upgrade_arrow_small")
        .Color("FFC732");
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerMininaviTrackPieceUIA);

ZVContainerMininaviTrackPieceUIA::ZVContainerMininaviTrackPieceUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(1.69f), ContainerSize().PivotAndAlignment(0),
                     List(Axle::VERTICAL).Spacing(4).Padding(6))
                    .Layer(2);
    base.Image(Solids::RECT).Stretch(4).Color("000000").As(BaseElementGraphics);
    base.Child("background", ContainerSize(), Fill()).Image(Use(p.m_trackPieceScreenshot)).Stretch(4);

    base.Child("track_piece_name_container", ContainerSize(), ContentSize().PivotAndAlignment(1).IgnoreLayout(),
               List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(-6))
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

    auto banner = base.Child("bottom_banner", ContainerSize(), FixedSize(20).PivotAndAlignment(0));
    banner.Image(Solids::RECT).Stretch().Color(Use(p.m_bottomBannerColor));
    auto icons = banner.Child("track_piece_icons", ContainerSize(0.31f).PivotAndAlignment(0).Offset(-4),
                              ContainerSize().PivotAndAlignment(0), List(Axle::VERTICAL).Spacing(-8));
    icons.Child("family_icon", ContainerSize().PivotAndAlignment(0), ContainerSize(3).PivotAndAlignment(0))
        .Image(Use(p.m_familyIcon))
        .Fill()
        .Clipping()
        .Pivot(0.5f, 1)
        .Alignment(0.5f, 1);
    icons.Child("start_icon", ContainerSize(), GraphicsSize()).Active(Use(p.m_startPiece)).Image("images/start_icon");
    icons.Child("goal_icon", ContainerSize().Offset(2), GraphicsSize())
        .Active(Use(p.m_goalPiece))
        .Image("images/goal_icon");

    base.Child("track_set_name_container", Anchored().MarginMin(50),
               ContentSize().PivotAndAlignment(0).Offset(-3).IgnoreLayout(), List(Axle::VERTICAL))
        .Active(Use(p.m_trackSetNameVisible))
        .Child("track_set_name", ContainerSize(), GraphicsSize().Offset(-5))
        .Text(Use(p.m_trackSet))
        .Color(Use(p.m_trackPieceNameColor))
        .Size(25)
        .Right()
        .Bottom()
        .LineSpace(-0.24f)
        .Underlay()
        .Font(NAME_FONT)
        .Wrap()
        .UnderlayWeight(0.25f);

    auto tricks = base.Child("tricks_container", ContainerSize(), ContainerSize().Pivot(0).Alignment(1).IgnoreLayout(),
                             List().Alignment(Alignment::CENTER))
                      .V(&ContainerSize::SetOffset, Use(p.m_offsetTrickCardsVertical))
                      .Layer(Use(p.m_offsetTrickCardLayer, [](float offset) { return static_cast<int>(offset); }))
                      .As(TricksContainer);
    tricks.Nest<ZVContainerMininaviTrickSlotUIA>("ZV Container Mininavi Trick Slot", {.m_trickTypeIconVisible = true,
                                                                                      .m_styleIconVisible = false,
                                                                                      .m_bottomBannerVisible = false,
                                                                                      .m_multiplierTextColor = "C1C1C1",
                                                                                      .m_multiplierInactive = true,
                                                                                      .m_multiplierActive = false});
    tricks.Nest<ZVContainerMininaviTrickSlotUIA>("ZV Container Mininavi Trick Slot", {.m_addTrickVisible = false,
                                                                                      .m_bottomBannerVisible = true,
                                                                                      .m_styleColor = "FF4FFD",
                                                                                      .m_backgroundColor = "FF4FFD",
                                                                                      .m_upgradeAvailable = true,
                                                                                      .m_verticalShear = true});

    SwapArrow(base, "left_arrow_container", 0.7f, 0, p.m_swapLeftButtonEnabled, "swap_left", Lrtb(12, 8, 12, 12),
              Image::Rotation::CLOCKWISE_90, "left_arrow");
    SwapArrow(base, "right_arrow_container", 0.3f, 1, p.m_swapRightButtonEnabled, "swap_right", Lrtb(8, 12, 12, 12),
              Image::Rotation::CLOCKWISE_270, "right_arrow");
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerJamsMininaviUIA);

ZVContainerJamsMininaviUIA::ZVContainerJamsMininaviUIA(UIElement parent) {
    auto base = Base(parent, ContentSize(), ContainerSize(),
                     List().Alignment(Alignment::CENTER).Spacing(4).Padding(Lrtb(20, 20, 32, 25)));
    base.Child("background_element", Anchored().IgnoreLayout(), ContainerSize().PivotAndAlignment(0).IgnoreLayout())
        .Image(Solids::RECT)
        .Stretch(4)
        .Color("07368C");
    constexpr char NAME[] = "ZV Container Mininavi Track Piec";
    base.Nest<ZVContainerMininaviTrackPieceUIA>(NAME, {.m_startPiece = true, .m_offsetTrickCardLayer = -2});
    base.Nest<ZVContainerMininaviTrackPieceUIA>(
        NAME, {.m_offsetTrickCardLayer = 0, .m_trackPieceName = "SCARY STEPS", .m_offsetTrickCardsVertical = -100});
    base.Nest<ZVContainerMininaviTrackPieceUIA>(NAME, {.m_familyIcon = "images/track_family_icon_california",
                                                       .m_bottomBannerColor = "D68C43",
                                                       .m_offsetTrickCardLayer = -2,
                                                       .m_trackPieceName = "SMALL JUMP",
                                                       .m_trackPieceNameVisible = true,
                                                       .m_trackSetNameVisible = true,
                                                       .m_swapLeftButtonEnabled = true,
                                                       .m_swapRightButtonEnabled = true});
    base.Nest<ZVContainerMininaviTrackPieceUIA>(NAME, {.m_goalPiece = true,
                                                       .m_startPiece = false,
                                                       .m_offsetTrickCardLayer = -2,
                                                       .m_trackPieceName = "CONSTRUCTION YARD #256",
                                                       .m_trackPieceNameVisible = true});
    base.Nest<ZVContainerMininaviTrackPieceUIA>(NAME, {.m_goalPiece = true, .m_offsetTrickCardLayer = -2});
    Initialized(base);
}

}  // namespace Scrimlands

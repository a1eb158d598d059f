/*
 * Builds the screen for arranging a track as three rows: a band with the action buttons and the
 * trick catalog, then the piece catalog, then the track itself. The constructor creates the root
 * and the band, lets three helpers fill them, and adds the track row last. The helpers store the
 * elements and controllers they create in the class's exposed members, through which the owner
 * adds tiles and listens to buttons. Paddings, the list direction and the info text are bound to
 * parameters; the remaining sizes and colours are fixed here.
 */
#include "game/layouts/track/overview/ZVContainerTrackOverviewUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

constexpr char BLUE[] = "07368C";
// The last two hex digits are alpha: DB is 219 of 255, about 86 percent. BLUE_CLEAR keeps the same
// red, green and blue with alpha 00, so a fade between them changes only the opacity and never the
// hue.
constexpr char BLUE_VEILED[] = "07368CDB";
constexpr char BLUE_CLEAR[] = "07368C00";

// Makes an empty, pressable place and draws nothing in it; the owner adds the look through the
// exposed element. The two handles are taken by reference because As writes into them, so a copy
// would leave the class members unset.
void ActionButton(ElementBuilder column, std::string_view name, std::string_view key, Exposed<UIElement>& element,
                  Exposed<Button>& controller) {
    column.Child(name, ContainerSize(), FixedSize()).As(element).Button(key).As(controller);
}

/// A band of blue that fades out above and below, between two white posts.
void CatalogBackdrop(ElementBuilder catalog) {
    // The negative margins let the band reach 20 units below and 60 above the catalog's own area.
    auto backdrop = catalog.Child("scroller_bg", Anchored(), Anchored().Margins(-20, -60), List(Axle::VERTICAL));
    // A vertical gradient takes its lower colour first. This strip therefore runs from veiled up
    // to clear, and the bottom strip from clear up to veiled, so both meet the middle strip in its
    // own BLUE_VEILED without a visible seam.
    FlatFill(backdrop.Child("gradient top", ContainerSize(), Fill()))
        .Color(BLUE)
        .Gradient(BLUE_VEILED, BLUE_CLEAR, Axle::VERTICAL)
        .UseGradient();
    FlatFill(backdrop.Child("solid color", ContainerSize(), Fill(0.5f))).Color(BLUE_VEILED);
    FlatFill(backdrop.Child("gradient bottom", ContainerSize(), Fill(0.25f)))
        .Color(BLUE)
        .Gradient(BLUE_CLEAR, BLUE_VEILED, Axle::VERTICAL)
        .UseGradient();
    // std::pair decays both names to const char*, which gives the two entries one type although
    // the literals differ in length. Start gets pivot 1 on alignment 0 and End pivot 0 on
    // alignment 1, so each 6-unit post stands just outside its edge. IgnoreLayout keeps the posts
    // from being stacked as further strips of the vertical list.
    for (auto [name, side] : {std::pair("Start", 0.0f), std::pair("End", 1.0f)}) {
        auto post =
            backdrop.Child(name, FixedSize(6).PivotAndAlignment(1 - side, side), ContainerSize().IgnoreLayout());
        FlatFill(post).Gradient("FFFFFF", "FFFFFF00", Axle::VERTICAL).UseGradient();
    }
}

}  // namespace

REGISTER_LAYOUT(ZVContainerTrackOverviewUIA);

ZVContainerTrackOverviewUIA::ZVContainerTrackOverviewUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // params has been moved into m_parameters by now, so the body and the helpers must read
    // m_parameters and not the argument.
    auto base = Base(parent, ContainerSize(), ContainerSize().PivotAndAlignment(0), List(Axle::VERTICAL));
    auto band = base.Child("Buttons Container", ContainerSize(), ContentSize());
    // The root is a vertical list, so the order in which children are added to it is the order of
    // the rows. The band has no list, which lets the buttons and the catalog share its area, each
    // placed by its own pivot.
    BuildActionButtons(band);
    BuildTrickCatalog(band);
    BuildPieceCatalog(base);
    // Unlike the piece catalog, this row has no scroller. Its pieces are centred between side
    // paddings of 100 units, with gaps of 30.
    auto track = base.Child("Track Container", ContainerSize(), ContainerSize(0.2f).PivotAndAlignment(0),
                            List().Alignment(Alignment::CENTER).Spacing(30));
    track.Padding(Lrtb(100, 100, 0, 20)).As(TrackContainer).Geometry().Color(BLUE).As(TrackContainerGraphics);
    Initialized(base);
}

void ZVContainerTrackOverviewUIA::BuildActionButtons(ElementBuilder band) {
    auto& p = m_parameters;
    auto left = band.Child("Left Buttons Container", FixedSize(350).PivotAndAlignment(0),
                           ContentSize().PivotAndAlignment(0), List().Spacing(20).ReverseOrder(true));
    // Both button groups bind their axis to the same parameter, so they turn from a row into a
    // column together. Each has a padding of its own, because the 124 units to the screen edge lie
    // on opposite sides.
    left.Layout(&List::SetAxle, Use(p.m_actionListDirection)).Padding(Use(p.m_leftActionPadding));
    ActionButton(left, "Randomise Blocks Button", "action_randomise_blocks", RandomiseBlocksButton,
                 RandomiseBlocksButtonController);
    ActionButton(left, "Clear All Tricks Button", "action_clear_tricks", ClearAllTricksButton,
                 ClearAllTricksButtonController);

    // ReverseOrder lays the children out against the order of the calls below, so a new button's
    // place on screen is the opposite of its place in this list.
    auto right =
        band.Child("Right Buttons Container", FixedSize(350).PivotAndAlignment(1), ContentSize().PivotAndAlignment(0),
                   List().Alignment(Alignment::MAX).Spacing(20).ReverseOrder(true));
    right.Layout(&List::SetAxle, Use(p.m_actionListDirection)).Padding(Use(p.m_rightActionPadding));
    ActionButton(right, "Best Tricks Button", "action_best_tricks", BestTricksButton, BestTricksButtonController);
    ActionButton(right, "Best Blocks Button", "action_best_blocks", BestBlocksButton, BestBlocksButtonController);
    ActionButton(right, "Done Button", "action_done", DoneButton, DoneButtonController);
    ActionButton(right, "Go Button", "action_go", GoButton, GoButtonController);
}

void ZVContainerTrackOverviewUIA::BuildTrickCatalog(ElementBuilder band) {
    auto& p = m_parameters;
    auto catalog = band.Child("Trick Catalog Container", ContainerSize(0.6f), FixedSize(400).PivotAndAlignment(0));
    catalog.Padding(Use(p.m_trickCatalogPadding)).As(TrickCatalogContainer);
    CatalogBackdrop(catalog);

    // Pivot 0 on alignment 1 puts the text's lower edge at the top of the catalog, and the offset
    // lifts it another 180 units, clear of the tiles.
    auto info =
        catalog.Child("info_text_container", ContainerSize(), GraphicsSize().PivotAndAlignment(0, 1).Offset(180));
    auto text = info.Active(Use(p.m_trickCatalogInfoVisible)).Text("Finish Rank Trials to unlock Tricks.");
    text.TextId(Use(p.m_trickCatalogInfoLocaid))
        .Font(FontPaths::COND_BOLD)
        .Size(45)
        .Center()
        .Wrap()
        .Underlay()
        .UnderlayWeight(0.3f);

    // The margins enlarge the viewport by 80 units below and 160 above, and the padding on the
    // next line takes the same 240 units back from the content. Tiles keep the height they had,
    // while parts that stick out of them, such as names and upgrade buttons, are not clipped.
    // Change both lines together.
    auto scroller = catalog.Child("trick_scroller", ContainerSize(), Anchored().Margins(-80, -160)).As(TrickScroller);
    scroller.Padding(Lrtb(0, 0, 160, 80)).Viewport();
    scroller.Scroller().Horizontal().AlignH(HorizontalAlignment::LEFT).As(TrickScrollerController);
    // The width follows the content, so the strip grows with each added tile and can become wider
    // than the viewport, which is what gives the scroller something to move.
    auto tricks = scroller.Child("trick_catalog_content_container", ContentSize(), ContainerSize(), List().Spacing(20));
    tricks.Padding(Lrtb(40, 40, 0, 0)).As(TrickCatalogContentContainer);
}

void ZVContainerTrackOverviewUIA::BuildPieceCatalog(ElementBuilder base) {
    auto catalog =
        base.Child("Track Piece Catalog Container", ContainerSize(), ContainerSize(0.2f).PivotAndAlignment(0));
    catalog.Padding(Lrtb(0, 0, 0, 20)).As(TrackPieceCatalogContainer);
    // Solid blue at the lower edge and clear at the upper one, so the row runs into the equally
    // blue track row below it and fades towards the band above.
    catalog.Geometry()
        .Color(BLUE)
        .Gradient(BLUE, BLUE_CLEAR, Axle::VERTICAL)
        .UseGradient()
        .As(TrackPieceCatalogContainerGraphics);
    auto scroller = catalog.Child("scroller").Viewport().ConsumePointer();
    scroller.Scroller().Horizontal().As(TrackPieceCatalogScrollerController);
    auto pieces = scroller.Child("track_piece_catalog_content", ContentSize(), ContainerSize(),
                                 List().Alignment(Alignment::CENTER).Spacing(20));
    pieces.Padding(Lrtb(40, 40, 40, 20)).As(TrackPieceCatalogContent);
}

}  // namespace Scrimlands

/*
 * Builds the mini navigation from the inside out: trick slots, the track piece cards that carry
 * them, and the strip that sets five cards in a row. The strip nests the cards with sample
 * parameters, and each card passes SampleTrickSlots to its base class as the function that
 * supplies its slots. The slot is the one widget here whose whole tree is built from its own
 * parameters.
 */
#include "game/layouts/jams/MininaviLayouts.h"

#include "game/layouts/tricks/TrickLabels.h"

namespace Scrimlands {

namespace {

/// The two sample trick slots of a small track piece: an empty one and an upgradable wild one.
void SampleTrickSlots(ElementBuilder tricks) {
    // The empty look is made by switching off the style icon and the banner; the add symbol needs
    // no mention because it is on by default.
    tricks.Nest<ZVContainerMininaviTrickSlotUIA>("ZV Container Mininavi Trick Slot", {.m_trickTypeIconVisible = true,
                                                                                      .m_styleIconVisible = false,
                                                                                      .m_bottomBannerVisible = false,
                                                                                      .m_multiplierTextColor = "C1C1C1",
                                                                                      .m_multiplierInactive = true,
                                                                                      .m_multiplierActive = false});
    // Nothing in the slot derives colours from a style, so the wild look is spelled out: the same
    // pink goes to the banner through m_styleColor and to the plate through m_backgroundColor. The
    // add symbol is turned off because the upgrade arrow takes the same upper right corner.
    tricks.Nest<ZVContainerMininaviTrickSlotUIA>("ZV Container Mininavi Trick Slot", {.m_addTrickVisible = false,
                                                                                      .m_bottomBannerVisible = true,
                                                                                      .m_styleColor = "FF4FFD",
                                                                                      .m_backgroundColor = "FF4FFD",
                                                                                      .m_upgradeAvailable = true,
                                                                                      .m_verticalShear = true});
}

}  // namespace

REGISTER_LAYOUT(ZVContainerMininaviTrickSlotUIA);

ZVContainerMininaviTrickSlotUIA::ZVContainerMininaviTrickSlotUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), ContainerSize()).Layer(1);
    // Starts hidden, and is the image that BaseElementGraphics refers to. The black card that is
    // seen is a separate image on card_container, so recolouring the handle leaves the card as it
    // is.
    base.Image(Solids::RECT).Stretch(8).Color("000000").Visible(false).As(BaseElementGraphics);

    auto card = base.Child("card_container", FixedSize(80), ContentSize().PivotAndAlignment(0));
    card.Image(Solids::RECT).Stretch(8).Color("000000");
    // The parameter switches the whole shear on or off, while the angle stays fixed. It sits on
    // the card, so plate, icons, outline and corner marks lean together.
    card.Transform().Shear(0, -6).Enabled(Use(p.m_verticalShear));
    // Just the background and the banner take part in this list, as the other children ignore the
    // layout. With the banner, the height is the background's plus 42: padding 6 and 6, spacing 2
    // and banner 28. The width left inside the 80 wide card is 68.
    auto content = card.Child("content_container", ContainerSize(), ContentSize().PivotAndAlignment(0),
                              List(Axle::VERTICAL).Spacing(2).Padding(6));
    content.Child("background", ContainerSize(), FixedSize())
        .Image(Solids::RECT)
        .Stretch(4)
        .Color(Use(p.m_backgroundColor));
    // The margin of 30 equals the banner's 28 plus the list's spacing of 2, which keeps the icon
    // above the banner; change the three together.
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
    // One field drives both axes, so the outline keeps an even distance. Negative margins reach
    // outwards: at the default of -5, the outline of the 80 wide card is 90 wide.
    outline.H(&Anchored::SetMargins, Use(p.m_outlineMargin)).V(&Anchored::SetMargins, Use(p.m_outlineMargin));
    outline.Image(Solids::ROUNDED_RECT).Stretch(Use(p.m_outlineSeams)).OnlyEdges();

    // The padding turns the 40 by 44 black box into a border around a 32 by 32 yellow plate: 40 -
    // 4 - 4 across and 44 - 4 - 8 down, with the thicker edge at the bottom.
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

// The body stays empty because the base constructor gets everything it needs: the parent, the
// parameters and the function for the slots. Another set of slots takes another function with the
// same signature.
ZVContainerMininaviTrackPieceUIA::ZVContainerMininaviTrackPieceUIA(UIElement parent, Params params)
    : TrackPieceCardAssembly(parent, std::move(params), SampleTrickSlots) {}

REGISTER_LAYOUT(ZVContainerJamsMininaviUIA);

ZVContainerJamsMininaviUIA::ZVContainerJamsMininaviUIA(UIElement parent) {
    // The width grows with the pieces: five of 150 make 750, plus four gaps of 4 and 40 of
    // padding, 806 in all.
    auto base = Base(parent, ContentSize(), ContainerSize(),
                     List().Alignment(Alignment::CENTER).Spacing(4).Padding(Lrtb(20, 20, 32, 25)));
    // Has to ignore the layout, or the list would place it as a sixth item beside the pieces.
    base.Child("background_element", Anchored().IgnoreLayout(), ContainerSize().PivotAndAlignment(0).IgnoreLayout())
        .Image(Solids::RECT)
        .Stretch(4)
        .Color("07368C");
    // All five pieces share this name and none is kept in a handle, so a name alone can't tell
    // them apart.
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
    // Designated initialisers must keep the order in which the fields are declared, so m_goalPiece
    // stays ahead of m_startPiece.
    base.Nest<ZVContainerMininaviTrackPieceUIA>(NAME, {.m_goalPiece = true,
                                                       .m_startPiece = false,
                                                       .m_offsetTrickCardLayer = -2,
                                                       .m_trackPieceName = "CONSTRUCTION YARD #256",
                                                       .m_trackPieceNameVisible = true});
    base.Nest<ZVContainerMininaviTrackPieceUIA>(NAME, {.m_goalPiece = true, .m_offsetTrickCardLayer = -2});
    Initialized(base);
}

}  // namespace Scrimlands

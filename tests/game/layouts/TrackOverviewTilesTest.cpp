/*
 * Checks the track overview screen and its tiles: the piece tile, the spot, the trick slot and the
 * trick holder. The tests set a parameter and then look at the element it should reach, or at the
 * stored parameter when nothing on screen is meant to change. They keep two kinds of hiding apart:
 * Activity switches an element off, while Visibility stops the drawing and can leave its place in
 * the layout. Sizes, taps and pixels are read after a step, which lets the layout settle.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/track/overview/TrackTiles.h"
#include "game/layouts/track/overview/ZVContainerTrackOverviewUIA.h"
#include "game/layouts/track/overview/ZVContainerTrickUIA.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Part;

TEST(TrackOverviewScreen, BothButtonListsTurnTogetherAndTheOrderIsOnlyStored) {
    Testing::UITestContext ui;
    const auto overview = New<ZVContainerTrackOverviewUIA>(ui.Screen());
    const UIElement band = overview->FindElement("Buttons Container");
    // The lambda looks both lists up again on each call, so every comparison sees the current
    // axles and not a copy taken before the change.
    const auto axles = [&] {
        return std::pair(Descend(band, {"Left Buttons Container"}).Layout<List>().Axle(),
                         Descend(band, {"Right Buttons Container"}).Layout<List>().Axle());
    };
    EXPECT_EQ(axles(), std::pair(Axle::HORIZONTAL, Axle::HORIZONTAL));
    overview->SetParameterActionListDirection(Axle::VERTICAL);
    EXPECT_EQ(axles(), std::pair(Axle::VERTICAL, Axle::VERTICAL));

    // Taken before the order is set, so the last check compares the list with its own earlier
    // state and needs no fixed alignment here.
    const Alignment right = Descend(band, {"Right Buttons Container"}).Layout<List>().Alignment();
    overview->SetParameterActionListOrder(Alignment::MIN);
    EXPECT_EQ(overview->Parameters().m_actionListOrder, Alignment::MIN);
    EXPECT_EQ(Descend(band, {"Right Buttons Container"}).Layout<List>().Alignment(), right);
}

TEST(TrackPieceTile, TheBadgeGoesWithItsNumberAndAHiddenNameKeepsItsPlace) {
    Testing::UITestContext ui;
    const UIElement holder = UIElement::Create(ui.Screen(), FixedSize(400), FixedSize(300));
    const auto tile = New<ZVContainerTrackPieceUIA>(holder);
    ui.Step();
    const UIElement badge = tile->FindElement("notification_container");
    const UIElement count = Descend(badge, {"text"});
    EXPECT_EQ(Part<Text>(count).GetDefaultContent(), "3");
    // Hiding the badge turns off the number's own activity too, so both elements are checked.
    tile->SetParameterNotificationVisible(false);
    EXPECT_FALSE(badge.Activity());
    EXPECT_FALSE(count.Activity());

    const UIElement name = tile->FindElement("name_container");
    // The rectangle is copied before hiding and compared after a further step, when a collapsed
    // name would have moved or shrunk. The width check rules out two empty rectangles passing as
    // equal.
    const Rect before = name.Rect();
    tile->SetParameterInfoVisible(false);
    ui.Step();
    EXPECT_FALSE(name.Visibility());
    EXPECT_EQ(name.Rect(), before);
    EXPECT_GT(before.width, 0);

    tile->SetParameterButtonControllerEnabled(false);
    EXPECT_FALSE(tile->BaseElementController().Enabled());
    tile->SetParameterColorOutlinePositive("123456");
    // The positive outline colour does not reach this outline, which keeps its white.
    EXPECT_EQ(Part<Image>(tile->FindElement("white_outline 1")).GetColor(), Color("FFFFFF"));
}

TEST(TrackSpot, HidingItLeavesTheOutlineTheStyleAndTheTrickDrawn) {
    Testing::UITestContext ui;
    const UIElement holder = UIElement::Create(ui.Screen(), FixedSize(200), FixedSize(200));
    // The outline, style icon and selection are switched on at construction, so the later checks
    // tell the effect of hiding the spot from parts that were off from the start.
    const auto spot = New<ZVContainerSpotUIA>(
        holder,
        ZVContainerSpotParams{.m_spotSelected = true, .m_spotOutlineVisible = true, .m_styleIconVisible = true});
    const UIElement base = spot->BaseElement();
    spot->SetParameterSpotVisible(false);
    // Hiding works through Visibility on these four elements. The outline, style icon and trick
    // container must still report visible, although the spot's base element does not.
    for (const UIElement hidden : {base, spot->FindElement("name_container"), spot->FindElement("selection_container"),
                                   spot->FindElement("selection_arrow")}) {
        EXPECT_FALSE(hidden.Visibility()) << hidden.Name();
    }
    for (const char* shown : {"outline", "style_icon", "trick_container"}) {
        EXPECT_TRUE(spot->FindElement(shown).IsVisible()) << shown;
    }

    spot->SetParameterSpotColor("123456");
    // The colour still reaches the hidden base graphic and the name's text; visibility and colour
    // are independent.
    EXPECT_EQ(spot->BaseElementGraphics().GetColor(), Color("123456"));
    const Text& name = Part<Text>(spot->FindElement("name_container"));
    EXPECT_EQ(name.GetColor(), Color("123456"));
    EXPECT_FALSE(name.GetVisibility()) << "laid out, never drawn";
}

TEST(TrackTrickSlot, ABareSlotShowsItsSampleAndHidesItsStates) {
    Testing::UITestContext ui;
    const UIElement holder = UIElement::Create(ui.Screen(), FixedSize(200), FixedSize(200));
    // No parameters are passed, so everything checked before the first setter is a default of the
    // slot.
    const auto slot = New<ZVContainerTrickUIA>(holder);
    ui.Step();
    EXPECT_TRUE(slot->BaseElement().IsActive());
    EXPECT_FALSE(slot->BaseElementController().Enabled());
    EXPECT_EQ(Part<Text>(slot->FindElement("score_container")).GetDefaultContent(), "2500");
    EXPECT_EQ(Part<Text>(Descend(slot->BaseElement(), {"notification_container 1", "text"})).GetDefaultContent(), "2");
    for (const char* shown : {"white_outline", "black_outline", "name_container", "upgrade_arrow",
                              "notification_container 1", "score_container"}) {
        EXPECT_TRUE(slot->FindElement(shown).IsActive()) << shown;
    }
    for (const char* hidden : {"trick_image", "locked_container", "empty_container", "update_button", "style_icon"}) {
        EXPECT_FALSE(slot->FindElement(hidden).IsActive()) << hidden;
    }
    // The trick image has two switches, the element's activity and the graphic's own visibility.
    // The parameter must move both together, in either direction.
    EXPECT_FALSE(slot->TrickImageGraphics().GetVisibility());

    slot->SetParameterTrickImageVisible(true);
    EXPECT_TRUE(slot->TrickImage().Activity());
    EXPECT_TRUE(slot->TrickImageGraphics().GetVisibility());
    slot->SetParameterTrickImageVisible(false);
    EXPECT_FALSE(slot->TrickImage().Activity());
    EXPECT_FALSE(slot->TrickImageGraphics().GetVisibility());

    slot->SetParameterTrickScore(1200);
    EXPECT_EQ(Part<Text>(slot->FindElement("score_container")).GetDefaultContent(), "1200");
    // The number is kept as an integer in the parameters and written to the text as "1200",
    // without separators or decimals.
    EXPECT_EQ(slot->Parameters().m_trickScore, 1200);
}

TEST(TrackTrickSlot, ItsBadgeIsDrawnOverTheEmptySlotsPlusOnASmallSlot) {
    Testing::UITestContext ui;
    const UIElement holder = UIElement::Create(ui.Screen(), FixedSize(80), FixedSize(80));
    holder.SetOffset(600, 500);
    const auto slot = New<ZVContainerTrickUIA>(holder);
    // The empty state brings up the plate with the plus, which is hidden by default, so that the
    // badge has something to overlap.
    slot->SetParameterEmptyVisible(true);
    slot->SetParameterNotificationColor("FF0000");
    slot->SetParameterNotificationAmount("");
    ui.Step();
    const UIElement badge = slot->FindElement("notification_container 1");
    // Across the whole disc, its right half included, where it lies over the plate with the plus.
    for (const float across : {0.3f, 0.5f, 0.7f}) {
        // The point is given in the badge's own space and turned into screen space for the pixel
        // read. On a badge 20 wide and 20 high, the three samples would be at x 6, 10 and 14, all
        // at y 10.
        const Kandrel::Float2 point = badge.ToScreenPosition({badge.Width() * across, badge.Height() / 2});
        const Color drawn = ui.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
        // A pure FF0000 pixel has red 1 and green plus blue 0. The limits of 0.8 and 0.3 leave
        // some room for blending, while a white pixel, with green plus blue 2, fails at once.
        EXPECT_GT(drawn.r, 0.8f) << across;
        EXPECT_LT(drawn.g + drawn.b, 0.3f) << across << ": " << drawn.ToHex();
    }
}

TEST(TrackTrickSlot, OutlinesGoTogetherAndTheUpgradeKeyReachesItsAction) {
    Testing::UITestContext ui;
    const UIElement holder = UIElement::Create(ui.Screen(), FixedSize(200), FixedSize(200));
    holder.SetOffset(600, 500);
    // The update button is off on a bare slot, so the upgrade has to be made visible here for the
    // tap below to land on it.
    const auto slot = New<ZVContainerTrickUIA>(holder, ZVContainerTrickParams{.m_upgradeVisible = true});
    // One switch governs four outlines. The elements are fetched once and the same handles are
    // checked after switching off and on again.
    const std::vector<UIElement> outlines = {slot->FindElement("white_outline"), slot->FindElement("black_outline"),
                                             slot->FindElement("white_outline 1"), slot->FindElement("back_outline")};
    slot->SetParameterOutlineActive(false);
    for (const UIElement outline : outlines) EXPECT_FALSE(outline.Activity()) << outline.Name();
    slot->SetParameterOutlineActive(true);
    for (const UIElement outline : outlines) EXPECT_TRUE(outline.Activity()) << outline.Name();

    // The listener writes each key it hears followed by a space, hence the trailing space in the
    // expected text.
    const auto heard = Testing::Listen(*slot, {"action_upgrade", "action_trick"});
    ui.Step();
    ui.Tap(slot->UpdateButton());
    EXPECT_EQ(*heard, "action_upgrade ");
    // The string must stay as it was: tapping the card adds no "action_trick", because the
    // controller on the base element is disabled until something enables it.
    ui.Tap(slot->BaseElement());
    EXPECT_EQ(*heard, "action_upgrade ") << "the card's own button starts disabled";
}

TEST(TrackTrickHolder, ItsColourAndAspectAreOnlyStored) {
    Testing::UITestContext ui;
    const auto holder = New<ZVContainerTrickHolderUIA>(ui.Screen());
    holder->SetParameterHolderColor("FF0000");
    holder->SetParameterHolderAspect(3);
    // The new colour is found in the parameters, while the drawn graphic keeps black. The aspect
    // is set as well, to show that the call is accepted.
    EXPECT_EQ(holder->Parameters().m_holderColor, Color("FF0000"));
    EXPECT_EQ(holder->BaseElementGraphics().GetColor(), Color("000000"));
}

}  // namespace
}  // namespace Scrimlands

/*
 * Checks layouts for the editor, the developer tools, track offers, a run, tricks and season
 * rewards. Each test builds its widgets directly on the screen, steps the UI and reads parts by
 * their path of element names, then changes parameters and looks again. Two kinds of rule recur:
 * exact places and sizes, compared within half a unit, and which part a parameter reaches or
 * leaves alone. The developer tests also send taps, to open a list of options and to carry a key
 * up to the widget that holds the action.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/developer/DevToolLayouts.h"
#include "game/layouts/editor/EditorLayouts.h"
#include "game/layouts/modes/GameModeTextUIA.h"
#include "game/layouts/offers/TrackOfferContents.h"
#include "game/layouts/run/PlayStateUIA.h"
#include "game/layouts/seasons/SeasonRewardStepUIA.h"
#include "game/layouts/tricks/TrickListContainers.h"
#include "game/layouts/tricks/TrickSlotWidgets.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

// Fetches one graphic of an element as the wanted type. The index counts the element's graphics,
// and a graphic of another type makes the reference cast throw std::bad_cast, which fails the
// test.
template <class T>
T& Part(UIElement element, int index = 0) {
    return dynamic_cast<T&>(*element.GetGraphicAt(index));
}

TEST(TrackOfferContent, ChangesOnlyTheBackgroundAndHighlightsBehindThePrice) {
    Testing::UITestContext ui;
    const auto offer = New<ZVButtonTrackOfferContentSkateUIA>(ui.Screen());
    const UIElement root = offer->BaseElement();
    EXPECT_EQ(Part<Image>(Descend(root, {"background"})).GetFrameName(),
              "images/offer_images/offer_background_light_blue");
    // The plain offer has another default background than the skate one. The silver name is also
    // the value set next, so that change is a real one for the skate offer.
    EXPECT_EQ(New<ZVButtonTrackOfferContentUIA>(ui.Screen())->Parameters().m_image,
              "images/offer_images/offer_background_silver");

    offer->SetParameterImage("images/offer_images/offer_background_silver");
    ui.Step();
    EXPECT_EQ(Part<Image>(Descend(root, {"background"})).GetFrameName(), "images/offer_images/offer_background_silver");
    // Despite its name, the image parameter replaces the background. The illustration in "image"
    // keeps its own frame.
    EXPECT_EQ(Part<Image>(Descend(root, {"image"})).GetFrameName(), "images/offer_images/offer_illustration_skate");

    const UIElement cost = Descend(root, {"bottom_list", "cost_container"});
    const Rect area = cost.Rect();
    const Rect flash = Descend(cost, {"cost_flash"}).Rect();
    EXPECT_NEAR(area.height, 110, 0.5f);
    // The flash is deliberately not the size of the cost area: it starts 160 further left, ends 3
    // short of the right edge, begins 5 above the bottom and rises 70 over the top. For an area
    // 110 high that makes it 175 high.
    EXPECT_NEAR(flash.x, area.x - 160, 0.5f);
    EXPECT_NEAR(flash.x + flash.width, area.x + area.width - 3, 0.5f);
    EXPECT_NEAR(flash.y, area.y + 5, 0.5f);
    EXPECT_NEAR(flash.y + flash.height, area.y + area.height + 70, 0.5f);
}

TEST(EditorBrushControl, SizesTheBrushAndLaneFromOneParameterEach) {
    Testing::UITestContext ui;
    const auto brush = New<EditorBrushControlUIA>(ui.Screen(), EditorBrushControlParams{});
    // The single brush value of 90 gives the width of all three boxes, and the lane offset of 40
    // gives the height of both the near and the far strip.
    brush->SetParameterBrushX(90);
    brush->SetParameterLaneOffsetZ(40);
    brush->SetParameterOffsetFar(3);
    ui.Step();
    for (UIElement box : {brush->Top(), brush->Z(), brush->XY()}) EXPECT_NEAR(box.Rect().width, 90, 0.5f);
    const UIElement lane = brush->ZOffset();
    EXPECT_NEAR(Descend(lane, {"Far"}).Rect().height, 40, 0.5f);
    EXPECT_NEAR(Descend(lane, {"Near"}).Rect().height, 40, 0.5f);
    // Index 1 picks the second graphic of "Far", which is its text. The number 3 is shown there as
    // plain "3".
    EXPECT_EQ(Part<Pravix::Text>(Descend(lane, {"Far"}), 1).ContentString(), "3");
}

TEST(EditorItemSelectionGizmo, CentresItsHandlesFiftyUnitsOutsideTheBox) {
    Testing::UITestContext ui;
    const auto gizmo = New<EditorItemSelectionGizmoUIA>(ui.Screen(), "item");
    ui.Step();
    const Rect box = gizmo->BaseElement().Rect();
    // The share of the box's width and height, widened by 50 on each side, at which each handle's centre lies.
    const struct {
        const char* name;
        EditorItemSelectionButtonUIA& handle;
        float across, up;
    } rows[] = {
        {"Duplicate", gizmo->Duplicate(), 0, 1}, {"RotateX", gizmo->RotateX(), 1, 0.5f},
        {"RotateY", gizmo->RotateY(), 0.5f, 0},  {"RotateZ", gizmo->RotateZ(), 0.5f, 1},
        {"Remove", gizmo->Remove(), 0, 0},       {"Reset", gizmo->Reset(), 0, 0.5f},
        {"Scale", gizmo->Scale(), 1, 1},         {"MoveZ", gizmo->MoveZ(), 1, 0},
    };
    // For a box at x 100 with width 200, the widened frame starts at 50 and is 300 wide. A share
    // of 0.5 then puts the centre at 200, the middle of the box, and a share of 1 puts it at 350.
    for (const auto& row : rows) {
        const Rect handle = row.handle.BaseElement().Rect();
        EXPECT_NEAR(handle.width, 75, 0.5f) << row.name;
        EXPECT_NEAR(handle.x + handle.width / 2, box.x - 50 + row.across * (box.width + 100), 0.5f) << row.name;
        EXPECT_NEAR(handle.y + handle.height / 2, box.y - 50 + row.up * (box.height + 100), 0.5f) << row.name;
        // A handle reaches 37.5 from its centre and the centre lies 50 outside an edge, so 12.5
        // stays clear. Handles over about 100 wide would cover the box.
        EXPECT_FALSE(Testing::Overlap(handle, box)) << row.name << " covers the box";
    }
    EXPECT_EQ(gizmo->MoveZ().Parameters().m_buttonAction, "action_move_z");
    // The string given when the gizmo is built comes back as its first parameter.
    EXPECT_EQ(gizmo->ParameterParam1(), "item");
}

TEST(DevSelector, OpensAndClosesAtEachTap) {
    Testing::UITestContext ui;
    const auto selector = New<DevSelectorUIA>(ui.Screen());
    const UIElement options = Descend(selector->BaseElement(), {"Options"});
    ui.Step();
    EXPECT_FALSE(options.IsActive());
    // One and the same tap target opens and closes the options, and their activity changes at
    // once, without a further step.
    ui.Tap(selector->BaseElement());
    EXPECT_TRUE(options.IsActive());
    ui.Tap(selector->BaseElement());
    EXPECT_FALSE(options.IsActive());
}

TEST(DevLayouts, ShowGroupTitlesInCapitalsAndSendTheirKeysUp) {
    Testing::UITestContext ui;
    const auto list = New<DevLevelListUIA>(ui.Screen());
    const auto heard = std::make_shared<std::string>();
    // The action is set on the list, while the tap below goes to a button inside it. It is heard
    // because the button's key travels up to the list.
    list->SetAction("show_tracks", [=] { *heard += "tracks"; });
    ui.Step();
    ui.Tap(list->TracksButton().BaseElement());
    EXPECT_EQ(*heard, "tracks");

    const auto blocks = New<DevBlockListUIA>(ui.Screen());
    blocks->SkateGroup().SetParameterTitle("Park");
    ui.Step();
    const auto& title = Part<Pravix::Text>(Descend(blocks->SkateGroup().BaseElement(), {"Title"}));
    // Capitals come from the conversion setting, and the title keeps the spelling it was given.
    EXPECT_EQ(title.GetCaseConversion(), CaseConversion::UPPERCASE);
    EXPECT_EQ(title.GetDefaultContent(), "Park");
}

TEST(PlayState, ShowsTheSpotAndPlacesTheArrowsBesideTheHeader) {
    Testing::UITestContext ui;
    const auto state = New<PlayStateUIA>(ui.Screen());
    ui.Step();
    const UIElement header = Descend(state->BaseElement(), {"Container", "Middle Area", "Spot", "Header"});
    // These are placeholders shown until the run supplies real values.
    EXPECT_EQ(Part<Pravix::Text>(Descend(header, {"Spot Affinity"})).GetDefaultContent(), "-");
    EXPECT_EQ(Part<Pravix::Text>(Descend(header, {"Spot Number"})).GetDefaultContent(), "0/0");
    state->SetParameterSpotNumber("2/5");
    EXPECT_EQ(Part<Pravix::Text>(Descend(header, {"Spot Number"})).GetDefaultContent(), "2/5");

    const Rect middle = Descend(state->BaseElement(), {"Container", "Middle Area"}).Rect();
    const Rect next = Descend(state->BaseElement(), {"Container", "Middle Area", "Next Spot Button"}).Rect();
    // The arrow is placed by its centre, 750 to the right of the middle of the area, so its own
    // width does not matter. With a middle at 960 the centre lies at 1710.
    EXPECT_NEAR(next.x + next.width / 2, middle.x + middle.width / 2 + 750, 0.5f);
}

TEST(GameModeText, GrowsWithItsTextButIgnoresTheStoredStyle) {
    Testing::UITestContext ui;
    const auto label = New<ZVTextFloatingGameModeUIA>(ui.Screen());
    ui.Step();
    // Measured at the default letter size, before the size is raised to 40.
    const float height = label->BaseElement().Rect().height;
    label->SetParameterTextFontColor("FF0000");
    label->SetParameterTextFontSize(40);
    ui.Step();
    EXPECT_GT(label->BaseElement().Rect().height, height);
    // The font colour given above does not reach the text, which stays white, while the font size
    // does take effect.
    EXPECT_EQ(Part<Pravix::Text>(label->BaseElement().Children()[0]).GetColor(), Color("FFFFFF"));
}

TEST(TrickSlot, ShowsItsTabOnlyInASpot) {
    Testing::UITestContext ui;
    const auto slot = New<ZVContainerTrickSlotUIA>(ui.Screen());
    ui.Step();
    // The slot is inactive as built, so a caller has to set the in-spot parameter before anything
    // shows.
    EXPECT_FALSE(slot->BaseElement().IsActive());
    slot->SetParameterInSpot(true);
    ui.Step();
    EXPECT_TRUE(slot->BaseElement().IsActive());
    // The width is checked after the second step, when the slot is active and has been laid out.
    EXPECT_NEAR(slot->BaseElement().Rect().width, 70, 0.5f);
    const UIElement tab = slot->BaseElement().Children()[0];
    EXPECT_EQ(Part<Pravix::Text>(Descend(tab, {"slot_name"})).GetDefaultContent(), "SPOT 2");
    EXPECT_EQ(Part<Image>(Descend(tab, {"background"})).GetColor(), Color("FF4FFD"));
}

TEST(TrickTimer, KeepsRoomForSegmentsAboveItsClock) {
    Testing::UITestContext ui;
    const auto timer = New<ZVContainerTrickTimerUIA>(ui.Screen());
    ui.Step();
    const Rect segments = timer->TimerSegments().Rect();
    const Rect clock = Descend(timer->BaseElement(), {"timer_icon"}).Rect();
    EXPECT_GT(segments.height, clock.height);
    // The segments may dip at most 4.5 below the clock's top edge. For a clock at y 10 that is 30
    // high, they must start at 35.5 or above.
    EXPECT_GE(segments.y, clock.y + clock.height - 4.5f);
}

TEST(TrickListRows, ShowTheirArrowAndUpgradeByDefaultAsEachVariantWants) {
    Testing::UITestContext ui;
    const auto row = New<ZVTrickListCardContainerUIA>(ui.Screen());
    const auto floating = New<ZVContainerFloatingTrickSlotUIA>(ui.Screen());
    ui.Step();
    // The two variants have opposite defaults: the plain row offers the upgrade and hides the
    // arrow, and the floating one shows the arrow and hides the upgrade.
    EXPECT_FALSE(Descend(row->BaseElement(), {"place_remove_container"}).IsActive());
    EXPECT_TRUE(row->ZVContainerTrickUpgradeButto().BaseElement().IsActive());
    const UIElement floatingRow = floating->CardAndSlotContainer();
    EXPECT_TRUE(Descend(floatingRow, {"place_remove_container"}).IsActive());
    EXPECT_FALSE(Descend(floatingRow, {"upgrade_container"}).IsActive());

    // The upgrade button hides itself when no upgrade is available, so the row needs no call of
    // its own.
    row->ZVContainerTrickUpgradeButto().SetParameterUpgradeAvailable(false);
    EXPECT_FALSE(row->ZVContainerTrickUpgradeButto().BaseElement().IsActive());
}

TEST(SeasonRewardStep, SizesItselfAndColoursBothFillersFromOneParameter) {
    Testing::UITestContext ui;
    const auto step = New<ZVProgressionRewardBottomUIA>(ui.Screen());
    const UIElement bar = Descend(step->BaseElement(), {"progress_bar", "bar stepped"});
    ui.Step();
    EXPECT_NEAR(step->BaseElement().Rect().width, 360, 0.5f);
    // The bar is hidden at first, so it must be made visible below before its halves count as
    // shown.
    EXPECT_FALSE(bar.IsActive());

    step->SetParameterStepWidth(315);
    step->SetParameterProgressBarVisible(true);
    // Two setters with nearly the same name: the fillers take the colour from this one. The red
    // given to the other must show in neither filler.
    step->SetParameterFullColor("00FF00");
    step->SetParameterColorFull("FF0000");
    ui.Step();
    EXPECT_NEAR(step->BaseElement().Rect().width, 315, 0.5f);
    EXPECT_TRUE(bar.IsActive());
    for (const char* half : {"past", "future"}) {
        EXPECT_EQ(Part<Image>(Descend(bar, {half, "filler"})).GetColor(), Color("00FF00")) << half;
        // The image behind each filler keeps its own grey, so the parameter recolours the filler
        // and not the whole half.
        EXPECT_EQ(Part<Image>(Descend(bar, {half})).GetColor(), Color("D8D9DA")) << half;
    }
}

}  // namespace
}  // namespace Scrimlands

/*
 * Checks the slots and cards that show a trick: which parts are visible at the start, which a
 * parameter switches on, which elements take the pointer and which action key a press sends. Parts
 * are found by element name, so these names are part of what the tests hold fixed. The
 * compile-time checks before the tests settle which layouts can be made from a parent alone.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/timers/TimeIndicators.h"
#include "game/layouts/tricks/TrickInfoUIA.h"
#include "game/layouts/tricks/TrickSlots.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

// The card slot, the clock icons and their row take their parent only together with a record.
static_assert(!std::is_constructible_v<TrickCardSlotUIA, UIElement> &&
              !std::is_constructible_v<TimeIconUIA, UIElement> && !std::is_constructible_v<TimeSlotsUIA, UIElement> &&
              !std::is_constructible_v<TrickInfoUIA, UIElement>);
// The counterpart: this slot needs no record, which the tests below rely on when they make it from
// the screen alone.
static_assert(std::is_constructible_v<SpotTrickSlotUIA, UIElement>);

TEST(SpotTrickSlot, StartsSelectedAndItsPlaceButtonSendsTheCurrentAction) {
    Testing::UITestContext ui;
    const auto slot = New<SpotTrickSlotUIA>(ui.Screen());
    std::vector<std::string> heard;
    for (const char* key : {"upgrade", "place", "remove"})
        slot->SetAction(key, [&heard, key] { heard.push_back(key); });
    ui.Step();

    EXPECT_TRUE(slot->UpgradeButton().IsActive());
    EXPECT_TRUE(slot->RemoveButton().IsActive());
    EXPECT_FALSE(slot->ClaimFlash().BaseElement().IsActive());
    EXPECT_EQ(slot->CardContainer().ChildCount(), 0);
    ui.Tap(slot->UpgradeButton());
    ui.Tap(slot->RemoveButton());
    // The remove button sends whatever key is current at the press: "place" for the tap before
    // this line, "remove" for the one after.
    slot->SetParameterButtonAction("remove");
    ui.Tap(slot->RemoveButton());
    EXPECT_EQ(heard, (std::vector<std::string>{"upgrade", "place", "remove"}));

    slot->SetParameterSelected(false);
    EXPECT_FALSE(slot->FindElement("Info Container").Activity());
    EXPECT_FALSE(slot->UpgradeButton().IsActive());
}

TEST(SpotTrickSlot, OnlyItsTwoButtonsTakeThePointer) {
    Testing::UITestContext ui;
    const auto slot = New<SpotTrickSlotUIA>(ui.Screen());
    EXPECT_TRUE(slot->UpgradeButton().Interactability());
    EXPECT_TRUE(slot->RemoveButton().Interactability());
    // Everything that lies on a button, down to the parts of its power row, leaves the press to the button.
    std::vector<UIElement> open = {Testing::Descend(slot->UpgradeButton(), {"Content"}),
                                   Testing::Descend(slot->RemoveButton(), {"Content"})};
    int walked = 0;
    while (!open.empty()) {
        // The element is copied out before it is popped, because its children are pushed on the
        // same vector, which may then move its storage.
        const UIElement element = open.back();
        open.pop_back();
        if (element.Name() == "Cost Element") continue;  // a nested layout, with its own rules
        ++walked;
        EXPECT_FALSE(element.Interactability()) << element.Name();
        for (UIElement child : element.Children()) open.push_back(child);
    }
    // The count keeps the walk from passing on nothing: ten elements under the two Content
    // elements, these included, with each Cost Element left out.
    EXPECT_EQ(walked, 10);
    for (const char* name : {"Info Container", "Card slot", "Card Size", "Card Container"})
        EXPECT_FALSE(slot->FindElement(name).Interactability()) << name;
    EXPECT_FALSE(slot->BaseElement().Interactability());
}

TEST(SpotOverview, IsSpotShowsTheOutlineWithTheSpotName) {
    Testing::UITestContext ui;
    const auto spot = New<SpotOverviewUIA>(ui.Screen());
    EXPECT_FALSE(spot->FindElement("Outline").Activity());
    EXPECT_FALSE(spot->FindElement("Spot Name").IsActive());
    spot->SetParameterIsSpot(true);
    EXPECT_TRUE(spot->FindElement("Spot Name").IsActive());
    // Read from the controller, so neither a layout step nor a tap is needed.
    EXPECT_EQ(spot->BaseElementController().ClickActionKey(), "spot");
    EXPECT_EQ(spot->Cards().ChildCount(), 0);
}

TEST(TrickCardOverview, ShowsAGreyPlateUntilGivenAStyleAndAnUpgrade) {
    Testing::UITestContext ui;
    const auto card = New<TrickCardOverviewUIA>(ui.Screen());
    EXPECT_EQ(card->BaseElementGraphics().GetColor(), Color("4E5050"));
    EXPECT_EQ(Testing::Part<Image>(card->FindElement("Icon")).GetFrameName(), "none_icon");
    EXPECT_FALSE(card->FindElement("Upgrade Arrow").Activity());
    card->SetParameterUpgradeAvailable(true);
    EXPECT_TRUE(card->FindElement("Upgrade Arrow").Activity());
}

TEST(TrickCardSlot, FillingTheSlotShowsPictureClocksScoreAndNameTogether) {
    Testing::UITestContext ui;
    const auto slot = New<TrickCardSlotUIA>(ui.Screen(), TrickCardSlotParams{});
    const char* filled[] = {"Trick Image", "Time Icons", "Score", "Trick Name"};
    // Checked as off first, since the second loop would also pass if these parts were on from the
    // start.
    for (const char* name : filled) EXPECT_FALSE(slot->FindElement(name).Activity()) << name;
    slot->SetParameterFilledSlot(true);
    for (const char* name : filled) EXPECT_TRUE(slot->FindElement(name).Activity()) << name;

    // The dark inner frame is drawn only for a card without a style.
    Image& inner = Testing::Part<Image>(slot->FindElement("Frame"), 1);
    // Filling the slot alone must leave the inner frame hidden; the slot is already filled when
    // the style switch is tried.
    EXPECT_FALSE(inner.GetVisibility());
    slot->SetParameterNoStyle(true);
    EXPECT_TRUE(inner.GetVisibility());

    slot->SetParameterStyleIcon("wild_icon");
    EXPECT_EQ(Testing::Part<Image>(slot->FindElement("Style Icon")).GetFrameName(), "wild_icon");
    // One parameter feeds two pictures, the style icon and the first child of the multiplier.
    EXPECT_EQ(Testing::Part<Image>(slot->FindElement("Syle Multiplier").GetChildAt(0)).GetFrameName(), "wild_icon");
    EXPECT_EQ(slot->BaseElementController().ClickActionKey(), "trick_card");
}

}  // namespace
}  // namespace Scrimlands

/*
 * Checks the small resource widgets in sized holders: counters, bars of counters, prices, the back
 * button and the discount badge. Most tests read the defaults after a first step, change one or
 * two parameters, and compare the text, colour or rectangle with what was there before. Texts and
 * icons are read from the named child elements, so renaming a child breaks its test.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/BackButtonUIA.h"
#include "game/layouts/offers/DiscountNotificationUIA.h"
#include "game/layouts/tokens/CostElementUIA.h"
#include "game/layouts/tokens/ResourceWidgets.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"

// The counters of the player's resources, and the small shared pieces that price and badge an offer.

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Holder;
using Testing::ScreenRect;
using Testing::TextPart;

TEST(ResourceCounter, ShowsItsCaptionOnlyWhenToldAndShrinksALongAmount) {
    Testing::UITestContext ui;
    const auto counter = New<ResourceUIA>(Holder(ui, 600, 200));
    const UIElement icon = Descend(counter->BaseElement(), {"Icon"});
    const UIElement number = Descend(counter->BaseElement(), {"Number"});
    const UIElement caption = Descend(counter->BaseElement(), {"NextInContainer"});
    ui.Step();
    EXPECT_EQ(Testing::Part<Image>(icon).GetFrameName(), "resource_jam_token");
    EXPECT_EQ(TextPart(number).GetDefaultContent(), "0");
    EXPECT_FALSE(caption.IsActive());

    // The caption exists from the start but is inactive, so its text is already set when the
    // switch turns it on.
    counter->SetParameterNextActive(true);
    ui.Step();
    EXPECT_TRUE(caption.IsActive());
    EXPECT_EQ(TextPart(Descend(caption, {"Text"})).GetDefaultContent(), "Next in 4H24M");
    const Kandrel::Rect base = ScreenRect(counter->BaseElement()), below = ScreenRect(caption);
    EXPECT_LT(below.y, base.y) << "it hangs from the counter's lower edge";

    // A long amount shrinks into the counter's 100 wide number, at no more than 28.
    counter->SetParameterResourceAmount("1234567890123");
    ui.Step();
    // The width has half a unit of slack. The largest size must stay 28 while the current size may
    // fall below it, so the text shrinks to fit and never grows past 28.
    EXPECT_LE(number.Width(), 100.5f);
    EXPECT_FLOAT_EQ(TextPart(number).GetMaxSize(), 28);
    EXPECT_LE(TextPart(number).CurrentSize(), 28.01f);
}

TEST(ResourceBars, ShowTheirSampleAmountsInOrder) {
    Testing::UITestContext ui;
    const auto bar = New<ResourceBarUIA>(Holder(ui, 800, 200));
    const auto tickets = New<ResourceBarTicketsUIA>(Holder(ui, 800, 200));
    ui.Step();
    // Holds a reference to a counter of the bars built above, next to the icon and amount it
    // should show by default.
    struct Row {
        ResourceUIA& counter;
        const char* icon;
        const char* amount;
    };
    for (const Row& row : {Row{bar->SkillPoints(), "reward_sp", "16"}, Row{bar->Gems(), "reward_gem", "2654"},
                           Row{tickets->EntryTicket(), "resource_entry_ticket", "283"},
                           Row{tickets->JamToken(), "resource_jam_token", "16"}}) {
        EXPECT_EQ(Testing::Part<Image>(Descend(row.counter.BaseElement(), {"Icon"})).GetFrameName(), row.icon);
        EXPECT_EQ(TextPart(Descend(row.counter.BaseElement(), {"Number"})).GetDefaultContent(), row.amount);
    }
    // Skill points stand to the left of gems.
    EXPECT_LT(bar->SkillPoints().BaseElement().ScreenPosition().x, bar->Gems().BaseElement().ScreenPosition().x);
    EXPECT_FLOAT_EQ(bar->BaseElement().Height(), 60);
}

TEST(ResourcePrice, ShowsItsAmountAsWrittenAndRecoloursOnlyTheAmount) {
    Testing::UITestContext ui;
    const auto price = New<ResourceCostUIA>(Holder(ui, 600, 200));
    const UIElement number = Descend(price->BaseElement(), {"Number"});
    const UIElement icon = Descend(price->BaseElement(), {"Icon"});
    // The amount is free text: "120 / 300" must come through unchanged and not be read as a
    // number.
    price->SetParameterResourceAmount("120 / 300");
    price->SetParameterTextColor("FF0000");
    ui.Step();
    EXPECT_EQ(TextPart(number).GetDefaultContent(), "120 / 300");
    EXPECT_EQ(TextPart(number).GetColor(), Color("FF0000"));
    // The text colour must not tint the icon, which stays white and so shows its own colours.
    EXPECT_EQ(Testing::Part<Image>(icon).GetColor(), Color("FFFFFF"));
    // The amount's right edge may not pass the icon's left edge, apart from half a unit of
    // rounding.
    EXPECT_LE(ScreenRect(number).x + ScreenRect(number).width, ScreenRect(icon).x + 0.5f) << "the amount comes first";

    const auto line = New<ResourceItemVerticalUIA>(Holder(ui, 600, 300));
    ui.Step();
    EXPECT_FLOAT_EQ(line->BaseElement().Height(), 44);
    EXPECT_EQ(TextPart(Descend(line->BaseElement(), {"Amount"})).GetDefaultContent(), "20 000");
}

TEST(CostElement, WithoutItsIconTheAmountTakesTheWholeRow) {
    Testing::UITestContext ui;
    const auto cost = New<CostElementUIA>(Holder(ui, 400, 100));
    const UIElement amount = Descend(cost->BaseElement(), {"Amount"});
    ui.Step();
    // The row's width follows from its height: 50 high makes it 100 wide, whatever the holder's
    // width.
    EXPECT_FLOAT_EQ(cost->BaseElement().Width(), 2 * cost->BaseElement().Height());
    const float shared = amount.Width();
    // The icon goes inactive and gives up its share, so the amount grows from a part of the row to
    // exactly its full width.
    cost->SetParameterIconVisible(false);
    ui.Step();
    EXPECT_FALSE(Descend(cost->BaseElement(), {"Icon"}).IsActive());
    EXPECT_GT(amount.Width(), shared);
    EXPECT_FLOAT_EQ(amount.Width(), cost->BaseElement().Width());
}

TEST(BackButton, StandsAtTheTopLeftHalfAsHighAsWideAndSendsBack) {
    Testing::UITestContext ui;
    const UIElement bar = Holder(ui, 1000, 300);
    const auto back = New<BackButtonUIA>(bar);
    const auto heard = Testing::Listen(*back, {"back"});
    ui.Step();
    const Kandrel::Rect button = ScreenRect(back->BaseElement()), room = ScreenRect(bar);
    EXPECT_FLOAT_EQ(button.width, 200);
    EXPECT_FLOAT_EQ(button.height, 100);
    EXPECT_FLOAT_EQ(button.x, room.x);
    // With y growing upwards, equal upper edges mean that the button hangs from the holder's top.
    // In the holder of 300 the button of 100 starts 200 above the lower edge.
    EXPECT_FLOAT_EQ(button.y + button.height, room.y + room.height);
    // The tap comes after the text has changed, which shows that the event does not depend on what
    // the button says.
    back->SetParameterButtonText("Return");
    EXPECT_EQ(TextPart(Descend(back->BaseElement(), {"Container", "Text"})).GetDefaultContent(), "Return");
    ui.Tap(back->BaseElement());
    EXPECT_EQ(*heard, "back ");
}

TEST(DiscountBadge, KeepsItsHeaderBelowAndRecoloursBothTexts) {
    Testing::UITestContext ui;
    const auto badge = New<DiscountNotificationUIA>(Holder(ui, 200, 200));
    const UIElement discount = Descend(badge->BaseElement(), {"Content", "Text"});
    const UIElement header = Descend(badge->BaseElement(), {"Content", "Header"});
    ui.Step();
    EXPECT_FALSE(Descend(badge->BaseElement(), {"Outline"}).IsActive());
    EXPECT_FALSE(Descend(badge->BaseElement(), {"Flash"}).IsActive());
    const Kandrel::Rect below = ScreenRect(header);
    // Setting the header on top must leave the layout as it is. The rectangle is compared as text
    // before and after, and the header's y must still be the smaller one.
    badge->SetParameterHeaderOnTop(true);
    ui.Step();
    EXPECT_EQ(ScreenRect(header).ToString(), below.ToString());
    EXPECT_LT(ScreenRect(header).y, ScreenRect(discount).y) << "the header stays under the discount";

    // One colour setter reaches both the discount and its header.
    badge->SetParameterTextColor("FFFFFF");
    EXPECT_EQ(TextPart(discount).GetColor(), Color("FFFFFF"));
    EXPECT_EQ(TextPart(header).GetColor(), Color("FFFFFF"));
}

}  // namespace
}  // namespace Scrimlands

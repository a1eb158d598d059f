/*
 * Switches single parameters of the trick card and the column of clocks, then looks at which named
 * elements are active and which images are drawn. The two are separate: an element can stay
 * active, and keep its place, while its own image is invisible. Apart from the first test, nothing
 * steps the UI, so the setters must take effect at once.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/run/TrickCardIngameUIA.h"
#include "game/layouts/timers/TimeIndicators.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::TextOf;

TEST(InRunTrickCard, ABareCardShowsItsPointsAndStyleWithoutNameMatchOrOverlay) {
    Testing::UITestContext ui;
    const auto card = New<TrickCardIngameUIA>(ui.Screen());
    ui.Step();
    EXPECT_EQ(TextOf(card->FindElement("Points")), "1200");
    EXPECT_TRUE(card->FindElement("Points").Activity());
    EXPECT_TRUE(card->FindElement("Filler").Activity());
    EXPECT_TRUE(Testing::Part<Image>(card->FindElement("Points BG")).IsVisible());
    EXPECT_EQ(Testing::Part<Image>(card->FindElement("Style Icon")).GetFrameName(), "images/style/flow_icon");
    // These four parts exist from the start and are merely switched off, so looking them up by
    // name works before they are needed.
    for (const char* hidden : {"trick_name", "Match BG", "Style Multiplier 1", "Assinged Overlay"})
        EXPECT_FALSE(card->FindElement(hidden).Activity()) << hidden;
    EXPECT_EQ(card->BaseElementController().ClickActionKey(), "trick_card");
}

TEST(InRunTrickCard, EachSwitchDrivesItsOwnPartsAndLeavesTheRest) {
    Testing::UITestContext ui;
    const auto card = New<TrickCardIngameUIA>(ui.Screen());
    // Looks the element up again on each call, so it reports the state after the latest setter. It
    // reads the element's switch and not whether its image is drawn.
    const auto shown = [&](const char* name) { return card->FindElement(name).Activity(); };

    // The points' background element holds the style icon too. Switching off the whole element
    // would take the icon with it, so its image alone is made invisible.
    card->SetParameterPointsVisible(false);
    EXPECT_FALSE(shown("Filler"));
    EXPECT_FALSE(shown("Points"));
    EXPECT_TRUE(card->FindElement("Points BG").Activity()) << "the row stays for the style icon";
    EXPECT_FALSE(Testing::Part<Image>(card->FindElement("Points BG")).IsVisible());
    EXPECT_TRUE(shown("Style Icon"));

    card->SetParameterStyleMatch(true);
    EXPECT_TRUE(shown("Match BG"));
    EXPECT_TRUE(shown("Style Multiplier 1")) << "the bar keeps its own switch while the points are hidden";

    // The name and its switch are set separately, and setting the text must not reveal it.
    card->SetParameterTrickName("Can Can");
    EXPECT_FALSE(shown("trick_name")) << "a name alone stays hidden";
    card->SetParameterTrickNameVisible(true);
    EXPECT_TRUE(shown("trick_name"));
    EXPECT_EQ(TextOf(card->FindElement("trick_name")), "Can Can");

    card->SetParameterAssigned(true);
    EXPECT_TRUE(shown("Assinged Overlay"));
    // The overlay colour is applied to the card's base element, not to the "Assinged Overlay"
    // part.
    card->SetParameterInUseOverlay("808080");
    EXPECT_EQ(card->BaseElement().Color(), Color("808080"));

    // The corner and its warning are built but never seen.
    card->SetParameterStyleUnmatched(true);
    EXPECT_TRUE(shown("Element 2"));
    EXPECT_FALSE(Testing::Part<Image>(card->FindElement("Element 2")).IsVisible());
    EXPECT_FALSE(shown("Style Corner"));
}

TEST(TimeIndicator, ItsClocksAreIndependentAndItsAxleCanTurn) {
    Testing::UITestContext ui;
    const auto column = New<TimeIndicatorUIA>(ui.Screen());
    EXPECT_EQ(column->BaseElement().Layout<List>().Axle(), Axle::VERTICAL);
    // Switches off the first and third clocks, so a switch wired to a neighbour would show up in
    // the second or fourth.
    column->SetParameterTrickLength1(false);
    column->SetParameterTrickLength3(false);
    EXPECT_FALSE(column->_1().Activity());
    EXPECT_TRUE(column->_2().Activity());
    EXPECT_FALSE(column->_3().Activity());
    EXPECT_TRUE(column->_4().Activity());
    column->SetParameterOrientation(Axle::HORIZONTAL);
    EXPECT_EQ(column->BaseElement().Layout<List>().Axle(), Axle::HORIZONTAL);

    // The same direction given at construction must work without the setter being called.
    const auto row = New<TimeIndicatorUIA>(ui.Screen(), TimeIndicatorParams{.m_orientation = Axle::HORIZONTAL});
    EXPECT_EQ(row->BaseElement().Layout<List>().Axle(), Axle::HORIZONTAL);
}

}  // namespace
}  // namespace Scrimlands

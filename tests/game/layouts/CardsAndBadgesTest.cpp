/*
 * Builds selection, trick and level cards, game mode rows and league badges on a simulated screen
 * and checks what their setters do to the element tree. Each test opens its own UITestContext,
 * creates widgets under the screen, the game layer, a sized holder or another widget, and drives
 * them through their SetParameter calls. Sizes and positions are read only after ui.Step() has run
 * the layout, while switches and texts can also be read straight after a setter. Parts without an
 * accessor are reached by element name through Descend, so these names are part of what the tests
 * depend on.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/jams/LevelCard.h"
#include "game/layouts/leagues/LeagueWidgets.h"
#include "game/layouts/mentors/MentorContainers.h"
#include "game/layouts/modes/GameModesColumn.h"
#include "game/layouts/sports/SportSelection.h"
#include "game/layouts/tricks/ZVTrickCardIngameOldUIA.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Part;

TEST(SelectionCards, SizeTheirButtonByTheirRatioAndShowTheirStripWhenSelected) {
    Testing::UITestContext ui;
    const UIElement row = UIElement::Create(ui.Screen(), FixedSize(1600), FixedSize(800));
    const auto sport = New<ZVContainerSportCardUIA>(row);
    const auto mentor = New<ZVContainerMentorCardUIA>(row);
    ui.Step();
    // The card's height is a fraction of its parent's height and its width a ratio of its own
    // height: 0.57 * 800 gives 456, and 0.7 * 456 gives 319.2.
    EXPECT_NEAR(sport->SportCard().Height(), 0.57f * 800, 0.5f);
    EXPECT_NEAR(sport->SportCard().Width(), 0.7f * sport->SportCard().Height(), 0.5f);
    EXPECT_FALSE(sport->ZVButtonBase1().BaseElement().IsActive());

    // The new fraction shows only after the next step, when the height becomes 0.44 * 800 = 352.
    // The selection strip is a button base of its own, ZVButtonBase1, so both it and the card
    // button are checked afterwards.
    sport->SetParameterSportCardHeight(0.44f);
    sport->SetParameterSelected(true);
    ui.Step();
    EXPECT_NEAR(sport->SportCard().Height(), 0.44f * 800, 0.5f);
    EXPECT_TRUE(sport->ZVButtonBase1().BaseElement().IsActive());
    EXPECT_TRUE(sport->ZVButtonBase().BaseElement().IsActive()) << "the card button is not touched";

    // The mentor card has the same strip, and a status line under it.
    const UIElement status = Descend(mentor->BaseElement(), {"bottom_filler", "text_container"});
    const UIElement check = Descend(status, {"icon_check"});
    // The status line starts hidden, and the tick lies inside it. Unlocking the mentor therefore
    // leaves the tick inactive here, and it becomes active once the line that holds it is shown.
    // Reading it between the two setters keeps their effects apart.
    EXPECT_FALSE(status.IsActive());
    mentor->SetParameterUnlocked(true);
    EXPECT_FALSE(check.IsActive());
    mentor->SetParameterStatusTextVisible(true);
    EXPECT_TRUE(check.IsActive());
    mentor->SetParameterStatusTextColor("22AA22");
    mentor->SetParameterStatusText("Unlocks soon");
    const Text& text = Part<Text>(Descend(status, {"status_text"}));
    EXPECT_EQ(text.GetColor(), Color("22AA22"));
    EXPECT_EQ(text.GetDefaultContent(), "Unlocks soon");
    // A status text replaces the default content and leaves the localization id as built, so the
    // two differ from here on.
    EXPECT_EQ(text.GetLocalizationId(), "Unlocks at Rank 25.");
    mentor->SetParameterSelected(true);
    // On the mentor card the selected switch is checked on two button bases, where the sport card
    // above has one strip to check.
    EXPECT_TRUE(mentor->ZVButtonBase1().BaseElement().IsActive());
    EXPECT_TRUE(mentor->ZVButtonBase2().BaseElement().IsActive());
}

TEST(OldIngameTrickCard, ShowsItsPointsAndItsMatchAsOne) {
    Testing::UITestContext ui;
    const UIElement holder = UIElement::Create(ui.Screen(), FixedSize(600), FixedSize(800));
    const auto card = New<ZVTrickCardIngameOldUIA>(holder);
    const UIElement face = Descend(card->BaseElement(), {"Container"});
    const UIElement bar = Descend(face, {"Info Box", "Points BG"});
    // Three separate elements make up the match display: two lie directly in the face and the
    // multiplier sits in the info box. One setter has to switch them together, so they are looped
    // over as a group.
    const std::vector<UIElement> match{Descend(face, {"Match BG"}), Descend(face, {"STYLE MATCH"}),
                                       Descend(bar, {"Style Multiplier 1"})};
    // The warning and the element nested in it are both listed, because each has its own switch
    // state to compare.
    const std::vector<UIElement> warnings{Descend(face, {"Style Corner", "Warning"}),
                                          Descend(face, {"Style Corner", "Warning", "Warning 1"})};
    ui.Step();
    // These are the values the card is built with: 1200 points, the full holder height of 800 and
    // no match shown.
    EXPECT_EQ(Part<Text>(Descend(bar, {"Points"})).GetDefaultContent(), "1200");
    EXPECT_NEAR(card->BaseElement().Height(), 800, 0.5f);
    for (UIElement part : match) EXPECT_FALSE(part.Activity()) << part.Name();

    card->SetParameterTrickPoints(2500);
    card->SetParameterStyleMatch(true);
    // Match and unmatched are set at the same time on purpose. They are independent switches, so
    // both groups are expected to show, and neither setter may clear the other's parts.
    card->SetParameterStyleUnmatched(true);
    card->SetParameterSize(0.5f);
    ui.Step();
    EXPECT_EQ(Part<Text>(Descend(bar, {"Points"})).GetDefaultContent(), "2500");
    for (UIElement part : match) EXPECT_TRUE(part.Activity()) << part.Name();
    for (UIElement part : warnings) EXPECT_TRUE(part.Activity()) << part.Name();
    // A size of 0.5 halves the card in both directions: 800 becomes 400 in height, and the width
    // comes to 300, half of the 600 wide holder.
    EXPECT_NEAR(card->BaseElement().Height(), 400, 0.5f);
    EXPECT_NEAR(card->BaseElement().Width(), 300, 0.5f);
    card->SetParameterStyleUnmatched(false);
    for (UIElement part : warnings) EXPECT_FALSE(part.Activity()) << part.Name();
}

TEST(LevelCard, LaysItsMarksOverThePictureAndItsBulletsShareTheirList) {
    Testing::UITestContext ui;
    const auto card = New<ZVContentLevelCardUIA>(ui.Screen());
    const UIElement base = card->BaseElement();
    EXPECT_TRUE(Descend(base, {"league_container"}).Activity());
    // The card is built with its league container on and these three marks off. The name is
    // streamed into the message so that a failure tells which of them was on.
    for (const char* hidden : {"own_level_icon", "level_name_container", "question_marks"}) {
        EXPECT_FALSE(Descend(base, {hidden}).Activity()) << hidden;
    }
    card->SetParameterQuestionMarksVisible(true);
    EXPECT_TRUE(Descend(base, {"question_marks"}).Activity());
    // The picture has to stay on under the question marks, since they are laid over it and do not
    // replace it.
    EXPECT_TRUE(card->LevelImage().Activity());

    // A list of known height makes the sharing measurable: two rows of 46 take 92 of the 300, and
    // the Fill element after them gets the remaining 208.
    const UIElement list = UIElement::Create(ui.Screen(), FixedSize(500), FixedSize(300), List(Axle::VERTICAL));
    const auto first = New<ZVContentLevelBulletPointUIA>(list);
    const auto second = New<ZVContentLevelBulletPointUIA>(list);
    const UIElement rest = UIElement::Create(list, ContainerSize(), Fill());
    ui.Step();
    EXPECT_NEAR(first->BaseElement().Height(), 46, 0.5f);
    EXPECT_NEAR(second->BaseElement().Height(), 46, 0.5f);
    EXPECT_NEAR(rest.Height(), 300 - 2 * 46, 0.5f) << "what the rows cannot take goes to the others";
    EXPECT_EQ(Part<Text>(Descend(first->BaseElement(), {"text"})).GetLocalizationId(), "-");
}

TEST(GameModes, KeepTheirEventsRowAsHighAsItIsAndHideTheirTabsWithTheirTexts) {
    Testing::UITestContext ui;
    const auto events = New<ZVContainerGameModeEventsUIA>(ui.Screen());
    ui.Step();
    // Measured once while the row is empty and again with three jams in it. The height must be 146
    // both times, so it depends neither on having children nor on their number.
    EXPECT_NEAR(events->BaseElement().Height(), 146, 0.01f);
    std::vector<Ptr<ZVContainerGameModesOngoingUIA>> jams;
    for (int jam = 0; jam < 3; ++jam) jams.push_back(New<ZVContainerGameModesOngoingUIA>(events->BaseElement()));
    // The content goes into the container of the first jam's round button, the same nesting the
    // host name test below uses.
    const auto content = New<ZVButtonContentGameModesOngoingUIA>(jams[0]->ZVButtonBaseCircle().ContentContainer());
    ui.Step();
    EXPECT_NEAR(events->BaseElement().Height(), 146, 0.01f);
    EXPECT_NEAR(jams[0]->BaseElement().Width(), 146, 0.01f) << "round, as wide as high";

    EXPECT_TRUE(content->ZVTextTimer().BaseElement().IsActive());
    // Hiding the timer must not touch the header, which is why the header is checked as still
    // active before its own switch is used.
    content->SetParameterTimerVisible(false);
    EXPECT_FALSE(content->ZVTextTimer().BaseElement().IsActive());
    EXPECT_TRUE(content->ZVTextHeader().BaseElement().IsActive());
    // One placement switch governs two elements, the header text and the placement number.
    content->SetParameterPlacementVisible(false);
    EXPECT_FALSE(content->ZVTextHeader().BaseElement().IsActive());
    EXPECT_FALSE(content->PlacementNumber().IsActive());
}

// Puts a jam's content on a 1024x768 screen and measures the gap between the drawn host name and
// the place box for several names. The gap alone could be met by shrinking the text to nothing, so
// the last check sets a lower limit on the font size.
TEST(GameModes, WriteAJamsHostClearOfThePlaceBoxWhateverTheName) {
    Testing::UITestContext ui({.width = 1024, .height = 768});
    const auto events = New<ZVContainerGameModeEventsUIA>(Testing::GameLayer(ui));
    const auto jam = New<ZVContainerGameModesOngoingUIA>(events->BaseElement());
    const auto content = New<ZVButtonContentGameModesOngoingUIA>(jam->ZVButtonBaseCircle().ContentContainer());
    content->ZVTextHeader().SetParameterTextString("3rd");
    content->ZVTextHeaderAutosize().SetParameterTextString("JAM");
    const UIElement name = Descend(content->ZVTextHeaderAutosize1().BaseElement(), {"text"});
    const UIElement box = Descend(content->BaseElement(), {"placement_container"});
    // A new account's name, a short one, and the longest a name can be in wide and in mixed letters: each ends a few
    // pixels short of the box at 1024x768, where a name that reached the box's foot read as running into the place.
    constexpr float CLEAR = 4;
    for (const std::string host : {"Rider4753", "Ann", "WWWWWWWWWWWWWWWW", "Mountainbiker99"}) {
        // The possessive ending is part of what has to fit, so "Ann" is measured as "Ann's". All
        // names go through the same widget in turn, which also shows that a long name leaves no
        // trace on the next.
        content->ZVTextHeaderAutosize1().SetParameterTextString(host + "'s");
        ui.Step(2);
        const Kandrel::Rect drawn = Testing::DrawnTextRect(name);
        const Kandrel::Rect place = Testing::DrawnRect(box);
        // The gap runs from the right edge of the drawn letters, not of the text element, to the
        // left edge of the box. With a box starting at 500, a name may end at 496 at the latest.
        EXPECT_GE(place.x - (drawn.x + drawn.width), CLEAR)
            << host << " " << drawn.ToString() << " by the place box " << place.ToString();
    }
    content->ZVTextHeaderAutosize1().SetParameterTextString("Rider4753's");
    ui.Step(2);
    EXPECT_GT(Testing::TextPart(name).CurrentSize(), 25) << "a new account's name keeps nearly the row's full size";
}

TEST(LeagueBadge, SwitchesItsShearsWithoutChangingThem) {
    Testing::UITestContext ui;
    const auto badge = New<ZVContentLeagueBadgeUIA>(ui.Screen());
    const UIElement icon = Descend(badge->BaseElement(), {"league_icon"});
    EXPECT_TRUE(Descend(icon, {"lock"}).Activity());
    EXPECT_FALSE(Descend(icon, {"zelvane_logo"}).Activity());
    EXPECT_FALSE(Descend(badge->BaseElement(), {"background"}).Activity());
    // The badge is built as a locked PLATINUM one, with its logo and background switched off.
    EXPECT_EQ(badge->ZVTextHeaderAutosize().Parameters().m_textString, "PLATINUM");

    auto* logo = dynamic_cast<TransformModifier*>(Descend(icon, {"zelvane_logo"}).GetModifierAt(0));
    // ASSERT ends the test at this point if the first modifier is not a transform, since the null
    // pointer would be dereferenced further down.
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(badge->BaseElementModifier().Enabled());
    badge->SetParameterShear(true);
    badge->SetParameterZelvaneLogoReverseShear(true);
    EXPECT_TRUE(badge->BaseElementModifier().Enabled());
    EXPECT_TRUE(logo->Enabled());
    // The setters only enable the modifiers; the amounts are those the badge was built with. They
    // are equal and opposite, 6 and -6, so the logo's shear counters that of the badge around it.
    EXPECT_EQ(badge->BaseElementModifier().Shear(), Float2(6, 0));
    EXPECT_EQ(logo->Shear(), Float2(-6, 0));

    const auto counter = New<ZVContentLeaguePointsCounterUIA>(ui.Screen());
    counter->SetParameterLeaguePoints(1234);
    // Points are written as plain digits, without a thousands separator.
    EXPECT_EQ(Part<Text>(Descend(counter->BaseElement(), {"league_points"})).GetDefaultContent(), "1234");
}

}  // namespace
}  // namespace Scrimlands

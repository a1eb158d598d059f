/*
 * Checks the trick card's sample look, the marks that each switch turns on or off, and that values
 * given at construction and through setters lead to the same card. Elements are found by name and
 * their images and texts read directly. The switch test is driven by a table, so a new switch
 * needs a row there and its marks in the list of all marks.
 */
#include "game/layouts/timers/TimeIndicators.h"
#include "game/layouts/tricks/TrickCardUIA.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

// The index counts all graphics on the element, not just images. A graphic of another type at that
// index makes the cast throw std::bad_cast.
Image& ImageOf(UIElement element, int index = 0) {
    return dynamic_cast<Image&>(*element.GetGraphicAt(index));
}
// A missing text is recorded as a failure without stopping the test. The static string gives the
// returned reference something that outlives the call.
const std::string& TextOf(UIElement element) {
    for (Graphics* graphics : element.Graphics())
        if (auto* text = dynamic_cast<Text*>(graphics)) return text->GetDefaultContent();
    ADD_FAILURE() << "no text on " << element.Name();
    static const std::string none;
    return none;
}

TEST(TrickCard, ABareCardShowsTheSampleTrickWithItsUpgradeAndNoMarks) {
    Testing::UITestContext ui;
    const auto card = New<TrickCardUIA>(ui.Screen());
    ui.Step();

    EXPECT_EQ(TextOf(card->FindElement("Trick Title")), "Trick Name");
    EXPECT_EQ(TextOf(card->FindElement("Points")), "1200");
    EXPECT_EQ(TextOf(card->FindElement("LVL Number")), "1");
    // Index 1 is the fill; the default stands at half.
    EXPECT_FLOAT_EQ(ImageOf(card->FindElement("Progress Bar"), 1).GetFillAmount(), 0.5f);
    // The upgrade marks are on by default, unlike the marks listed at the end, which is why the
    // table in the next test notes each switch's starting state.
    EXPECT_TRUE(card->UpgradeNotification().Activity());
    EXPECT_TRUE(card->FindElement("Upgrade Arrow").Activity());
    EXPECT_TRUE(card->TimeIndicator()._4().IsActive());
    EXPECT_EQ(card->BaseElementGraphics().GetFrameName(), "card_frame_common");
    EXPECT_EQ(card->BaseElementController().ClickActionKey(), "trick_card");
    for (const char* mark : {"Selection", "InUse", "Assinged Overlay", "Style Multiplier 1", "x2", "Warning", "Flash"})
        EXPECT_FALSE(card->FindElement(mark).Activity()) << mark;
}

TEST(TrickCard, EachSwitchDrivesItsOwnMarksAndNoOthers) {
    // One row per switch: the setter to call, the elements it should change, and whether those
    // elements are on in a bare card.
    struct Case {
        void (TrickCardUIA::*set)(bool);
        std::vector<std::string> driven;
        bool startsOn;
    };
    const Case cases[] = {
        {&TrickCardUIA::SetParameterInUse, {"InUse", "Assinged Overlay"}, false},
        {&TrickCardUIA::SetParameterStyleMatch, {"Style Multiplier 1", "x2"}, false},
        {&TrickCardUIA::SetParameterStyleUnmatched, {"Warning"}, false},
        {&TrickCardUIA::SetParameterUpgradeAvailable, {"Upgrade Notification", "Upgrade Arrow"}, true},
        {&TrickCardUIA::SetParameterSelected, {"Selection"}, false},
        {&TrickCardUIA::SetParameterUpgradeAvailableHighlight, {"Flash"}, false},
    };
    // Every mark is examined for every switch, which is what reveals a switch that touches a mark
    // belonging to another.
    const std::vector<std::string> marks = {"InUse",   "Assinged Overlay",     "Style Multiplier 1", "x2",
                                            "Warning", "Upgrade Notification", "Upgrade Arrow",      "Selection",
                                            "Flash"};
    Testing::UITestContext ui;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driven.front());
        // Each row gets a new card, destroyed at the end of its pass, so one switch's change
        // cannot leak into the next row's starting state.
        const auto card = New<TrickCardUIA>(ui.Screen());
        std::map<std::string, bool> before;
        for (const auto& mark : marks) before[mark] = card->FindElement(mark).Activity();
        ((*card).*c.set)(!c.startsOn);
        for (const auto& mark : marks) {
            const bool driven = std::ranges::find(c.driven, mark) != c.driven.end();
            // The setter is called with the opposite of the starting state. For the upgrade
            // switch, which starts on, that is false: its notification and arrow must go off, and
            // the other seven marks must match what was recorded before the call.
            EXPECT_EQ(card->FindElement(mark).Activity(), driven ? !c.startsOn : before[mark]) << mark;
        }
        card->Destroy();
    }
}

TEST(TrickCard, ValuesReachTheirImagesAndTextsWhetherGivenBeforeOrAfterBuilding) {
    Testing::UITestContext ui;
    // The first card takes its values at construction, the second takes the same six values
    // through setters. One loop then holds both to the same expectations.
    const auto given = New<TrickCardUIA>(ui.Screen(), TrickCardParams{.m_size = 0.8f,
                                                                      .m_rarityFrame = "card_frame_epic",
                                                                      .m_inUseIconVisible = false,
                                                                      .m_levelProgress = 1,
                                                                      .m_level = 3,
                                                                      .m_trickPoints = 12.5f});
    const auto set = New<TrickCardUIA>(ui.Screen());
    set->SetParameterSize(0.8f);
    set->SetParameterRarityFrame("card_frame_epic");
    set->SetParameterInUseIconVisible(false);
    set->SetParameterLevelProgress(1);
    set->SetParameterLevel(3);
    set->SetParameterTrickPoints(12.5f);
    ui.Step();

    for (TrickCardUIA* card : {given.Get(), set.Get()}) {
        EXPECT_EQ(card->BaseElementGraphics().GetFrameName(), "card_frame_epic");
        // A single rarity frame name reaches three images: the base, the frame and the level
        // plate.
        EXPECT_EQ(ImageOf(card->FindElement("Frame")).GetFrameName(), "card_frame_epic");
        EXPECT_EQ(ImageOf(card->FindElement("Level")).GetFrameName(), "card_frame_epic");
        // The size goes to the vertical ruler's ratio, while the horizontal ruler is an aspect
        // ratio of 0.75. The static casts are unchecked, so changing either ruler's type on the
        // card means changing these lines too.
        EXPECT_FLOAT_EQ(static_cast<ContainerSize&>(card->BaseElement().RulerV()).Ratio(), 0.8f);
        EXPECT_FLOAT_EQ(static_cast<AspectRatio&>(card->BaseElement().RulerH()).Ratio(), 0.75f);
        // The icon stops drawing but keeps its place in the list.
        EXPECT_FALSE(ImageOf(card->FindElement("Icon")).GetVisibility());
        EXPECT_TRUE(card->FindElement("Icon").Activity());
        EXPECT_FLOAT_EQ(ImageOf(card->FindElement("Progress Bar"), 1).GetFillAmount(), 1);
        EXPECT_EQ(TextOf(card->FindElement("LVL Number")), "3");
        // The points are a float: 12.5 keeps its decimal, while the bare card's sample reads
        // "1200" with none.
        EXPECT_EQ(TextOf(card->FindElement("Points")), "12.5");
    }
    // The bar has just been filled to 1, so this shows that the setter can also bring it back down
    // to empty.
    set->SetParameterLevelProgress(0);
    EXPECT_FLOAT_EQ(ImageOf(set->FindElement("Progress Bar"), 1).GetFillAmount(), 0);
}

}  // namespace
}  // namespace Scrimlands

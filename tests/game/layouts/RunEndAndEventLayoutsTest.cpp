/*
 * Builds the end-of-run and event layouts one at a time and reads their element trees back. A test
 * constructs a layout, usually on a UITestContext, then drives it through parameter setters,
 * tapped elements or fired actions, and compares activity flags, texts, image frames and sizes.
 * Where a test taps or measures, ui.Step() comes first, and a size changed by a setter is read
 * after another Step. Handlers set on the outer layout are expected to hear keys fired by layouts
 * nested in it.
 */
#include <gtest/gtest.h>

#include "gallery/stage/LayoutStage.h"
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/events/ChallengeListings.h"
#include "game/layouts/events/ChallengesButtonUIA.h"
#include "game/layouts/events/EventCards.h"
#include "game/layouts/jams/Leaderboards.h"
#include "game/layouts/run/ChallengeUIA.h"
#include "game/layouts/run/CommunicatorUIA.h"
#include "game/layouts/run/RunEndScreens.h"
#include "game/layouts/run/ScoreUIA.h"
#include "game/layouts/run/StartRunButtonUIA.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

TEST(Bailed, PassesTheKeysOfItsOwnButtonsAndOfItsNestedOnesToItsListener) {
    Testing::UITestContext ui;
    const auto screen = New<BailedUIA>(ui.Screen());
    std::vector<std::string> heard;
    for (const char* key : {"back", "return_to_game", "restart", "skip_timer"}) {
        // The key is captured by value because the loop variable moves on to the next literal. The
        // list is captured by reference, so the four handlers write to one record in the order
        // they fire.
        screen->SetAction(key, [&heard, key] { heard.push_back(key); });
    }
    ui.Step();
    EXPECT_TRUE(screen->Challenge().ChallengeActive().Activity());
    EXPECT_FALSE(screen->Challenge().ChallengePending().Activity());
    EXPECT_FALSE(screen->Challenge().FindElement("Recommended Power").Activity());

    ui.Tap(screen->FindElement("text"));
    // Reading the key from the button's own parameters tests the key the screen gave it; the
    // expected list shows it to be "restart".
    screen->StartButton().CallAction(screen->StartButton().Parameters().m_actionKey);
    screen->Challenge().CallAction("skip_timer");
    // A tap on the text is a tap on the back button below it too.
    EXPECT_EQ(heard, (std::vector<std::string>{"return_to_game", "back", "restart", "skip_timer"}));
    EXPECT_EQ(screen->StartButton().Parameters().m_text, "Restart");
}

TEST(Victory, KeepsItsLineHiddenWhateverItSaysAndSharesTheBailScreensColumn) {
    Testing::UITestContext ui;
    const auto screen = New<VictoryUIA>(ui.Screen());
    int restarts = 0;
    screen->SetAction("restart", [&restarts] { ++restarts; });
    ui.Step();
    const UIElement copy = screen->FindElement("Copy");
    EXPECT_FALSE(copy.Activity());
    screen->SetParameterVictoryText("Well ridden");
    EXPECT_FALSE(copy.Activity());
    // The text is checked on the hidden element, which shows that the setter writes the content
    // without switching the line on.
    EXPECT_EQ(copy.Graphics().Find<Pravix::Text>()->GetDefaultContent(), "Well ridden");
    EXPECT_TRUE(screen->Score().Parameters().m_challengeVisible);
    EXPECT_TRUE(screen->Leaderboard().BaseElement());
    EXPECT_EQ(screen->BackButton().GraphicCount(), 0) << "the victory's back button has no plate";
    screen->StartButton().CallAction("restart");
    EXPECT_EQ(restarts, 1);
}

TEST(Communicator, FoldsOutItsEmojisAndTurnsItsArrow) {
    Testing::UITestContext ui;
    const auto bubble = New<CommunicatorUIA>(ui.Screen());
    // The cast gives null if the first modifier is of another type, and the ASSERT below then ends
    // the test before turn is used.
    auto* turn = dynamic_cast<TransformModifier*>(bubble->FindElement("Arrow").Children()[0].GetModifierAt(0));
    ASSERT_NE(turn, nullptr);
    EXPECT_FALSE(bubble->EmojiList().Activity());
    EXPECT_FALSE(turn->Enabled());
    for (bool visible : {true, false}) {
        bubble->SetParameterListVisible(visible);
        EXPECT_EQ(bubble->EmojiList().Activity(), visible);
        EXPECT_EQ(turn->Enabled(), visible);
    }
    int emotes = 0;
    bubble->SetAction("emote", [&emotes] { ++emotes; });
    // The loop above ended with the list folded, so it is opened again and stepped before one of
    // its children is tapped.
    bubble->SetParameterListVisible(true);
    ui.Step();
    const UIElement emoji = bubble->EmojiList().Children()[3];
    // Guards the index: if the order of the children changes, the test stops here instead of
    // tapping another element.
    ASSERT_EQ(emoji.Name(), "Emoji 2");
    ui.Tap(emoji);
    EXPECT_EQ(emotes, 1);
}

TEST(ChallengesButton, ReadsItsHeaderInCapitalsInEnglish) {
    // The header is not turned to capitals, so the English text must be written so.
    Gallery::LayoutStage stage;
    // Made by its registered class name and held as the base type, so the text is reached by
    // element names from the base element.
    const Ptr<UIAssembly> button = stage.Show(LayoutRegistry::Classes().at("ChallengesButtonUIA"));
    Pravix::Text& header =
        Testing::TextPart(Testing::Descend(button->BaseElement(), {"Challenges", "Header Container", "Text"}));
    // Comparing both the stored content and the resulting string shows that the capitals come from
    // the source text; a conversion would make the two differ.
    EXPECT_EQ(header.GetDefaultContent(), "CHALLENGES");
    EXPECT_EQ(header.ContentString(), "CHALLENGES");
}

TEST(ScoreChallengeListing, FoldsItsPartAwayAndCapsItsHeight) {
    Testing::UITestContext ui;
    const auto row = New<ScoreChallengeListingUIA>(ui.Screen(), ScoreChallengeListingParams{});
    ui.Step();
    EXPECT_FALSE(row->FindElement("Claim Button").Activity());
    EXPECT_LE(row->BaseElement().Rect().height, 30.5f);
    // With a container size of 60 the row has to measure between 59.5 and 60.5, so the earlier
    // bound of 30.5 followed the old size. The Step lets the layout take the new size before it is
    // read.
    row->SetParameterScoreContainerSize(60);
    ui.Step();
    EXPECT_NEAR(row->BaseElement().Rect().height, 60, 0.5f);

    // This handle is taken once and read after both setters, so folding has to switch the existing
    // element and its children, not rebuild them.
    const UIElement part = row->FindElement("Collapsable container");
    row->SetParameterExpanded(false);
    EXPECT_FALSE(part.Activity());
    for (UIElement child : part.Children()) EXPECT_FALSE(child.Activity()) << child.Name();
    row->SetParameterExpanded(true);
    for (UIElement child : part.Children()) EXPECT_TRUE(child.Activity()) << child.Name();
    EXPECT_TRUE(row->FindElement("Icon").Activity());
}

TEST(CampaignCard, TakesItsSportAsATranslationIdAndSetsBothRewards) {
    Testing::UITestContext ui;
    const auto card = New<CampaignCardUIA>(ui.Screen(), CampaignCardParams{});
    auto* sport = dynamic_cast<Pravix::Text*>(card->FindElement("Sport text").GetGraphicAt(0));
    card->SetParameterSportTitle("SKATE");
    // The title goes in as a localization id and the default content stays empty, so a lookup by
    // id is what supplies the words.
    EXPECT_EQ(sport->GetLocalizationId(), "SKATE");
    EXPECT_EQ(sport->GetDefaultContent(), "");
    card->SetParameterCampaignReward("reward_gem");
    // One setter has to reach two separate images, so both are checked for the same frame.
    for (const char* name : {"Reward", "Reward 1"}) {
        EXPECT_EQ(dynamic_cast<Image*>(card->FindElement(name).GetGraphicAt(0))->GetFrameName(), "reward_gem");
    }
}

TEST(ModifierListing, ShowsTheFlowModifierUnlessToldAndKeepsItsValuesInFields) {
    Testing::UITestContext ui;
    // Constructed without a parent and attached afterwards, unlike the other layouts here that
    // receive the screen in their constructor.
    const auto row = New<ModifierListingUIA>();
    row->BaseElement().AttachParent(ui.Screen());
    auto* text = dynamic_cast<Pravix::Text*>(row->FindElement("Description").GetGraphicAt(0));
    EXPECT_EQ(text->GetDefaultContent(), ModifierListingUIA::DEFAULT_DESCRIPTION);
    row->SetParameterModifierIcon("modifier_speed");
    // The value is checked twice: as the field the getter returns and as the frame the icon image
    // really uses.
    EXPECT_EQ(row->ParameterModifierIcon(), "modifier_speed");
    EXPECT_EQ(dynamic_cast<Image*>(row->FindElement("Icon").GetGraphicAt(0))->GetFrameName(), "modifier_speed");
}

}  // namespace
}  // namespace Scrimlands

/*
 * Tests the panels around a run: start and pause buttons, missions, rank challenge and the
 * floating scores. Small tests build one panel, tap it or set its parameters, and read back the
 * keys it sent or the state of its elements. The tests for crowded places build the whole menu at
 * three screen sizes and compare drawn rectangles, because whether neighbours collide depends on
 * the texts and the room between them. All rectangles start at the lower left with y growing
 * upwards, and they are valid only after ui.Step() has laid out the latest change.
 */
#include "engine/files/Files.h"
#include "engine/serialization/Json.h"
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/menu/MenuBaseUIA.h"
#include "game/layouts/missions/MissionEntryUIA.h"
#include "game/layouts/missions/MissionsPanel.h"
#include "game/layouts/ranks/RankChallengeUIA.h"
#include "game/layouts/run/Floaters.h"
#include "game/layouts/run/GhostBadgeUIA.h"
#include "game/layouts/run/PausedUIA.h"
#include "game/layouts/run/ScoreAndTextsUIA.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Descend, Testing::Holder, Testing::Part, Testing::TextOf;

TEST(StartRunButton, SendsTheKeyItHoldsAndNothingOnceItIsEmpty) {
    Testing::UITestContext ui;
    const auto button = New<StartRunButtonUIA>(Holder(ui, 400, 300));
    // The lambda keeps a reference to this vector. Declared before the token, the vector is
    // destroyed after it, so the reference stays good for as long as the token exists.
    std::vector<std::string> sent;
    const auto token = button->OnActionCall.Subscribe([&sent](const std::string& key) { sent.push_back(key); });
    ui.Step();
    EXPECT_EQ(TextOf(button->FindElement("Text")), "Start");
    EXPECT_EQ(Part<Image>(button->FindElement("Sport Color")).GetColor(), Color("6094CB"));
    EXPECT_TRUE(button->TimerContainer().IsActive());

    ui.Tap(button->BaseElement());
    // The key is read when the tap happens, so a change between two taps takes effect at once.
    // Three taps leave two entries, as the empty key sends nothing.
    button->SetParameterActionKey("again");
    ui.Tap(button->BaseElement());
    button->SetParameterActionKey("");
    ui.Tap(button->BaseElement());
    EXPECT_EQ(sent, (std::vector<std::string>{"start_run", "again"}));

    // Hiding the nested countdown alone leaves its box; the parameter takes the box away.
    button->Timer().BaseElement().SetActivity(false);
    // The box has an activity flag of its own, which a change to the countdown inside it must not
    // touch.
    EXPECT_TRUE(button->TimerContainer().Activity());
    button->SetParameterTimer(false);
    EXPECT_FALSE(button->TimerContainer().Activity());
}

TEST(Paused, AnswersOnlyThroughItsTwoButtons) {
    Testing::UITestContext ui;
    const auto paused = New<PausedUIA>(ui.Screen());
    const auto heard = Testing::Listen(*paused, {"exit", "restart"});
    ui.Step();
    EXPECT_FALSE(paused->BaseElement().IsInteractable());
    EXPECT_EQ(TextOf(paused->RestartButton().FindElement("Text")), "Restart");
    EXPECT_EQ(Part<Image>(paused->RestartButton().FindElement("Sport Color")).GetColor(), Color("6094CB"));

    // The title is tapped first. Had it raised a key, that key would stand ahead of "exit" in the
    // recorded text, which also fixes the order of the two buttons.
    ui.Tap(paused->FindElement("Title"));
    ui.Tap(paused->FindElement("Exit Button"));
    ui.Tap(paused->RestartButton().BaseElement());
    EXPECT_EQ(*heard, "exit restart ");
}

TEST(MissionEntry, ShowsItsClaimAndHidesItsProgressOnlyWhenAsked) {
    Testing::UITestContext ui;
    const auto missions = New<MissionsUIA>(Holder(ui, 500, 600));
    const auto row = New<MissionEntryUIA>(missions->MissionContainer());
    // The second row is there to measure the spacing between neighbours.
    const auto next = New<MissionEntryUIA>(missions->MissionContainer());
    ui.Step();
    const UIElement base = row->BaseElement();
    const UIElement description = row->FindElement("Description");
    const UIElement progress = row->FindElement("Progress Bar Container");
    EXPECT_EQ(Testing::TextPart(description).GetLocalizationId(), "-");
    EXPECT_EQ(TextOf(row->FindElement("Progress Amount")), "0/0");
    EXPECT_EQ(row->BaseElementGraphics().GetColor(), Color("9B9B9B"));
    EXPECT_FALSE(row->FindElement("Checkmark").IsActive());
    EXPECT_FALSE(Descend(base, {"Claim Flash"}).IsActive());
    EXPECT_FALSE(missions->Claim().IsActive());
    // The first row's lower edge minus the next row's top edge is -4, so the rows overlap by 4.
    // With the lower edge at 300, the next row reaches up to 304.
    EXPECT_NEAR(base.Rect().y - (next->BaseElement().Rect().y + next->BaseElement().Rect().height), -4, 0.5f);

    row->SetParameterMissionProgress(0.5f);
    row->SetParameterTextColor("FFFFFF");
    ui.Step();
    const UIElement track = Descend(progress, {"Progress Bar BG"});
    // The bar's width is a share of its track: at a progress of 0.5, a track of 200 shows a bar of
    // 100.
    EXPECT_NEAR(Descend(track, {"Bar"}).Width(), 0.5f * track.Width(), 0.5f);
    EXPECT_EQ(Testing::TextPart(description).GetColor(), Color("000000"));

    row->SetParameterClaim(true);
    EXPECT_TRUE(row->FindElement("Checkmark").IsActive());
    EXPECT_TRUE(Descend(base, {"Claim Flash"}).IsActive());
    EXPECT_TRUE(progress.IsActive());
    // False is the value that takes the progress and the "Number & Claim" element away. The claim
    // alone leaves the progress showing, as the check just above confirms.
    row->SetParameterHideWhenClaim(false);
    EXPECT_FALSE(progress.IsActive());
    EXPECT_FALSE(row->FindElement("Number & Claim").IsActive());

    // Both sizes are saved before the change, because the factor of 0.5 must apply to the row's
    // width and to the prize's height alike.
    const float width = base.Width();
    const float prize = row->FindElement("Prize").Height();
    row->SetParameterClaimContainerSize(0.5f);
    ui.Step();
    EXPECT_NEAR(base.Width(), 0.5f * width, 0.5f);
    EXPECT_NEAR(row->FindElement("Prize").Height(), 0.5f * prize, 0.5f);
}

TEST(RunResult, EveryCheerAndTipStandsClearOfTheMissionsAndTheTrialBesideIt) {
    // The first parent_path() drops the program's file name and the other three climb three
    // directories. A program at root/a/b/c/test finds root/content, so building it at another
    // depth breaks this path.
    const engine::Json texts = engine::Json::Parse(
        engine::ReadTextFile(engine::ProgramPath().parent_path().parent_path().parent_path().parent_path() /
                             "content/texts/en-US/flow.json"));
    // The keys are made from a prefix and a two-digit number, from tip_parkour_01 up to
    // new_best_short_05, 38 in all. The counts are written by hand, so a text added to the file is
    // covered only once its count is raised here.
    std::vector<std::string> keys;
    for (const auto& [prefix, count] : {std::pair{"tip_parkour_", 4},
                                        {"tip_generic_", 4},
                                        {"high_score_", 10},
                                        {"finish_run_", 10},
                                        {"new_best_", 5},
                                        {"new_best_short_", 5}})
        for (int i = 1; i <= count; ++i) keys.push_back(fmt::format("{}{:02}", prefix, i));
    // Two screens are 16:9 and one is the narrower 4:3. All 38 texts are laid out on each of them,
    // which makes 114 arrangements.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1024, 768}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        // The whole menu is built so that the text, the missions and the trial stand where they
        // really meet. Separate holders would not show a collision.
        const auto menu = New<MenuBaseUIA>(Testing::GameLayer(ui));
        MissionsUIA& missions = menu->MissionsContainer().Missions();
        for (int i = 0; i < 3; ++i) New<MissionEntryUIA>(missions.MissionContainer());
        menu->ScoreAndTexts().SetParameterDebriefText("FINISHED!");
        for (const std::string& key : keys) {
            const std::string text = texts[key].AsString();
            // The texts change on the same menu without rebuilding it, so the layout has to be
            // stepped anew for each one before anything is measured.
            menu->ScoreAndTexts().SetParameterBailText(text);
            ui.Step(2);
            // The copy is measured by its drawn characters, while the panels beside it are
            // measured by their full rectangles. All three are in screen coordinates, as the
            // overlap test needs.
            const Kandrel::Rect copy = Testing::DrawnTextRect(menu->ScoreAndTexts().Copy());
            const Kandrel::Rect left = Testing::ScreenRect(missions.BaseElement());
            const Kandrel::Rect right = Testing::ScreenRect(menu->RankChallenge().BaseElement());
            EXPECT_FALSE(Testing::Overlap(copy, left)) << width << "x" << height << " \"" << text << "\" "
                                                       << copy.ToString() << " under the missions " << left.ToString();
            EXPECT_FALSE(Testing::Overlap(copy, right)) << width << "x" << height << " \"" << text << "\" "
                                                        << copy.ToString() << " under the trial " << right.ToString();
        }
    }
}

TEST(RankChallenge, ShowsTheScoreToBeatOrTheSkipButtonAndWritesNumbersPlainly) {
    Testing::UITestContext ui;
    const auto card = New<RankChallengeUIA>(Holder(ui, 1920, 1080));
    ui.Step();
    const UIElement target = card->FindElement("Challenge Target");
    EXPECT_TRUE(target.IsActive());
    EXPECT_FALSE(card->SkipButton().IsActive());
    // The path names "Target Score" twice because an element of that name lies inside another. The
    // number has no thousands separator, so 12500 must not turn into "12 500".
    EXPECT_EQ(TextOf(Descend(target, {"Target Score", "Container", "Target Score"})), "12500");
    EXPECT_EQ(TextOf(card->FindElement("Best")), "Best:");
    EXPECT_EQ(TextOf(card->FindElement("high Score")), "9875");

    card->SetParameterChallengeTarget(20000);
    card->SetParameterNextRank(9);
    EXPECT_EQ(TextOf(Descend(target, {"Target Score", "Container", "Target Score"})), "20000");
    // The skip button and the target have separate switches, and both are set to go from one state
    // to the other. The timer and the cost must then be active without a call of their own.
    card->SetParameterSkipButtonEnabled(true);
    card->SetParameterChallengeTargetEnabled(false);
    EXPECT_FALSE(target.IsActive());
    EXPECT_TRUE(card->Timer().BaseElement().IsActive());
    EXPECT_TRUE(card->CostElement().BaseElement().IsActive());
}

TEST(RankChallenge, TheRankProgressionButtonStandsUnderTheCardWithoutCoveringIt) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1024, 768}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        const auto menu = New<MenuBaseUIA>(Testing::GameLayer(ui));
        RankChallengeUIA& challenge = menu->RankChallenge();
        challenge.SetParameterSkipButtonEnabled(false);
        challenge.SetParameterChallengeTargetEnabled(true);
        // Five digits make the best score wider than the default 9875, which puts its fit inside
        // the card to a harder test.
        challenge.SetParameterHighScore(88888);
        ui.Step(2);
        const Kandrel::Rect card = Testing::ScreenRect(challenge.FindElement("Rank Challenge"));
        const Kandrel::Rect button = Testing::ScreenRect(challenge.RankProgressionButton().BaseElement());
        const Kandrel::Rect best = Testing::DrawnTextRect(challenge.FindElement("high Score"));
        const std::string at =
            fmt::format("{}x{}: card {} button {}", width, height, card.ToString(), button.ToString());
        // This is the card's lower edge minus the button's top edge. With the card at 300, a
        // button top of 299.5 gives 0.5 and passes; 301 gives -1 and covers the card, while 298
        // gives 2 and leaves a gap.
        const float gap = card.y - (button.y + button.height);
        EXPECT_GT(gap, -0.5f) << at << " covers the card";
        EXPECT_LT(gap, 1.0f) << at << " leaves a gap";
        EXPECT_TRUE(Testing::Within(best, card)) << at << " best " << best.ToString();
        EXPECT_FALSE(Testing::Overlap(best, button)) << at << " best " << best.ToString();
    }
}

TEST(RankProgressionAndHomeLevel, OverlapsItsTwoButtonsWithoutThePicture) {
    Testing::UITestContext ui;
    const auto pair = New<RankProgressionAndHomeLevelUIA>(Holder(ui, 1200, 300));
    ui.Step();
    EXPECT_FALSE(pair->RankProgressionButton().FindElement("Image").IsActive());
    // The left side is measured on the button's parent and the right side on the button itself, so
    // another element wrapped around either would change what is compared.
    const UIElement ranks = pair->RankProgressionButton().BaseElement().Parent();
    const UIElement home = pair->PlayHomeLevelButton().BaseElement();
    // The home button starts 110 before the other's right edge: if that edge is at 800, it begins
    // at 690.
    EXPECT_NEAR(home.Rect().x - (ranks.Rect().x + ranks.Rect().width), -110, 0.5f);
}

TEST(RunFloaters, KeepTheTimeCircleRoundAndTheGhostsScoreApart) {
    Testing::UITestContext ui;
    const auto indicator = New<TrickTimeFloaterUIA>(ui.Screen());
    // The last value is smaller than the one before it, so a scale that could only grow would
    // fail. Each call must also replace the ratio: multiplying 1.73 by 2 would give 3.46 where 2
    // is expected.
    for (const float scale : {1.73f, 2.0f, 1.25f}) {
        indicator->SetParameterScale(scale);
        // The circle stays round because its horizontal and vertical ratios take the same value.
        EXPECT_FLOAT_EQ(indicator->TimeCircle().RulerH<ContainerSize>().Ratio(), scale);
        EXPECT_FLOAT_EQ(indicator->TimeCircle().RulerV<ContainerSize>().Ratio(), scale);
    }
    // The lookup goes by the name exactly as the layout spells it, so the spelling here has to
    // change together with the one there.
    EXPECT_EQ(TextOf(indicator->FindElement("Distaance Counter Text")), "Manual");
    EXPECT_EQ(TextOf(indicator->FindElement("Distance Counter")), "0m");

    const auto badge = New<GhostBadgeUIA>(ui.Screen());
    ui.Step();
    EXPECT_EQ(TextOf(badge->FindElement("Placement")), "8.");
    EXPECT_EQ(TextOf(badge->FindElement("Score")), "0");
    // Neither the doubled scale nor the hidden score may alter this element's layout rectangle, so
    // it is saved before both changes.
    const Kandrel::Rect before = badge->FindElement("Scale Element").Rect();
    badge->SetParameterScale({2, 2});
    badge->SetParameterShowScore(false);
    ui.Step();
    EXPECT_FALSE(badge->FindElement("Score").IsActive());
    EXPECT_TRUE(badge->FindElement("Name").IsActive());
    EXPECT_EQ(badge->FindElement("Scale Element").Rect(), before);
}

/// Where the element's characters are drawn on the screen.
Kandrel::Rect DrawnText(UIElement element) {
    const Kandrel::Rect at = Testing::ScreenRect(element);
    const Bounds box = Testing::TextPart(element).GetBounds();
    // The text's bounds are relative to the element, so its screen position is added and the edges
    // become a width and a height. An element at (100, 50) with bounds from 5 to 45 across and
    // from -3 to 17 upwards gives (105, 47) and a size of 40 by 20.
    return {at.x + box.left, at.y + box.bottom, box.right - box.left, box.top - box.bottom};
}

TEST(RunFloaters, DrawAManualsRunningScoreClearOfItsDistanceLine) {
    Testing::UITestContext ui;
    const auto indicator = New<TrickTimeFloaterUIA>(ui.Screen());
    indicator->SetParameterDistanceCounterText("Manual");
    indicator->SetParameterDistanceCounter("12m");
    // The floater is built inside the indicator's own container, so its place relative to the
    // distance lines comes from the indicator's layout.
    const auto floater = New<ScoreFloaterUIA>(indicator->ManualScoreContainer());
    // A short and a longer score are tried, since the drawn width grows with the digits.
    for (const char* score : {"155", "4 250"}) {
        floater->SetParameterScore(score);
        ui.Step();
        // The comparison uses the drawn characters. The elements' own boxes can be larger than
        // their text and might overlap where nothing visible collides.
        const Kandrel::Rect number = DrawnText(floater->Score());
        for (const char* name : {"Distaance Counter Text", "Distance Counter"}) {
            const Kandrel::Rect line = DrawnText(indicator->FindElement(name));
            EXPECT_FALSE(Testing::Overlap(number, line))
                << score << " over " << name << ": " << number.ToString() << " " << line.ToString();
        }
    }
}

}  // namespace
}  // namespace Scrimlands

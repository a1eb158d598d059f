/*
 * Puts the progression steps and their selection panel into sized holders and checks their default
 * look and what each switch does to the layout. Layout checks read a rectangle after a step, set a
 * parameter, and step again before reading the new one. The tests lean on the difference between
 * visibility, which hides a part but keeps its room, and activity, which takes it out of the
 * layout. The cap checks run through two shared templates, so three kinds of step are held to the
 * same rule.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/progression/ProgressionSteps.h"
#include "game/layouts/progression/ZVContentProgressionSelectionUIA.h"
#include "game/layouts/seasons/SeasonRewardStepUIA.h"
#include "game/layouts/seasons/path/SeasonPathParts.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Holder;
using Testing::Part;

TEST(ProgressionSelection, TimerAndScoreSwitchApartAndTheStateColoursAreOnlyAPalette) {
    Testing::UITestContext ui;
    const auto panel = New<ZVContentProgressionSelectionUIA>(Holder(ui, 400, 300));
    ui.Step();
    EXPECT_EQ(panel->BaseElementGraphics().GetColor(), Color("173587"));
    EXPECT_EQ(panel->ZVTextFloatingReward().Parameters().m_textString, "RANK 2-3");
    EXPECT_EQ(panel->ZVTextTimer().Parameters().m_text, "Time available: 3h 22m");
    const UIElement timer = panel->FindElement("timer");
    const UIElement score = panel->FindElement("score");
    EXPECT_EQ(Part<Image>(timer).GetColor(), Color("000000"));
    // By default the timer is on and the score off. Activity is the element's own switch, while
    // IsActive, used further down, also depends on the parents.
    EXPECT_TRUE(timer.Activity());
    EXPECT_FALSE(score.Activity());

    panel->SetParameterScoreVisible(true);
    ui.Step();
    // Showing the score must leave the timer on, so the two are separate switches and not a choice
    // between them.
    EXPECT_TRUE(timer.IsActive());
    EXPECT_TRUE(score.IsActive());
    EXPECT_EQ(timer.LayerOffset(), 1);
    const Rect inner = panel->ZVTextHeader().BaseElement().Rect();
    // Measured from the header text's right edge to the score's right edge. The second Lrtb value
    // is the right margin, so 30 there widens this distance from 10 to 30. The text is read again
    // after the step because the margin moves it.
    EXPECT_NEAR(score.Rect().x + score.Rect().width - (inner.x + inner.width), 10, 0.01f) << "10 from the right";
    panel->SetParameterScoreMargins(Lrtb(0, 30, 0, 0));
    ui.Step();
    const Rect moved = panel->ZVTextHeader().BaseElement().Rect();
    EXPECT_NEAR(score.Rect().x + score.Rect().width - (moved.x + moved.width), 30, 0.01f);

    // The claim colour is stored in the parameters but not painted: the panel keeps its own
    // background until something else applies the colour.
    panel->SetParameterBackgroundColorClaim("000000");
    panel->SetParameterStepTextString("9");
    EXPECT_EQ(panel->Parameters().m_backgroundColorClaim, Color("000000"));
    EXPECT_EQ(panel->BaseElementGraphics().GetColor(), Color("173587"));
}

TEST(VerticalRewardStep, TheBarPartsShareByWeightAroundTheNumber) {
    Testing::UITestContext ui;
    const auto step = New<ZVProgressionRewardVerticalUIA>(Holder(ui, 800, 600));
    ui.Step();
    const UIElement bar = step->FindElement("bar");
    const UIElement future = Descend(bar, {"future"});
    const UIElement past = Descend(bar, {"past"});
    const UIElement number = Descend(bar, {"text_container"});
    EXPECT_EQ(Part<Image>(future).GetColor(), Color("D8D9DA"));
    EXPECT_EQ(Part<Image>(past).GetColor(), Color("FFC632"));
    EXPECT_EQ(Part<Text>(Descend(number, {"text"})).GetDefaultContent(), "1");
    // Equal weights give equal heights. From top to bottom the order is future, number, past, and
    // since y grows upwards the future part has the largest y.
    EXPECT_NEAR(future.Rect().height, past.Rect().height, 0.01f);
    EXPECT_GT(future.Rect().y, number.Rect().y) << "the future part on top";
    EXPECT_GT(number.Rect().y, past.Rect().y);

    // The sum of both parts stays the same while the number keeps its height, so only the split
    // changes. With weights 2 and 1 the past part gets two thirds: of 300 in all it takes 200 and
    // leaves 100.
    const float both = future.Rect().height + past.Rect().height;
    step->SetParameterBarPastWeight(2);
    ui.Step();
    EXPECT_NEAR(past.Rect().height, both * 2 / 3, 0.01f);

    // Hiding the past part switches visibility, for its shadow too, and must not change its
    // rectangle. Otherwise the future part would grow into its place.
    const Rect before = past.Rect();
    step->SetParameterBarPastVisible(false);
    ui.Step();
    EXPECT_FALSE(past.Visibility());
    EXPECT_FALSE(Descend(past, {"shadow"}).Visibility());
    EXPECT_EQ(past.Rect(), before);

    // The number is deactivated, not just hidden, so its height and one of the two gaps are freed.
    // The parts then share 400 - 20 = 380, the invisible past part still counting with its weight
    // of 2.
    step->SetParameterStepTextVisible(false);
    ui.Step();
    EXPECT_FALSE(number.Activity());
    EXPECT_NEAR(future.Rect().height + past.Rect().height, 400 - 20, 0.01f) << "one gap left in the bar";
}

TEST(HorizontalRewardStep, ABareStepShowsTheRewardAndABarWithoutItsMarks) {
    Testing::UITestContext ui;
    const auto step = New<ZVProgressionRewardHorizontalUIA>(Holder(ui, 800, 900, List()));
    ui.Step();
    const UIElement area = step->FindElement("reward_container");
    const UIElement reward = step->FindElement("reward");
    // The reward takes 80% of the area's width less 80, but at most 400. An area 480 wide leaves
    // 400 and gives a reward of 320; from a width of 580 the cap of 400 holds.
    const float inner = area.Rect().width - 80;
    EXPECT_NEAR(reward.Rect().width, std::min(0.8f * inner, 400.0f), 0.01f);
    EXPECT_TRUE(reward.IsActive());
    for (const char* off :
         {"selection_container", "start", "end", "text_container", "points_container", "claim_container"}) {
        EXPECT_FALSE(step->FindElement(off).IsActive()) << off;
    }
    const UIElement bar = Descend(step->ProgressBar(), {"bar stepped"});
    // Both halves use the same two colours, one for the half itself and one for its filler.
    // Progress shows in the fill amounts alone: the past filler is full and the future one empty.
    for (const char* half : {"past", "future"}) {
        EXPECT_EQ(Part<Image>(Descend(bar, {half})).GetColor(), Color("D8D9DA")) << half;
        EXPECT_EQ(Part<Image>(Descend(bar, {half, "filler"})).GetColor(), Color("FFC632")) << half;
    }
    EXPECT_EQ(Part<Image>(Descend(bar, {"past", "filler"})).GetFillAmount(), 1);
    EXPECT_EQ(Part<Image>(Descend(bar, {"future", "filler"})).GetFillAmount(), 0);

    step->SetParameterStartCapVisible(true);
    step->SetParameterSelectionVisible(true);
    step->SetParameterSelectionMaxHeight(120);
    ui.Step();
    const UIElement start = Descend(bar, {"start"});
    // The cap's right edge meets the bar's left edge, so the cap adds its 16 outside and takes
    // nothing from the bar's width.
    EXPECT_NEAR(start.Rect().x + start.Rect().width, bar.Rect().x, 0.01f) << "outside the bar's start";
    EXPECT_EQ(start.Rect().width, 16);
    EXPECT_EQ(step->FindElement("selection_container").Rect().height, 120);
    // The selection is active by now, and an ordinary child of the layout would have squeezed the
    // reward.
    EXPECT_EQ(reward.Rect().width, std::min(0.8f * inner, 400.0f)) << "the selection stands outside the layout";

    // A new full colour or bar graphic must not repaint the bar that is already built: the filler
    // keeps its colour and the half its frame.
    step->SetParameterColorFull("000000");
    step->SetParameterStepWidth(1);
    step->SetParameterBarGraphic("nothing");
    EXPECT_EQ(Part<Image>(Descend(bar, {"past", "filler"})).GetColor(), Color("FFC632"));
    EXPECT_EQ(Part<Image>(Descend(bar, {"future"})).GetFrameName(),
              "images/solids/rounded_bottom_cut_top_rect_16_outline");
}

TEST(MiniRewardStep, HoldsItsOwnSelectionPanelAndPointsBehindTheirSwitches) {
    Testing::UITestContext ui;
    const auto step = New<ZVProgressionRewardMiniUIA>(Holder(ui, 800, 900, List()));
    ui.Step();
    // Ends the test if the panel is not there, because the next line takes child 0.
    ASSERT_EQ(step->SelectionContainer().ChildCount(), 1);
    const UIElement panel = step->SelectionContainer().GetChildAt(0);
    EXPECT_EQ(panel.Name(), "VZ Content Progression Selection");
    // The name alone would not prove the type. The cast gives null for any other assembly, so this
    // shows that a real selection panel was built, although its container is still switched off.
    EXPECT_NE(dynamic_cast<ZVContentProgressionSelectionUIA*>(panel.Assembly()), nullptr);
    EXPECT_FALSE(step->SelectionContainer().IsActive());
    const UIElement points = step->FindElement("points_container");
    EXPECT_FALSE(points.IsActive());
    EXPECT_EQ(Part<Text>(Descend(points, {"text"})).GetDefaultContent(), "850");

    step->SetParameterPointsRequirementVisible(true);
    step->SetParameterSelectionVisible(true);
    EXPECT_TRUE(points.IsActive());
    EXPECT_TRUE(step->SelectionContainer().IsActive());
    // Here the reward takes half of the inner width instead of 80%, with the same cap of 400. An
    // area 680 wide leaves 600 and gives 300.
    const float inner = step->RewardContainer().Rect().width - 80;
    EXPECT_NEAR(step->FindElement("reward").Rect().width, std::min(0.5f * inner, 400.0f), 0.01f);
}

/// A step's two caps, each with the shadow under it, as their own activity has them.
template <class Step>
void ExpectCapsAndShadows(Step& step, bool start, bool end) {
    const UIElement bar = Descend(step.BaseElement(), {"progress_bar", "bar stepped"});
    for (const auto& [cap, on] : {std::pair{"start", start}, std::pair{"end", end}}) {
        // Names the cap in any failure below, as both go through the same two checks.
        SCOPED_TRACE(cap);
        // The cap's own switch is read, so the result does not depend on whether the progress bar
        // around it is shown.
        EXPECT_EQ(Descend(bar, {cap}).Activity(), on);
        EXPECT_EQ(Descend(bar, {cap, "shadow"}).Activity(), on) << "a shadow is switched with its cap";
    }
}

// Takes one kind of step through no caps, the start cap alone and the end cap alone. The start cap
// is switched off before the end cap goes on, so a setter that moved both would be caught. No
// ui.Step() is needed, since the checks read activity and no rectangles. A new step type must
// offer both cap setters and the same bar names.
template <class Step>
void CheckCapsSwitchTheirShadows() {
    Testing::UITestContext ui;
    const auto step = New<Step>(Holder(ui, 1000, 900, List()));
    ExpectCapsAndShadows(*step, false, false);
    step->SetParameterStartCapVisible(true);
    ExpectCapsAndShadows(*step, true, false);
    step->SetParameterStartCapVisible(false);
    step->SetParameterEndCapVisible(true);
    ExpectCapsAndShadows(*step, false, true);
}

TEST(RewardStepCaps, SwitchTheirShadowsWithThem) {
    CheckCapsSwitchTheirShadows<ZVProgressionRewardHorizontalUIA>();
    CheckCapsSwitchTheirShadows<ZVProgressionRewardMiniUIA>();
    CheckCapsSwitchTheirShadows<ZVProgressionRewardBottomUIA>();
}

TEST(SeasonRewardStep, TheArrowGoesWithTheRewardAndTheAreaStays) {
    Testing::UITestContext ui;
    const auto step = New<ZVProgressionRewardBottomUIA>(Holder(ui, 1000, 900, List()));
    ui.Step();
    const UIElement arrow = step->FindElement("arrow 2");
    EXPECT_TRUE(arrow.IsActive());
    EXPECT_EQ(Part<Image>(arrow).GetFrameRotation(), Image::Rotation::CLOCKWISE_180);
    // The reward and its arrow go together, but the area that held them stays active, so the step
    // keeps its room.
    step->SetParameterRewardVisible(false);
    EXPECT_FALSE(arrow.Activity());
    EXPECT_FALSE(step->FindElement("reward").Activity());
    EXPECT_TRUE(step->FindElement("reward_container").IsActive());

    // The bar is switched on first because IsActive below also needs the cap's parents to be
    // active.
    step->SetParameterProgressBarVisible(true);
    step->SetParameterStartCapVisible(true);
    ui.Step();
    const UIElement bar = Descend(step->BaseElement(), {"progress_bar", "bar stepped"});
    EXPECT_TRUE(Descend(bar, {"start", "shadow"}).IsActive());
    step->SetParameterStartCapVisible(false);
    EXPECT_FALSE(Descend(bar, {"start"}).IsActive());
    EXPECT_FALSE(Descend(bar, {"start", "shadow"}).IsActive());
}

// The season score lies on the bar between two milestones, where the bar's fill and its white front pass under it: it
// reads off a solid dark plate a little wider than its text, drawn over the bar and under the text, which leaves the
// rest of the bar to be seen.
TEST(SeasonProgressionStep, TheScoreReadsOffASolidPlateWithMarginsBesideItsText) {
    Testing::UITestContext ui;
    const auto step = New<SeasonProgressionStepUIA>(Testing::Holder(ui, 240, 70));
    step->SetParameterSeasonScore("150/220");
    ui.Step();
    const UIElement label = Descend(step->BaseElement(), {"Season Score"});
    const UIElement score = Descend(label, {"Element 1"});
    const UIElement plate = Descend(score, {"Plate"});
    const Color color = Testing::Part<Image>(plate).GetColor();
    // The three channels together stay under 0.1, which is nearly black, and the alpha is all but
    // full.
    EXPECT_LT(color.r + color.g + color.b, 0.1f);
    EXPECT_GE(color.a, 0.99f) << "the bar's white front shows through a see-through plate";
    EXPECT_EQ(Testing::TextOf(score), "150/220");
    // A higher layer is drawn over a lower one. The plate shares its label's layer and the text
    // lies above it, which puts the plate between the bar and the digits.
    EXPECT_LT(plate.Layer(), score.Layer()) << "the plate is drawn over the text";
    EXPECT_EQ(plate.Layer(), label.Layer()) << "the bar, a layer under the score's text, is drawn over the plate";

    // The margins are taken from the drawn digits and not from the text's box, which may be wider
    // than what is seen. Digits 50 wide need a plate of at least 66, with 8 or more on each side.
    const Kandrel::Rect text = Testing::DrawnTextRect(score), back = Testing::ScreenRect(plate);
    const Kandrel::Rect box = Testing::ScreenRect(label);
    EXPECT_GT(text.width, 26);
    EXPECT_GE(text.x - back.x, 8) << "the digits touch the plate's left edge";
    EXPECT_GE(back.x + back.width - (text.x + text.width), 8) << "the digits touch the plate's right edge";
    EXPECT_LT(back.width, box.width / 2) << "a plate as wide as the box would hide the bar";
    EXPECT_NEAR(back.x + back.width / 2, box.x + box.width / 2, 0.5f);

    // Two more digits must widen the plate, so its width comes from the text and is not fixed. The
    // new width is there only after the step.
    step->SetParameterSeasonScore("1500/2200");
    ui.Step();
    EXPECT_GT(Testing::ScreenRect(plate).width, back.width) << "the plate follows its text";
}

}  // namespace
}  // namespace Scrimlands

#include <gtest/gtest.h>

#include "framework/app/ui/UIManager.h"
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/run/Floaters.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/runs/hud/ScoreFloaterUI.h"
#include "game/runs/hud/TrickIndicatorUI.h"
#include "game/runs/scoring/TrickCombo.h"
#include "support/framework/TestApp.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

/// The HUD's floaters over a whole application, with a total-score element to fly into.
class FloatersTest : public ::testing::Test {
protected:
    FloatersTest()
        : parent(UIElement::Create(App::UI().MainElement(), ContainerSize(), ContainerSize())),
          total(UIElement::Create(App::UI().MainElement(), FixedSize(100), FixedSize(50))) {}

    static Ptr<Trick> MakeTrick(float length) {
        TrickResponseData data;
        data.trickId = "tailwhip";
        data.baseScore = 100;
        data.lengthSeconds = length;
        return New<Trick>(data);
    }

    /// A combo in the middle of a trick worth `score`, with a style bonus.
    static TrickCombo ComboInTrick(int score, int styleScore, float length) {
        TrickCombo combo(ScoreMultiplier(1));
        TrickExecution execution(MakeTrick(length), TrickScore{float(score)}, TrickStyle::NONE, 0);
        execution.score = score;
        execution.styleScore = styleScore;
        combo.StartTrick(execution);
        return combo;
    }

    Testing::TestApp app;
    UIElement parent;
    UIElement total;
};

TEST_F(FloatersTest, CountUpTakesScoresAddedWhileItRuns) {
    const Ptr<ScoreFloaterUI> floater = New<ScoreFloaterUI>(parent);
    floater->SetScore(0);
    floater->AddScore(100, 1);
    app.host.RunFor(0.5);
    EXPECT_GT(floater->ScoreUI(), 20);
    EXPECT_LT(floater->ScoreUI(), 80);
    floater->AddScore(50);
    EXPECT_TRUE(floater->IsCounting());
    app.host.RunFor(0.7);
    EXPECT_EQ(floater->ScoreUI(), 150);
    EXPECT_FALSE(floater->IsCounting());

    floater->AddScore(10);
    EXPECT_EQ(floater->ScoreUI(), 160) << "without a count-up a score shows at once";
}

TEST_F(FloatersTest, TimedAdditionRestartsTheCountFromWhatIsShown) {
    const Ptr<ScoreFloaterUI> floater = New<ScoreFloaterUI>(parent);
    floater->AddScore(100, 1);
    app.host.RunFor(0.5);
    const int shown = floater->ScoreUI();
    floater->AddScore(100, 1);
    EXPECT_EQ(floater->ScoreUI(), shown);
    app.host.RunFor(1.2);
    EXPECT_EQ(floater->ScoreUI(), 200);
}

TEST_F(FloatersTest, BankedScoreLandsLaterWithAShownMultiplier) {
    for (auto [multiplier, before, after] : {std::tuple{1.0f, 0.7, 0.9}, {2.0f, 0.85, 1.05}}) {
        const Weak<ScoreFloaterUI> floater = New<ScoreFloaterUI>(parent);
        floater->SetScore(300);
        bool landed = false;
        floater->Scored(600, ScoreMultiplier(multiplier), total, [&] { landed = true; });
        EXPECT_EQ(floater->UIA()->MultiplierGraphics().ContentString(), ScoreMultiplier(multiplier).ToString());
        app.host.RunFor(before);
        EXPECT_FALSE(landed) << multiplier;
        app.host.RunFor(after - before);
        EXPECT_TRUE(landed) << multiplier;
        app.host.Frames(2);
        EXPECT_TRUE(!floater || floater->IsDestroyed()) << multiplier;
    }
}

TEST_F(FloatersTest, IndicatorFeedsOneComboFloaterAndBanksIt) {
    const Ptr<TrickIndicatorUI> indicator = New<TrickIndicatorUI>(parent, nullptr, total);
    bool banked = false;
    indicator->ComboCompleted(10, ScoreMultiplier(1), [&] { banked = true; });
    app.host.RunFor(1.2);
    EXPECT_FALSE(banked) << "without a combo there is nothing to bank";

    // A run resumed in mid-air goes on with a trick before any combo start reaches this indicator.
    const TrickCombo combo = ComboInTrick(200, 0, 0.5f);
    indicator->TrickStarted(combo);
    ScoreFloaterUI* floater = indicator->ComboScoreFloater();
    ASSERT_TRUE(floater);
    EXPECT_TRUE(floater->IsCounting());
    EXPECT_FALSE(indicator->UIA()->StyleBonus().IsActive()) << "no style bonus without a style score";
    indicator->HideTimeIndicator();
    EXPECT_TRUE(indicator->UIA()->TimeIndicator().IsActive()) << "the ring runs for the trick's length";
    app.host.RunFor(0.7);
    indicator->HideTimeIndicator();
    EXPECT_FALSE(indicator->UIA()->TimeIndicator().IsActive());
    EXPECT_EQ(floater->ScoreUI(), 200);

    indicator->ComboCompleted(200, ScoreMultiplier(1), [&] { banked = true; });
    EXPECT_FALSE(indicator->ComboScoreFloater());
    app.host.RunFor(1);
    EXPECT_TRUE(banked);
}

TEST_F(FloatersTest, ACombosScoreBegunAsTheLastOneBanksWaitsForThatOneToLand) {
    // The banked score rises and pops where the combo's score stands, and sets off slowly for the total; a combo
    // begun meanwhile, by a let-go as the wheels touch down, would count its own score over it.
    const Ptr<TrickIndicatorUI> indicator = New<TrickIndicatorUI>(parent, nullptr, total);
    TrickCombo first = ComboInTrick(1000, 0, 0.3f);
    indicator->ComboStarted();
    indicator->TrickStarted(first);
    app.host.RunFor(0.4);
    first.CompleteTrick();
    indicator->TrickCompleted(first);
    const Weak<ScoreFloaterUI> banked = indicator->ComboScoreFloater();
    ASSERT_TRUE(banked);
    indicator->ComboCompleted(1000, ScoreMultiplier(1), {});
    app.host.Frames(6);

    indicator->ComboStarted();
    indicator->TrickStarted(ComboInTrick(300, 0, 0.3f));
    const Weak<ScoreFloaterUI> next = indicator->ComboScoreFloater();
    ASSERT_TRUE(next);
    const auto drawn = [](const Weak<ScoreFloaterUI>& floater) {
        return floater && floater->UIA() && floater->UIA()->Score().RenderColor().a > 0;
    };
    int frames = 0;
    for (; frames < 90 && banked && !banked->IsDestroyed(); ++frames) {
        app.host.Frames(1);
        if (!drawn(banked) || !drawn(next)) continue;
        const Kandrel::Rect old = Testing::DrawnTextRect(banked->UIA()->Score());
        const Kandrel::Rect counting = Testing::DrawnTextRect(next->UIA()->Score());
        EXPECT_FALSE(Testing::Overlap(old, counting))
            << "frame " << frames << ": " << counting.ToString() << " over the banked " << old.ToString();
    }
    EXPECT_LT(frames, 90) << "the banked score lands in the total";
    app.host.Frames(1);
    EXPECT_TRUE(drawn(next)) << "the new combo's score shows once the banked one has gone";
    app.host.RunFor(0.5);
    EXPECT_EQ(next->ScoreUI(), 300);
}

// A run resumed in mid-air: the combo had a styled trick and a flip before the pause, and a trick still runs.
TEST_F(FloatersTest, AResumedCombosFloaterShowsAllThatTheComboHasGathered) {
    const Ptr<TrickIndicatorUI> indicator = New<TrickIndicatorUI>(parent, nullptr, total);
    TrickCombo combo = ComboInTrick(100, 40, 0.4f);
    combo.CompleteTrick();
    combo.BackFlip(200, 0);
    TrickExecution running(MakeTrick(0.5f), TrickScore{300}, TrickStyle::NONE, 0);
    combo.StartTrick(running);
    indicator->ResumeCombo(combo);
    ASSERT_TRUE(indicator->ComboScoreFloater());
    EXPECT_EQ(indicator->ComboScoreFloater()->Score(), 100 + 40 + 200 + 300);
    EXPECT_EQ(indicator->ComboScoreFloater()->ScoreUI(), 640);
    combo.CompleteTrick();
    indicator->TrickCompleted(combo);
    EXPECT_EQ(indicator->ComboScoreFloater()->Score(), 640) << "the running trick's score is not counted twice";
}

TEST_F(FloatersTest, ABankedGrindScoreRisesAndPopsClearOfItsDistanceLine) {
    const Ptr<TrickIndicatorUI> indicator = New<TrickIndicatorUI>(parent, nullptr, total);
    indicator->GrindStarted("DOUBLE PEG");
    indicator->DoGrind(0, 276);
    app.host.RunFor(0.3);  // past the start's pulse
    UIElement container = indicator->UIA()->ManualScoreContainer();
    ASSERT_EQ(container.ChildCount(), 1);
    const UIElement score = dynamic_cast<ScoreFloaterUIA&>(*container.GetChildAt(0).Assembly()).Score();
    const UIElement label = indicator->UIA()->FindElement("Distaance Counter Text");
    const UIElement distance = indicator->UIA()->FindElement("Distance Counter");

    bool landed = false;
    indicator->ScoreGrind(276, ScoreMultiplier(1), [&] { landed = true; });
    // The line stays up, fading, while the score rises and pops before it flies to the total.
    for (int frame = 0; frame < 28; ++frame) {
        app.host.Frames(1);
        for (UIElement line : {label, distance}) {
            const Kandrel::Rect number = Testing::DrawnTextRect(score);
            const Kandrel::Rect words = Testing::DrawnTextRect(line);
            EXPECT_FALSE(Testing::Overlap(number, words))
                << "frame " << frame << ": " << number.ToString() << " over " << line.Name() << " " << words.ToString();
        }
    }
    app.host.RunFor(0.6);
    EXPECT_TRUE(landed);
}

TEST_F(FloatersTest, ABankedGrindScoreStaysClearOfTheNextGrindsLineAndScore) {
    // A hop off a rail and straight back onto it: the next grind starts, and its line and score pulse, while the
    // banked score still rises and pops under the line.
    const Ptr<TrickIndicatorUI> indicator = New<TrickIndicatorUI>(parent, nullptr, total);
    indicator->GrindStarted("DOUBLE PEG");
    indicator->DoGrind(4, 803);
    app.host.RunFor(0.3);
    const UIElement first =
        dynamic_cast<ScoreFloaterUIA&>(*indicator->UIA()->ManualScoreContainer().GetChildAt(0).Assembly()).Score();
    bool landed = false;
    indicator->ScoreGrind(803, ScoreMultiplier(1), [&] { landed = true; });
    app.host.Frames(2);
    indicator->GrindStarted("CRANK SLIDE");
    indicator->DoGrind(0, 0);
    UIElement container = indicator->UIA()->ManualScoreContainer();
    ASSERT_GE(container.ChildCount(), 1);
    const UIElement next =
        dynamic_cast<ScoreFloaterUIA&>(*container.GetChildAt(container.ChildCount() - 1).Assembly()).Score();
    ASSERT_NE(next, first);
    const UIElement label = indicator->UIA()->FindElement("Distaance Counter Text");
    const UIElement distance = indicator->UIA()->FindElement("Distance Counter");
    for (int frame = 0; frame < 30 && !landed; ++frame) {
        app.host.Frames(1);
        indicator->DoGrind(0, 10 * frame);
        const Kandrel::Rect banked = Testing::DrawnTextRect(first);
        for (UIElement line : {label, distance}) {
            const Kandrel::Rect words = Testing::DrawnTextRect(line);
            EXPECT_FALSE(Testing::Overlap(banked, words))
                << "frame " << frame << ": " << banked.ToString() << " over " << line.Name() << " " << words.ToString();
        }
        if (next.RenderColor().a > 0) {
            EXPECT_FALSE(Testing::Overlap(banked, Testing::DrawnTextRect(next)))
                << "frame " << frame << ": the next grind's score over the banked one";
        }
    }
    app.host.RunFor(0.6);
    EXPECT_TRUE(landed);
    indicator->DoGrind(1, 300);
    app.host.Frames(1);
    EXPECT_GT(next.RenderColor().a, 0) << "the next grind's score shows once the banked one has landed";
}

TEST_F(FloatersTest, StyleBonusCountsUpDuringTheTrickAndHidesOnCompletion) {
    const Ptr<TrickIndicatorUI> indicator = New<TrickIndicatorUI>(parent, nullptr, total);
    indicator->ComboStarted();
    TrickCombo combo = ComboInTrick(100, 40, 0.4f);
    indicator->TrickStarted(combo);
    EXPECT_TRUE(indicator->UIA()->StyleBonus().IsActive());
    app.host.RunFor(0.6);
    EXPECT_EQ(indicator->UIA()->StyleBonusScoreGraphics().ContentString(), "40");
    combo.CompleteTrick();
    indicator->TrickCompleted(combo);
    EXPECT_FALSE(indicator->UIA()->StyleBonus().IsActive());
    EXPECT_EQ(indicator->ComboScoreFloater()->Score(), 140) << "the style score joins the combo";
}

TEST_F(FloatersTest, AStyledTricksScoreAndBonusAndAFlipsNameAndScoreStandApart) {
    const Ptr<TrickIndicatorUI> indicator = New<TrickIndicatorUI>(parent, nullptr, total);
    indicator->ComboStarted();
    const TrickCombo combo = ComboInTrick(115, 115, 0.4f);
    indicator->TrickStarted(combo);
    app.host.RunFor(0.6);
    const UIElement comboScore = indicator->ComboScoreFloater()->UIA()->Score();
    const Kandrel::Rect bonus = Testing::ScreenRect(indicator->UIA()->StyleBonus());
    EXPECT_FALSE(Testing::Overlap(Testing::DrawnTextRect(comboScore), bonus))
        << Testing::DrawnTextRect(comboScore).ToString() << " over the bonus's row " << bonus.ToString();
    // The bonus's lettering is larger than its row.
    for (const UIElement text : {indicator->UIA()->StyleBonusText(), indicator->UIA()->StyleBonusScore()}) {
        EXPECT_FALSE(Testing::Overlap(Testing::DrawnTextRect(comboScore), Testing::DrawnTextRect(text)))
            << Testing::DrawnTextRect(comboScore).ToString() << " over the bonus's "
            << Testing::DrawnTextRect(text).ToString();
    }

    indicator->ScoreFrontFlip(100, ScoreMultiplier(1));
    app.host.RunFor(0.3);  // past the pop-in, before the fade
    const UIElement flips = indicator->UIA()->TrickContainer();
    ASSERT_EQ(flips.ChildCount(), 1);
    auto& flip = dynamic_cast<TrickFloaterUIA&>(*flips.GetChildAt(0).Assembly());
    const UIElement flipScore = dynamic_cast<ScoreFloaterUIA&>(*flip.ScoreContainer().GetChildAt(0).Assembly()).Score();
    const Kandrel::Rect name = Testing::DrawnTextRect(flip.TrickName());
    EXPECT_FALSE(Testing::Overlap(name, Testing::DrawnTextRect(flipScore)))
        << name.ToString() << " over " << Testing::DrawnTextRect(flipScore).ToString();
    EXPECT_FALSE(Testing::Overlap(name, Testing::DrawnTextRect(comboScore)))
        << name.ToString() << " under " << Testing::DrawnTextRect(comboScore).ToString();
    // The combo's score and its bonus make way for the flip above it.
    const Kandrel::Rect bonusNow = Testing::ScreenRect(indicator->UIA()->StyleBonus());
    EXPECT_FALSE(Testing::Overlap(name, bonusNow))
        << name.ToString() << " under the bonus's row " << bonusNow.ToString();
}

// The flip's name pops up to twice its size while the combo's score, which the flip raises, pulses above it with a
// styled trick's bonus hanging under it, and the flip's own score pops below it: they grow towards each other and must
// not meet. A styled trick that completes as the flip lands pulses the combo's score too, and the two pulses, each on
// its own, draw it at the product of their sizes.
TEST_F(FloatersTest, AFlipsNamePopsInClearOfTheComboScoreAboveAndItsOwnScoreBelow) {
    // The frames from the trick's completion to the flip, negative when the trick completes after the flip; none: the
    // trick still runs.
    for (const std::optional<int> completedBefore : {std::optional<int>{}, {0}, {1}, {4}, {10}, {-1}, {-3}}) {
        const std::string when = completedBefore ? fmt::format("a trick completed {} frames before", *completedBefore)
                                                 : std::string("during the trick");
        const Ptr<TrickIndicatorUI> indicator = New<TrickIndicatorUI>(parent, nullptr, total);
        indicator->ComboStarted();
        indicator->ComboScoreFloater()->SetScore(1250);
        TrickCombo combo = ComboInTrick(115, 850, 0.2f);
        indicator->TrickStarted(combo);
        app.host.RunFor(0.3);
        const auto complete = [&] {
            combo.CompleteTrick();
            indicator->TrickCompleted(combo);
        };
        if (completedBefore && *completedBefore >= 0) {
            complete();
            app.host.Frames(*completedBefore);
        }
        const UIElement bonus[] = {indicator->UIA()->StyleBonusText(), indicator->UIA()->StyleBonusScore()};
        const UIElement comboScore = indicator->ComboScoreFloater()->UIA()->Score();
        indicator->ScoreBackFlip(100, ScoreMultiplier(1));
        const UIElement flips = indicator->UIA()->TrickContainer();
        ASSERT_EQ(flips.ChildCount(), 1);
        auto& flip = dynamic_cast<TrickFloaterUIA&>(*flips.GetChildAt(0).Assembly());
        const UIElement name = flip.TrickName();
        const UIElement flipScore =
            dynamic_cast<ScoreFloaterUIA&>(*flip.ScoreContainer().GetChildAt(0).Assembly()).Score();
        int overlaps = 0;
        const auto apart = [&](int frame, const Kandrel::Rect& a, const char* how, const Kandrel::Rect& b) {
            if (Testing::Overlap(a, b) && ++overlaps <= 3)
                ADD_FAILURE() << when << ", frame " << frame << ": " << a.ToString() << how << b.ToString();
        };
        for (int frame = 0; frame < 24; ++frame) {  // the pop-in and the pulses, at 60 frames a second
            if (completedBefore && *completedBefore < 0 && frame == -*completedBefore) complete();
            app.host.Frames(1);
            const Kandrel::Rect drawnName = Testing::DrawnTextRect(name);
            apart(frame, drawnName, " under ", Testing::DrawnTextRect(comboScore));
            for (const UIElement text : bonus) {
                if (text.IsActive()) apart(frame, drawnName, " under the bonus's ", Testing::DrawnTextRect(text));
            }
            apart(frame, drawnName, " over ", Testing::DrawnTextRect(flipScore));
        }
        indicator->Destroy();
    }
}

// A double or triple flip scores each turn while the last turn's floater still stands: each keeps its own place, so
// that no name or score is drawn over another's, from each one's pop-in until all have faded. A turn takes longer than
// a floater's pop-in.
TEST_F(FloatersTest, AFlipScoredWhileTheLastOneStandsKeepsClearOfIt) {
    for (const double gap : {0.25, 0.4, 0.7}) {
        const Ptr<TrickIndicatorUI> indicator = New<TrickIndicatorUI>(parent, nullptr, total);
        indicator->ComboStarted();
        indicator->ScoreBackFlip(100, ScoreMultiplier(1));
        app.host.RunFor(gap);
        indicator->ScoreBackFlip(50, ScoreMultiplier(1));
        app.host.RunFor(gap);
        indicator->ScoreFrontFlip(100, ScoreMultiplier(1));
        const UIElement flips = indicator->UIA()->TrickContainer();
        int frames = 0, overlaps = 0;
        for (; frames < 120 && flips.ChildCount() > 0; ++frames) {
            app.host.Frames(1);
            std::vector<Kandrel::Rect> drawn;
            for (const UIElement floater : flips.Children()) {
                if (floater.IsDestroyed() || floater.RenderColor().a <= 0.05f) continue;
                auto& flip = dynamic_cast<TrickFloaterUIA&>(*floater.Assembly());
                const UIElement score =
                    dynamic_cast<ScoreFloaterUIA&>(*flip.ScoreContainer().GetChildAt(0).Assembly()).Score();
                for (const UIElement text : {flip.TrickName(), score}) drawn.push_back(Testing::DrawnTextRect(text));
            }
            for (size_t a = 0; a < drawn.size(); ++a)
                for (size_t b = a + 2 - a % 2; b < drawn.size(); ++b)
                    if (Testing::Overlap(drawn[a], drawn[b]) && ++overlaps <= 3)
                        ADD_FAILURE() << gap << " s apart, frame " << frames << ": " << drawn[a].ToString() << " over "
                                      << drawn[b].ToString();
        }
        EXPECT_LT(frames, 120) << "the flips' floaters remove themselves";
        indicator->Destroy();
    }
}

}  // namespace
}  // namespace Scrimlands

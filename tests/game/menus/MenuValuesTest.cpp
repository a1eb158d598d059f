/*
 * Covers the plain values that menus show: sport colours, countdown texts, the lane shuffle, run
 * statistics, the texts of a bail and mission progress. The shuffle tests build on one another: a
 * fixed index order is pinned first, then its effect on a lane, then the plan that uses the same
 * order. The bail test on three screen sizes draws a real menu, because it measures text as drawn.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/menu/MenuBaseUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/SportData.h"
#include "game/menus/base/LaneEdits.h"
#include "game/menus/base/MenuBaseState.h"
#include "game/menus/base/PanelTexts.h"
#include "game/meta/missions/Mission.h"
#include "game/runs/scoring/RunMissionData.h"
#include "game/shell/events/TimerUI.h"

namespace Scrimlands {
namespace {

TEST(SportData, EverySportHasItsColoursAndUnknownOnesFallBack) {
    struct Row {
        Sport sport;
        std::string_view main, background;
    };
    for (const Row row : {Row{Sport::NONE, "666666", "999999"}, Row{Sport::FREERUN, "6094CB", "2A5D93"},
                          Row{Sport::BMX, "FF852B", "A6450E"}, Row{Sport::SKATE, "A96BC8", "6A2B8A"}}) {
        EXPECT_EQ(SportData::GetSportColor(row.sport), Color(row.main)) << engine::EnumName(row.sport);
        EXPECT_EQ(SportData::GetSportBackgroundColor(row.sport), Color(row.background));
        EXPECT_EQ(SportData::GetSportColor(row.sport).a, 1) << "opaque";
    }
    // Numbers outside the enumerators get what NONE gets: the same grey here, the default icon for
    // 9 below.
    EXPECT_EQ(SportData::GetSportColor(Sport(42)), Color("666666"));
    EXPECT_EQ(SportData::GetZVYellowColor(), Color("ffc732"));
    EXPECT_EQ(SportData::GetSportIcon(Sport::FREERUN), "sport_image_freerun");
    EXPECT_EQ(SportData::GetSportIcon(Sport::NONE), "default");
    EXPECT_EQ(SportData::GetSportIcon(Sport(9)), "default");
    EXPECT_NE(SportData::GetSportIcon(Sport::BMX), SportData::GetSportIcon(Sport::SKATE));
}

// The countdown's time begins with a blank under a day and none with days; the texts around it read with one.
TEST(CountdownTexts, ReadWithOneBlankBeforeTheTimeWithOrWithoutDays) {
    using namespace std::chrono_literals;
    const std::string days = TimerUI::FormatTimeLeft(50h), hours = TimerUI::FormatTimeLeft(3h);
    const std::string seconds = TimerUI::FormatTimeLeft(39s);
    // The rows below are built on this leading blank, so the test stops if the format changes.
    ASSERT_EQ(hours, " 3H 0M");
    struct Row {
        std::string text, time, shown;
    };
    for (const Row& row :
         {Row{"Ends in {0}", days, "Ends in 2D 2H"}, Row{"Ends in {0}", hours, "Ends in 3H 0M"},
          Row{"Ends in {0}!", seconds, "Ends in 39S!"}, Row{"Next trial in{0}", seconds, "Next trial in 39S"},
          Row{"Ends in ", seconds, "Ends in 39S"}, Row{"Ends in ", days, "Ends in 2D 2H"},
          Row{"NEXT IN: {0}", hours, "NEXT IN: 3H 0M"}, Row{"{0} left", seconds, " 39S left"},
          Row{"", hours, " 3H 0M"}}) {
        // Joining "Ends in " and " 3H 0M" unchanged would give two blanks, so one is dropped.
        // "Next trial in{0}" has none of its own and uses the time's. A text without {0} gets the
        // time at its end, and with nothing before it the time keeps its blank.
        EXPECT_EQ(WithCountdown(row.text, row.time), row.shown) << row.text;
    }
}

TEST(BlockShuffle, TheSequenceIsTheSameFixedOrderOnEveryCall) {
    EXPECT_EQ(MenuBaseState::GenerateShuffledSequence(0, 4), (std::vector<int>{2, 3, 1, 4, 0}));
    EXPECT_EQ(MenuBaseState::GenerateShuffledSequence(0, 4), (std::vector<int>{2, 3, 1, 4, 0}));
    EXPECT_EQ(MenuBaseState::GenerateShuffledSequence(3, 3), (std::vector<int>{3}));
    EXPECT_EQ(MenuBaseState::GenerateLinearSequence(-1, 2), (std::vector<int>{-1, 0, 1, 2}));
    std::vector<int> seven = MenuBaseState::GenerateShuffledSequence(0, 6);
    // Sorting makes the order irrelevant: equality then means each number from 0 to 6 appears
    // exactly once.
    std::ranges::sort(seven);
    EXPECT_EQ(seven, MenuBaseState::GenerateLinearSequence(0, 6)) << "a permutation";
    // A reversed range is refused with an exception; a range of one number, as 3 to 3 above, is
    // not.
    EXPECT_THROW(MenuBaseState::GenerateShuffledSequence(2, 1), std::invalid_argument);
    EXPECT_THROW(MenuBaseState::GenerateLinearSequence(2, 1), std::invalid_argument);
}

using Lane = std::vector<std::string>;

TEST(BlockShuffle, ShufflesCycleThePiecesThroughFiveOrdersAndKeepTheEnds) {
    Lane lane{"start", "P1", "P2", "P3", "P4", "P5", "end"};
    const std::vector<Lane> expected{
        {"start", "P3", "P4", "P2", "P5", "P1", "end"}, {"start", "P2", "P5", "P4", "P1", "P3", "end"},
        {"start", "P4", "P1", "P5", "P3", "P2", "end"}, {"start", "P5", "P3", "P1", "P2", "P4", "end"},
        {"start", "P1", "P2", "P3", "P4", "P5", "end"},
    };
    // Each round shuffles the result of the one before. The order 2, 3, 1, 4, 0 says which piece
    // each place takes: from P1 to P5 the first place gets the piece at index 2, P3, the next P4,
    // then P2, P5 and P1. Five rounds bring the start back.
    for (const Lane& next : expected) {
        ASSERT_TRUE(LaneEdits::ShufflePieces(lane));
        EXPECT_EQ(lane, next);
    }
}

TEST(BlockShuffle, ALaneTooShortOrAPlaceOutsideItChangesNothing) {
    Lane shortLane{"start", "P1", "P2", "end"};
    EXPECT_FALSE(LaneEdits::ShufflePieces(shortLane));
    EXPECT_EQ(shortLane, (Lane{"start", "P1", "P2", "end"}));
    // Index 4 is one past the end of the four entries, and the next line tries one before the
    // start.
    EXPECT_FALSE(LaneEdits::Swap(shortLane, 1, 4));
    EXPECT_FALSE(LaneEdits::Swap(shortLane, -1, 2));
    EXPECT_EQ(shortLane, (Lane{"start", "P1", "P2", "end"}));
    EXPECT_TRUE(LaneEdits::Swap(shortLane, 1, 2));
    EXPECT_EQ(shortLane, (Lane{"start", "P2", "P1", "end"}));
}

TEST(BlockShuffle, ALaneRebuiltFromInfosFillsItsPlacesFromTheRight) {
    using Plan = std::vector<std::pair<int, int>>;
    // Each pair is a place in the lane and the info that fills it. Five infos for a lane of seven
    // leave places 0 and 6, the ends, alone; shuffled, the second numbers are the fixed order 2,
    // 3, 1, 4, 0.
    EXPECT_EQ(LaneEdits::ReplacementPlan(5, 7, true), (Plan{{5, 2}, {4, 3}, {3, 1}, {2, 4}, {1, 0}}));
    EXPECT_EQ(LaneEdits::ReplacementPlan(5, 7, false), (Plan{{5, 0}, {4, 1}, {3, 2}, {2, 3}, {1, 4}}));
    // As many infos as places: the plan then covers the ends as well.
    const auto whole = LaneEdits::ReplacementPlan(7, 7, false);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->front(), (std::pair{6, 0}));
    EXPECT_EQ(whole->back(), (std::pair{0, 6}));
    EXPECT_EQ(LaneEdits::ReplacementPlan(6, 7, false), std::nullopt) << "neither the pieces nor the lane";
    // A lane of four has two places between its ends, too few for five infos.
    EXPECT_EQ(LaneEdits::ReplacementPlan(5, 4, false), std::nullopt) << "a lane too short to take them";
}

TEST(MenuPanels, RunStatisticsListOnlyWhatTheRunDidInWholeNumbers) {
    RunMissionData run;
    EXPECT_TRUE(RunStatisticRows(run).empty());
    // 2.9 is cut to 2, not rounded to 3. The 0.4 further down shows that a row is listed when the
    // value is above zero, even if it then reads 0.
    run.totalAirTime = 2.9f;
    run.totalRolls = 3;
    run.totalGrindDistance = 0.4f;
    EXPECT_EQ(RunStatisticRows(run),
              (std::vector<std::string>{"end_run_air_time 2unit_seconds", "end_run_grind_distance 0unit_metres",
                                        "end_run_rolls 3"}));
}

// The combo that a bail dropped was on the screen as it fell: the line says that it was lost, and only a bail with
// neither banked nor dropped points says that nothing was scored.
TEST(MenuPanels, ABailSaysWhatItCostAndThatNothingWasScoredOnlyWhenNothingWas) {
    struct Row {
        int banked, dropped;
        std::string shown;
    };
    for (const Row& row :
         {Row{0, 0, "bail_no_points"}, Row{120, 0, "120 points lost"}, Row{0, 300, "the combo's 300 points lost"},
          Row{120, 300, "120 points and the combo's 300 lost"}}) {
        EXPECT_EQ(MenuBaseState::BailPointsText(row.banked, row.dropped), row.shown)
            << row.banked << " " << row.dropped;
    }
}

TEST(RunResults, ABailsCostReadsOnEveryScreenSizeUnderItsMessage) {
    // What a bail cost is read over a busy skyline: a line of at least 24 pixels, even on a 1024-wide screen.
    constexpr float READABLE_LINE = 24;
    const std::string cost = MenuBaseState::BailPointsText(150, 0);
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1920, 1080}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        const auto menu = New<MenuBaseUIA>(Testing::GameLayer(ui));
        ScoreAndTextsUIA& texts = menu->ScoreAndTexts();
        MenuBaseState::ShowBailTexts(texts, "A HALF-DONE FLIP LANDS ON YOUR HEAD.", cost);
        ui.Step(2);
        const Kandrel::Rect line = Testing::DrawnTextRect(texts.Copy());
        EXPECT_GE(line.height, READABLE_LINE) << width << "x" << height << " " << line.ToString();
        const Kandrel::Rect title = Testing::DrawnTextRect(texts.Title());
        // A larger line could pass the height check by running into the title, which this rules
        // out.
        EXPECT_FALSE(Testing::Overlap(line, title)) << width << "x" << height;
    }
}

TEST(MenuPanels, AMissionThatAsksForNothingIsCompleteRatherThanUndefined) {
    EXPECT_FLOAT_EQ(MissionProgress(Mission{.currentAmount = 3, .requiredAmount = 5}), 0.6f);
    // Dividing 0 by 0 as floats would give NaN, which compares equal to nothing.
    EXPECT_FLOAT_EQ(MissionProgress(Mission{.currentAmount = 0, .requiredAmount = 0}), 1.0f);
}

}  // namespace
}  // namespace Scrimlands

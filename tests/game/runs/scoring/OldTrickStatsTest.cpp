/*
 * Feeds one config and one set of player stats into OldTrickStatsManager and checks the scores,
 * multipliers and upgrade costs it derives. The config supplies multipliers per family and sport,
 * and each stat then names its family, base value and level.
 */
#include <gtest/gtest.h>

#include "game/protocol/gamedata/Configs.h"
#include "game/runs/scoring/OldTrickStatsManager.h"
#include "support/engine/LogCapture.h"

namespace Testing {
namespace {

using namespace Scrimlands;

TEST(OldTrickStatsTest, ScoresStatsByTheirFamilysMultipliers) {
    const auto stats = New<OldTrickStatsManager>();
    ConfigResponseData config;
    config.statUpgradeConfig.costPerLevel = {10, 20, 40};
    config.statLevelMultiplierConfig = {{"air", Sport::BMX, {1, 1.5f, 2}}, {"ground", Sport::BMX, {1, 1.2f}}};
    stats->ApplyConfig(config);
    PlayerStatsResponseData levels;
    levels.statsBySport[Sport::BMX] = {{"backflip", "air", 200, 2},
                                       {"frontflip", "air", 250, 2},
                                       {"rear_manual", "ground", 150, 1},
                                       {"spin", "missing", 1, 1}};
    LogCapture log;
    // The stat with an unknown family is logged, and the others are still applied.
    stats->ApplyStats(levels);
    EXPECT_TRUE(log.Contains("Failed to find stats family: missing"));

    // Level 2 of "air" multiplies 1 by 1.5, so 200 becomes 300.
    EXPECT_EQ(stats->GetScore(Sport::BMX, "backflip"), 300);
    EXPECT_EQ(stats->GetScore(Sport::BMX, "rear_manual"), 150);
    // A stat missing from a known sport scores 25, while a sport without stats scores 0.
    EXPECT_EQ(stats->GetScore(Sport::BMX, "slide"), 25);
    EXPECT_EQ(stats->GetScore(Sport::SKATE, "backflip"), 0);
    // Multipliers build up over the levels: 1 * 1.5 * 2 = 3. Level 4 is past the list and gives 1.
    EXPECT_FLOAT_EQ(stats->GetMultiplier(Sport::BMX, "air", 3), 3);
    EXPECT_FLOAT_EQ(stats->GetMultiplier(Sport::BMX, "air", 4), 1);
    EXPECT_FLOAT_EQ(stats->GetMultiplier(Sport::SKATE, "air", 1), 1);
    EXPECT_TRUE(log.Contains("Failed to get stat multiplier, sport missiong: SKATE - air - 1"));
    // The larger of the family's base values, 200 and 250.
    EXPECT_EQ(stats->GetFamilies(Sport::BMX)[0]->BaseValue(), 250);
    EXPECT_EQ(stats->GetUpgradeCost(0), 10);
    // An index past the end takes the last cost.
    EXPECT_EQ(stats->GetUpgradeCost(9), 40);
    // "air" at level 2 would go to 3, which is the last; "ground" at 1 may go to 2 for 20 points.
    EXPECT_EQ(stats->CountUpgradable(Sport::BMX, 20), 1);
    EXPECT_EQ(stats->CountUpgradable(Sport::BMX, 19), 0);
}

}  // namespace
}  // namespace Testing

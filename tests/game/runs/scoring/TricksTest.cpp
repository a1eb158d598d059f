/*
 * Pins down the arithmetic of trick scoring: the rounding of multipliers and clocks, the halving
 * of repeated tricks and flips, the growth of scores by level and the statistics by rank.
 * Catalogue() builds game data whose numbers tell which table and entry they came from. The
 * manager tests load it with ApplyGameData and then query it, while the execution and combo tests
 * pass their scores in directly. Numbers past the end of a table and unknown names are tried too,
 * and depending on the call they give a bound, a fallback with a log line or an exception.
 */
#include "game/protocol/gamedata/GameData.h"
#include "game/runs/scoring/ScoringFixture.h"
#include "game/runs/scoring/TrickManager.h"
#include "support/engine/LogCapture.h"

namespace Testing {
namespace {

TEST(ScoreMultiplierTest, HoldsHundredthsWithHalvesToEven) {
    // 1.005 is 100.5 hundredths and goes down to the even 100, while 1.015 is 101.5 and goes up to
    // the even 102. Rounding halves up would turn the first into 1.01.
    const std::vector<std::pair<float, float>> cases{{1.005f, 1.0f}, {1.015f, 1.02f}, {1.235f, 1.24f}, {2, 2}};
    for (const auto& [value, held] : cases) EXPECT_FLOAT_EQ(ScoreMultiplier(value).Value(), held) << value;
    EXPECT_EQ(ScoreMultiplier(2).ToString(), "x2.0");
    EXPECT_EQ(ScoreMultiplier(1.25f).ToString(), "x1.25");
    EXPECT_EQ(ScoreMultiplier(2.5f).ToString(), "x2.5");
    // A score times a multiplier is rounded up to a whole number: 100.2 gives 101, where rounding
    // to the nearest would give 100.
    EXPECT_EQ(100.2f * ScoreMultiplier(1), 101);
}

TEST(TrickTest, CountsClocksOfHalfSecondsWithHalvesToEven) {
    // The ends show the range of 1 to 6 clocks: 0.2 s is 0.4 of a half second and would round to
    // 0, and 5 s is 10 half seconds. Between them 1.25 s is 2.5 and goes to the even 2.
    const std::vector<std::pair<float, int>> cases{{0.2f, 1}, {0.75f, 2}, {1.25f, 2}, {1.3f, 3}, {5, 6}};
    for (const auto& [length, clocks] : cases) {
        TrickResponseData data;
        data.lengthSeconds = length;
        EXPECT_EQ(Trick(data).GetClockCount(), clocks) << length;
    }
}

TEST(TrickTest, NamesItsIconAndRarity) {
    const Ptr<Trick> trick = MakeTrick("t1", TrickType::airSpot, 100, TrickStyle::WILD, Sport::SKATE, "kickflip");
    EXPECT_EQ(trick->GetIcon(), "images/trick_images/skate/trick_kickflip");
    EXPECT_EQ(trick->GetRarityName(), "COMMON");
    int upgrades = 0;
    const Ptr<Object> token = trick->OnUpgrade.Subscribe([&] { ++upgrades; });
    trick->StartUpgrading();
    EXPECT_TRUE(trick->IsUpgrading());
    trick->Upgraded();
    EXPECT_FALSE(trick->IsUpgrading());
    // StartUpgrading and Upgraded together raise the event once, not once each.
    EXPECT_EQ(upgrades, 1);
}

TEST(TrickExecutionTest, HalvesUnstyledRepeatsAndDoublesStyleMatches) {
    // A quick trick worth 300, started for the third time.
    const TrickExecution quick(MakeTrick("q", TrickType::quickTrick, 0), {300}, TrickStyle::NONE, 2);
    // Two earlier uses halve the score twice: 300 · 0.5 · 0.5 = 75.
    EXPECT_EQ(quick.score, 75);
    EXPECT_EQ(quick.styleScore, 0);

    const Ptr<Trick> wild = MakeTrick("w", TrickType::airSpot, 400, TrickStyle::WILD);
    const TrickExecution onWild(wild, {400}, TrickStyle::WILD, 3);
    // A style match turns the halving off, since three repeats would otherwise leave 400 / 8 = 50.
    // The bonus is a second amount as large as the score, held apart from it.
    EXPECT_EQ(onWild.score, 400);
    EXPECT_EQ(onWild.styleScore, 400);
    EXPECT_EQ(TrickExecution(wild, {400}, TrickStyle::FRESH, 0).styleScore, 0);
    EXPECT_EQ(TrickExecution(wild, {400}, TrickStyle::NONE, 0).styleScore, 0);
    // One repeat leaves 49.75, which becomes 50, so the fraction is not simply cut off.
    EXPECT_EQ(TrickExecution(MakeTrick("c", TrickType::quickTrick, 0), {99.5f}, TrickStyle::NONE, 1).score, 50);
}

TEST(TrickComboTest, AddsTricksOnceAndFlipsByRepetition) {
    TrickCombo combo(ScoreMultiplier(1));
    EXPECT_EQ(combo.LastTrick(), nullptr);
    combo.StartTrick(TrickExecution(MakeTrick("q", TrickType::quickTrick, 0), {300}, TrickStyle::NONE, 2));
    combo.CompleteTrick();
    // The first call has already taken the started trick into the combo, so a second one finds
    // nothing to add.
    combo.CompleteTrick();
    EXPECT_EQ(combo.TrickCount(), 1);
    EXPECT_EQ(combo.BackFlip(200, 0), 200);
    combo.Complete();
    // 75 for the trick on its third use and 200 for the flip, times a multiplier of 1.
    EXPECT_EQ(combo.FinalScore(), 275);

    // Successive flips of one direction: 1, 0.5, 0.25, 0.125 and then 0.125 of the statistic.
    TrickCombo flips(ScoreMultiplier(1));
    std::vector<int> points;
    for (int repetitions = 0; repetitions < 5; ++repetitions) points.push_back(flips.FrontFlip(250, repetitions));
    // A quarter of 250 is 62.5 and is held as 62. The exponent stops at 3, so the fifth flip pays
    // 31 like the fourth.
    EXPECT_EQ(points, (std::vector<int>{250, 125, 62, 31, 31}));
    EXPECT_EQ(flips.FrontFlipCount(), 5);
    // Flips have a count of their own and do not become the combo's last trick.
    EXPECT_EQ(flips.LastTrick(), nullptr);
}

// Six price tables of 29 entries, and tricks for two sports. The skill points start at 10, 100 and
// 1000, so a price shows both its rarity and its index. The tables must stay equally long, because
// ApplyGameData refuses a set with a shorter one.
GameDataResponseData Catalogue() {
    GameDataResponseData data;
    TrickUpgradeConfigResponseData& config = data.configs.trickUpgradeConfig;
    for (int level = 0; level < 29; ++level) {
        config.commonSkillPointsPerLevel.push_back(10 + level);
        config.commonCardsPerLevel.push_back(level);
        config.rareSkillPointsPerLevel.push_back(100 + level);
        config.rareCardsPerLevel.push_back(level);
        config.epicSkillPointsPerLevel.push_back(1000 + level);
        config.epicCardsPerLevel.push_back(level);
    }
    const auto add = [&](std::string id, TrickType type, TrickStyle style, Sport sport = Sport::BMX) {
        TrickResponseData trick;
        trick.trickId = std::move(id);
        trick.trickType = type;
        trick.style = style;
        trick.sport = sport;
        trick.baseScore = 400;
        data.tricks.push_back(trick);
    };
    const std::array styles{TrickStyle::DARK, TrickStyle::WILD, TrickStyle::FRESH};
    // The styles take turns, so 12 air tricks hold 4 of each style and 6 grind tricks hold 2.
    for (int i = 0; i < 12; ++i) add("air" + std::to_string(i), TrickType::airSpot, styles[size_t(i % 3)]);
    for (int i = 0; i < 6; ++i) add("grind" + std::to_string(i), TrickType::grindSpot, styles[size_t(i % 3)]);
    for (int i = 0; i < 5; ++i) add("quick" + std::to_string(i), TrickType::quickTrick, TrickStyle::NONE);
    add("vault", TrickType::defaultVault, TrickStyle::NONE, Sport::FREERUN);
    add("vaultWild", TrickType::defaultVault, TrickStyle::WILD, Sport::FREERUN);
    return data;
}

TEST(TrickManagerTest, QueriesTheCatalogueByKindAndStyle) {
    const auto manager = New<TrickManager>();
    manager->ApplyGameData(Catalogue());
    manager->ApplyGameData(Catalogue());  // a second login replaces the catalogue
    // 12 air and 6 grind tricks. The 5 quick tricks are left out of the total, and a catalogue
    // that was added to instead of replaced would give 36.
    EXPECT_EQ(manager->GetTotalTrickCount(Sport::BMX), 18);
    EXPECT_EQ(manager->GetAirTricks(Sport::BMX).size(), 12u);
    EXPECT_EQ(manager->GetAirTricks(Sport::BMX, TrickStyle::WILD).size(), 4u);
    EXPECT_EQ(manager->GetQuickTricks(Sport::BMX, TrickStyle::NONE).size(), 5u);
    EXPECT_EQ(manager->GetDefaultVaultTricks(Sport::FREERUN).size(), 2u);
    EXPECT_EQ(manager->GetDefaultVaultTricks(Sport::FREERUN, TrickStyle::NONE).size(), 1u);
    // GetAirTrick also finds a quick trick, while GetGrindTrick throws for the same id.
    EXPECT_EQ(manager->GetAirTrick("quick3")->id, "quick3");
    EXPECT_THROW(manager->GetGrindTrick("quick3"), std::out_of_range);
    EXPECT_THROW(manager->GetTrick("missing"), std::out_of_range);
    EXPECT_EQ(manager->FindTrick("missing"), nullptr);
}

TEST(TrickManagerTest, PricesUpgradesAndLevels) {
    const auto manager = New<TrickManager>();
    manager->ApplyGameData(Catalogue());
    // The price of level n is entry n - 1, so level 29 reads 100 + 28 = 128. Level 30 lies past
    // the table and costs nothing, and level 0 takes the first entry.
    EXPECT_EQ(manager->GetUpgradeRequirement(Rarity::RARE, 30).skillPoints, 0);
    EXPECT_EQ(manager->GetUpgradeRequirement(Rarity::RARE, 29).skillPoints, 128);
    EXPECT_EQ(manager->GetUpgradeRequirement(Rarity::EPIC, 0).skillPoints, 1000);
    EXPECT_EQ(manager->GetUpgradeRequirement(Rarity::EPIC, 1).skillPoints, 1000);
    EXPECT_EQ(manager->GetUpgradeRequirement(Rarity::COMMON, 3).cards, 2);

    const Ptr<Trick> trick = MakeTrick("t", TrickType::airSpot, 400);
    EXPECT_EQ(TrickManager::GetTrickScore(*trick, 1), 400);
    EXPECT_EQ(TrickManager::GetTrickScore(*trick, 2), 440);
    // Each level above the first adds a tenth, compounded: 400 · 1.1^4 = 585.64, with the fraction
    // dropped.
    EXPECT_EQ(TrickManager::GetTrickScore(*trick, 5), 585);
    // Levels and base scores that grow the score past an int stop where a float still holds it as an int.
    constexpr int LARGEST = 2147483520;
    // INT_MAX turned into a float becomes 2147483648, which no longer fits an int. The next float
    // below it is 2147483520, that is 2^31 - 128.
    EXPECT_EQ(TrickManager::GetTrickScore(*trick, 100000), LARGEST);
    EXPECT_EQ(int(trick->GetScore(100000).score), LARGEST);
    EXPECT_EQ(TrickManager::GetTrickScore(*MakeTrick("u", TrickType::airSpot, INT_MAX), 1), LARGEST);
    EXPECT_EQ(TrickManager::GetTrickScore(*MakeTrick("v", TrickType::airSpot, INT_MIN), 3), -LARGEST);
    // Growth over 100000 levels overflows a float to infinity, and zero times infinity is NaN, so
    // a zero base score has to come out as 0 all the same.
    EXPECT_EQ(TrickManager::GetTrickScore(*MakeTrick("w", TrickType::quickTrick, 0), 100000), 0);

    GameDataResponseData shortTables = Catalogue();
    // One table of 28 entries among tables of 29 is enough to have the whole set refused.
    shortTables.configs.trickUpgradeConfig.epicCardsPerLevel.pop_back();
    EXPECT_THROW(manager->ApplyGameData(shortTables), FormatError);
}

TEST(TrickManagerTest, FallsBackForAnUnknownVault) {
    LogCapture log;
    TrickResponseData data;
    data.animation = "vault_kong";
    EXPECT_FLOAT_EQ(TrickManager::GetVaultContactOffset(Trick(data)).yContact, 0.65f);
    data.animation = "vault_cartwheel";
    // A vault animation without an entry does not throw: it gets default offsets, and the log
    // names the animation.
    const VaultAnimationData fallback = TrickManager::GetVaultContactOffset(Trick(data));
    EXPECT_FLOAT_EQ(fallback.xContact, 1.5f);
    EXPECT_EQ(fallback.stateTime, 34);
    EXPECT_TRUE(log.Contains("Failed to get vault animation contact offset: vault_cartwheel"));
}

TEST(TrickStyleConfigTest, DescribesEveryStyleButAny) {
    EXPECT_EQ(TrickManager::GetStyleConfig(TrickStyle::DARK).localizationId, "flow");
    EXPECT_EQ(TrickManager::GetStyleConfig(TrickStyle::FRESH).bannerLineColor, Color("#35B7B5"));
    EXPECT_EQ(TrickManager::GetStyleConfig(TrickStyle::NONE).styleRewardIcon, "");
    // NONE has an entry of its own, but ANY has none and throws.
    EXPECT_THROW(TrickManager::GetStyleConfig(TrickStyle::ANY), std::out_of_range);
    EXPECT_EQ(TrickManager::GetRarityConfig(Rarity::EPIC).cardFrame, "card_frame_epic");
}

TEST(TrickStatsTest, ReadsTablesByRank) {
    // No game data is loaded here, so the tables are there from construction.
    const auto stats = New<TrickStatsManager>();
    EXPECT_EQ(stats->GetScore(Sport::BMX, TrickStats::REAR_MANUAL, 1), 150);
    EXPECT_EQ(stats->GetScore(Sport::BMX, TrickStats::REAR_MANUAL, 2), 165);
    EXPECT_EQ(stats->GetScore(Sport::BMX, TrickStats::REAR_MANUAL, 20), 910);
    // Ranks past the table's end take its last entry, and rank 0 takes the first.
    EXPECT_EQ(stats->GetScore(Sport::BMX, TrickStats::REAR_MANUAL, 40), 910);
    EXPECT_EQ(stats->GetScore(Sport::BMX, TrickStats::REAR_MANUAL, 0), 150);
    EXPECT_EQ(stats->GetScore(Sport::FREERUN, TrickStats::BACKFLIP, 1), 300);
    EXPECT_EQ(stats->GetScore(Sport::FREERUN, TrickStats::FRONTFLIP, 1), 200);
    EXPECT_EQ(stats->GetScore(Sport::BMX, TrickStats::FRONTFLIP, 1), 250);
    EXPECT_EQ(stats->GetScore(Sport::BMX, TrickStats::BACKFLIP, 1), 200);
    EXPECT_TRUE(stats->GetStats(Sport::NONE).empty());
    EXPECT_EQ(stats->GetStats(Sport::FREERUN).size(), 4u);

    LogCapture log;
    // A statistic that the sport lacks scores 0 and is logged with the names of both.
    EXPECT_EQ(stats->GetScore(Sport::FREERUN, TrickStats::QUICKTRICK, 1), 0);
    EXPECT_TRUE(log.Contains("Failed to get score: FREERUN - quick_trick"));

    // The index relies on the order of the BMX list, so moving an entry there breaks the lines
    // below.
    const TrickStat& manual = stats->GetStats(Sport::BMX)[4];
    EXPECT_EQ(manual.LocalizationId(), "stat_front_manual");
    EXPECT_EQ(manual.UnitLocalizationId(), "stat_unit_points");
    EXPECT_EQ(manual.Icon(), "images/stats/stat_icon_bmx_front_manual");
}

}  // namespace
}  // namespace Testing

/*
 * Checks how sport levels become ranks and challenges, how missions are looked up, and what a
 * finished run reports towards them. The sport and mission managers get a login first and are then
 * queried, with a null, -1 or a dash where the player has no current entry. The mission report
 * needs no manager object: a static function takes missions, run data and an optional leaderboard
 * entry and fills a list of progress requests.
 */
#include <gtest/gtest.h>

#include "framework/app/managers/NotificationManager.h"
#include "game/meta/LoginFixture.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/runs/scoring/RunMissionData.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

struct SportsAndMissions : testing::Test {
    SportsAndMissions() {
        NotificationManager& notifications = App::NotificationManager();
        for (const char* sport : {"bmx", "skate", "freerun"}) {
            // Parents are defined before their children, from "bmx" to "bmx.hometrack" to
            // "bmx.hometrack.challenges". The last form is the key that
            // SportManager::NotificationKey returns.
            notifications.DefineNotification(sport, NotificationType::Container);
            notifications.DefineNotification(fmt::format("{}.hometrack", sport), NotificationType::Container);
            notifications.DefineNotification(fmt::format("{}.hometrack.challenges", sport), NotificationType::Reward);
        }
        login.gameData.configs.challengeConfig = {52, 5, 0.25f};
        // Out of order, as the backend may send them.
        for (int level : {9, 3, 1, 7, 2, 5, 4, 10, 6, 8}) {
            login.gameData.challenges.push_back({Sport::SKATE, level, ChallengeGrade::Silver, level * 100, ""});
        }
        login.progression.sportLevels = {{Sport::BMX, 1}, {Sport::SKATE, 5}, {Sport::FREERUN, 6}};
    }

    ::Testing::TestApp app;
    TXLoginResponse login = Testing::MetaLogin();
};

TEST_F(SportsAndMissions, LevelsMakeRanksOfFive) {
    const auto sports = New<SportManager>();
    sports->ApplyLoginData(login);
    EXPECT_EQ(sports->MaxRank(), 10);
    // Rank is (level - 1) / 5 + 1 and step is (level - 1) % 5. Level 5 gives rank 1, step 4, and
    // level 6 starts rank 2 at step 0.
    const std::tuple<Sport, int, int> cases[] = {{Sport::BMX, 1, 0}, {Sport::SKATE, 1, 4}, {Sport::FREERUN, 2, 0}};
    for (const auto& [sport, rank, step] : cases) {
        EXPECT_EQ(sports->GetRank(sport), rank);
        EXPECT_EQ(sports->GetCurrentChallengeIndex(sport), step);
    }
    PlayerProgressionResponseData progression;
    progression.sportLevels = {{Sport::BMX, 11}};
    sports->ApplyProgressionData(progression);
    EXPECT_EQ(sports->GetRank(Sport::BMX), 3);
    EXPECT_EQ(SportManager::NotificationKey(Sport::FREERUN), "freerun.hometrack.challenges");

    // A level below the first, as a backend might send, counts as the first.
    progression.sportLevels = {{Sport::BMX, INT_MIN}};
    sports->ApplyProgressionData(progression);
    EXPECT_EQ(sports->GetRank(Sport::BMX), 1);
    EXPECT_EQ(sports->GetCurrentChallengeIndex(Sport::BMX), 0);
}

TEST_F(SportsAndMissions, ChallengeDefinitionsAreSortedByLevel) {
    const auto sports = New<SportManager>();
    sports->ApplyLoginData(login);
    // Rank 2, step 3 is level (2 - 1) * 5 + 3 + 1 = 9. It was sent first, so indexing the unsorted
    // list would return another level.
    EXPECT_EQ(sports->GetChallengeData(Sport::SKATE, 2, 3).sportLevel, 9);
    const std::vector<ChallengeResponseData> first = sports->GetRankChallenges(Sport::SKATE, 1);
    ASSERT_EQ(first.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(first[i].sportLevel, i + 1);
    // Ranks run from 1 to 10 and steps from 0 to 4; each pair lies just outside one of these
    // bounds.
    for (auto [rank, step] : {std::pair(0, 0), std::pair(11, 0), std::pair(1, 5), std::pair(1, -1)}) {
        try {
            sports->GetChallengeData(Sport::SKATE, rank, step);
            ADD_FAILURE() << rank << " " << step;
        } catch (const std::out_of_range& error) {
            // The formatted side is a std::string, so this compares the text and not the pointers.
            EXPECT_EQ(error.what(), fmt::format("Invalid rank or step {} - {}", rank, step));
        }
    }
    // Definitions alone do not give the player a current challenge. The price is then -1, which
    // cannot be mistaken for a free one.
    EXPECT_EQ(sports->GetCurrentChallenge(Sport::SKATE), nullptr);
    EXPECT_EQ(sports->GetChallengeRegenGemPrice(Sport::SKATE), -1);
}

TEST_F(SportsAndMissions, TheSportsDefinitionsAreAllThoseOfTheGameDataEvenBeyondTheRanks) {
    // Levels past the last rank, and one that is not a level at all, are definitions of the sport all the same.
    for (int level : {54, 0}) login.gameData.challenges.push_back({Sport::SKATE, level, ChallengeGrade::Gold, 1, ""});
    login.gameData.challenges.push_back({Sport::BMX, 1, ChallengeGrade::Bronze, 5, ""});
    const auto sports = New<SportManager>();
    sports->ApplyLoginData(login);
    std::vector<int> levels;
    for (const ChallengeResponseData& definition : sports->GetChallengeDefinitions(Sport::SKATE)) {
        levels.push_back(definition.sportLevel);
    }
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 54}));
    EXPECT_EQ(sports->GetChallengeDefinitions(Sport::BMX).size(), 1u);
    // A sport without definitions gives an empty list, not an exception.
    EXPECT_TRUE(sports->GetChallengeDefinitions(Sport::FREERUN).empty());
}

TEST_F(SportsAndMissions, MissionsWithoutAnEntryHaveNoCountdown) {
    // This only defines the mission; the player holds none. Its configuration is found, while the
    // current mission is null and removing it reports false.
    login.gameData.missions = {{"flips", "", MissionGameMode::single, Sport::BMX, nullptr, 5, ""}};
    const auto missions = New<MissionManager>();
    missions->ApplyLoginData(login);
    EXPECT_EQ(missions->GetMissionConfig("flips")->requiredAmount, 5);
    EXPECT_EQ(missions->GetMissionConfig("other"), nullptr);
    EXPECT_EQ(missions->GetCurrentMissions(MissionGameMode::single, Sport::BMX), nullptr);
    EXPECT_EQ(missions->GetMissionRefreshTimeString(MissionGameMode::multi, Sport::BMX), "---");
    EXPECT_EQ(missions->GetMissionRegenGemPrice(MissionGameMode::single, Sport::SKATE), -1);
    EXPECT_FALSE(missions->RemoveMission(MissionGameMode::single, "flips"));
    // The container for a game mode exists even when it holds no mission.
    EXPECT_EQ(missions->GetMissionContainerByGameMode(MissionGameMode::multi).GameMode(), MissionGameMode::multi);
}

}  // namespace
}  // namespace Scrimlands

namespace Scrimlands {
namespace {

// The defaults make an open multiplayer mission, so a test names only what differs.
Mission MissionOf(std::string id, std::string category, std::string action, bool claimable = false,
                  MissionGameMode mode = MissionGameMode::multi) {
    return {std::move(id), Sport::BMX, std::move(category), std::move(action), 0, 10, claimable, mode};
}

TEST(MissionReport, ReportsWhatTheRunDidForEachOpenMission) {
    RunMissionData run;
    run.totalBackFlips = 3;
    // Front and back flips are added: 3 + 2 = 5. Missions a and b ask for the same action, and
    // each gets its own entry.
    run.totalFrontFlips = 2;
    // Fractions are cut off, not rounded: 0.7 is reported as 0 and 12.9 as 12. The air time entry
    // is still sent although its amount is 0.
    run.totalAirTime = 0.7f;
    run.totalGrindDistance = 12.9f;
    run.trickStyleCount = {{TrickStyle::WILD, 4}};
    const std::vector<Mission> missions = {
        MissionOf("a", "feature", "flips"),       MissionOf("b", "feature", "flips"),
        MissionOf("c", "feature", "airTime"),     MissionOf("d", "feature", "grinds"),
        MissionOf("e", "feature", "vaults"),      MissionOf("f", "trick", "wild"),
        MissionOf("g", "trick", "fresh"),         MissionOf("h", "trick", "sideways"),
        MissionOf("i", "complete", "runs"),       MissionOf("j", "complete", "jams"),
        MissionOf("k", "feature", "flips", true), MissionOf("l", "feature", "flips", false, MissionGameMode::single),
        MissionOf("m", "somethingElse", "x"),
    };
    std::vector<MissionProgressRequestData> progress;
    MissionManager::CreateMissionProgressionRequest(missions, run, nullptr, MissionGameMode::multi, progress);
    std::vector<std::tuple<std::string, std::string, int>> reported;
    for (const auto& entry : progress) reported.emplace_back(entry.category, entry.action, entry.amount);
    EXPECT_EQ(reported, (std::vector<std::tuple<std::string, std::string, int>>{{"feature", "flips", 5},
                                                                                {"feature", "flips", 5},
                                                                                {"feature", "airTime", 0},
                                                                                {"feature", "grinds", 12},
                                                                                {"trick", "wild", 4},
                                                                                {"complete", "runs", 1}}));
}

TEST(MissionReport, PostsAScoreOnlyForTheFirstScoreInAJam) {
    const auto board = New<Leaderboard>();
    // A score of 0 on the local player's entry means that nothing has been posted in this jam yet,
    // so this run counts as the first post.
    const std::vector<StageLeaderboardEntryResponseData> fresh = {{"Me", 0, "me", {}}, {"Ann", 900, "a", {}}};
    board->UpdateEntries(&fresh, "me");
    const std::vector<Mission> missions = {MissionOf("p", "postScore", "any")};
    std::vector<MissionProgressRequestData> progress;
    // The run data is empty, so the result depends on the leaderboard entry alone.
    MissionManager::CreateMissionProgressionRequest(missions, {}, board->GetEntry("me"), MissionGameMode::multi,
                                                    progress);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].amount, 1);

    const std::vector<StageLeaderboardEntryResponseData> posted = {{"Me", 300, "me", {}}};
    board->UpdateEntries(&posted, "me");
    // Emptied so that the check below speaks only for the second call, where the entry already has
    // 300 points.
    progress.clear();
    MissionManager::CreateMissionProgressionRequest(missions, {}, board->GetEntry("me"), MissionGameMode::multi,
                                                    progress);
    EXPECT_TRUE(progress.empty());
    // Without a leaderboard entry there is no jam to post to, so a null entry must be accepted and
    // report nothing.
    MissionManager::CreateMissionProgressionRequest(missions, {}, nullptr, MissionGameMode::multi, progress);
    EXPECT_TRUE(progress.empty());
}

}  // namespace
}  // namespace Scrimlands

/*
 * Checks the managers that turn login data into league, season and bonus game progress, and the
 * lookups of track pieces in the game data. Each test adjusts a shared login fixture, applies it
 * to a new manager and reads the derived values back. Later match results or progression messages
 * then change that state without another login. The season manager also writes its claimable count
 * to a notification, which has to be defined beforehand.
 */
#include <gtest/gtest.h>

#include "framework/app/managers/NotificationManager.h"
#include "game/meta/LoginFixture.h"
#include "game/meta/data/GameDataManager.h"
#include "game/meta/gacha/BonusGameManager.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/seasons/SeasonManager.h"
#include "game/protocol/messages/Jams.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

struct ProgressionManagers : testing::Test {
    // The body runs after the members are built, so the app already exists when the notification
    // is defined. SeasonBadge() dereferences the lookup, so "season" must be there before a test
    // reads it.
    ProgressionManagers() { App::NotificationManager().DefineNotification("season", NotificationType::Reward); }

    int SeasonBadge() const { return App::NotificationManager().FindNotification("season")->Count(); }

    ::Testing::TestApp app;
    TXLoginResponse login = Testing::MetaLogin();
};

TEST_F(ProgressionManagers, LeagueProgressRunsFromTheLeagueStartToTheNextAndIsNotClamped) {
    const auto leagues = New<LeagueManager>();
    leagues->ApplyLoginData(login);
    EXPECT_EQ(leagues->GetLeague(Sport::SKATE), League::SILVER);
    EXPECT_FLOAT_EQ(leagues->GetLeagueProgress(Sport::SKATE), 0.5f);

    // The league changes only with a claim, so rank points past the next league's start give more than 1.
    ClaimJamMatchRewardsResponse result;
    // Progress is (points - start) / (next start - start). With silver at 1000 and gold at 2000,
    // 2100 points give 1100 / 1000 = 1.1, while the login's 1500 gave 0.5.
    result.resultingLeague = "silver";
    result.resultingRp = 2100;
    leagues->ApplyMatchResult(Sport::SKATE, result);
    EXPECT_FLOAT_EQ(leagues->GetLeagueProgress(Sport::SKATE), 1.1f);

    // League names arrive in different letter cases, "silver" above and "ZELVANE" here, and both
    // must be understood. This league has no next one, yet its progress is still a fraction and
    // not simply full.
    result.resultingLeague = "ZELVANE";
    result.resultingRp = 7250;
    leagues->ApplyMatchResult(Sport::BMX, result);
    EXPECT_FLOAT_EQ(leagues->GetLeagueProgress(Sport::BMX), 0.5f);
    EXPECT_EQ(leagues->GetNextLeagueData(Sport::BMX, League::ZELVANE), nullptr);
    EXPECT_EQ(leagues->GetNextLeagueData(Sport::BMX, League::GOLD)->league, League::PLATINUM);
    EXPECT_EQ(leagues->GetRankPoints(Sport::BMX), 7250);
    // NONE has no league entry; it reads as 0 points and BRONZE instead of throwing.
    EXPECT_EQ(leagues->GetRankPoints(Sport::NONE), 0);
    EXPECT_EQ(leagues->GetLeague(Sport::NONE), League::BRONZE);
    EXPECT_EQ(leagues->GetLeagueData(Sport::FREERUN).back().league, League::ZELVANE);
}

TEST_F(ProgressionManagers, LeagueStartsFarApartGiveNoWrappedProgress) {
    for (LeagueConfigResponseData& config : login.gameData.configs.leagueConfigs) {
        if (config.sport != Sport::SKATE) continue;
        // INT_MAX - INT_MIN is about twice what an int holds, so the span has to be computed in a
        // wider type. Any ordinary number of points then lies near the middle, hence 0.5.
        if (config.leagueName == League::SILVER) config.startingRp = INT_MIN;
        if (config.leagueName == League::GOLD) config.startingRp = INT_MAX;
    }
    const auto leagues = New<LeagueManager>();
    leagues->ApplyLoginData(login);
    EXPECT_NEAR(leagues->GetLeagueProgress(Sport::SKATE), 0.5f, 0.01f);
}

TEST_F(ProgressionManagers, LeaguesThatStartTogetherGiveAFullOrEmptyProgress) {
    for (LeagueConfigResponseData& config : login.gameData.configs.leagueConfigs) {
        // Silver starts at 1000 too, so the span is 0 and a plain division would give infinity or
        // NaN.
        if (config.sport == Sport::SKATE && config.leagueName == League::GOLD) config.startingRp = 1000;
    }
    const auto leagues = New<LeagueManager>();
    leagues->ApplyLoginData(login);
    // With no span, progress is decided by the start alone: 1500 and 1000 have reached it and give
    // 1, 900 has not and gives 0.
    for (const auto& [rp, progress] : {std::pair{1500, 1.0f}, {1000, 1.0f}, {900, 0.0f}}) {
        ClaimJamMatchRewardsResponse result;
        result.resultingLeague = "silver";
        result.resultingRp = rp;
        leagues->ApplyMatchResult(Sport::SKATE, result);
        EXPECT_EQ(leagues->GetLeagueProgress(Sport::SKATE), progress) << rp;
    }
}

TEST_F(ProgressionManagers, LeagueRewardsSitFiveToALeague) {
    const auto leagues = New<LeagueManager>();
    leagues->ApplyLoginData(login);
    // The index is league * 5 + position, with BRONZE as 0: GOLD 3 is 2 * 5 + 3 = 13, and ZELVANE
    // 4 is 5 * 5 + 4 = 29.
    EXPECT_EQ(leagues->GetProgressionReward(Sport::BMX, League::GOLD, 3).id, "rewards_13");
    EXPECT_EQ(leagues->GetProgressionReward(Sport::BMX, League::BRONZE, 0).id, "rewards_0");
    EXPECT_EQ(leagues->GetProgressionMilestone(Sport::BMX, League::ZELVANE, 4).index, 29);
    EXPECT_EQ(LeagueManager::MilestoneOf(League::SILVER, 2), 7);
    // Unchecked, -1 would become 9, a SILVER reward, and 5 would become 15, a PLATINUM one. Both
    // must throw instead of handing out a neighbour's reward.
    for (int index : {-1, 5}) {
        try {
            leagues->GetProgressionReward(Sport::BMX, League::GOLD, index);
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Reward index must be between 0 and 4");
        }
    }
}

TEST_F(ProgressionManagers, LeaguesAreNamedAndPainted) {
    EXPECT_EQ(LeagueManager::GetIcon(Sport::SKATE, League::DIAMOND), "images/leagues/icon_diamond_league");
    // The sport plays no part in the icon here: NONE gives the same path as SKATE.
    EXPECT_EQ(LeagueManager::GetIcon(Sport::NONE, League::DIAMOND), "images/leagues/icon_diamond_league");
    EXPECT_EQ(LeagueManager::GetNameLocalizationId(League::GOLD), "league_gold");
    EXPECT_EQ(LeagueManager::GetGradient(League::PLATINUM), "gradient_platinum");
    EXPECT_EQ(LeagueManager::GetBackgroundColor(League::BRONZE), "F72D45");
    EXPECT_EQ(LeagueManager::GetBackgroundColor(League::ZELVANE), "07368C");
    // A value outside the enumeration gets white instead of an exception.
    EXPECT_EQ(LeagueManager::GetBackgroundColor(static_cast<League>(9)), "FFFFFF");
}

TEST_F(ProgressionManagers, ALeagueLoginNeedsEverySportAndKnownLeagues) {
    auto missing = login;
    missing.account.matchmakingBySport.erase("FREERUN");
    EXPECT_THROW(New<LeagueManager>()->ApplyLoginData(missing), std::invalid_argument);
    auto unknown = login;
    unknown.account.matchmakingBySport["BMX"].league = "Wood";
    EXPECT_THROW(New<LeagueManager>()->ApplyLoginData(unknown), std::invalid_argument);
    // The same sport and league defined twice is refused, not resolved in favour of one of them.
    auto twice = login;
    twice.gameData.configs.leagueConfigs.push_back(twice.gameData.configs.leagueConfigs.front());
    EXPECT_THROW(New<LeagueManager>()->ApplyLoginData(twice), std::invalid_argument);
}

TEST_F(ProgressionManagers, TheSeasonFollowsItsTrackAndCountsClaimableMilestones) {
    login.progression.reachedMilestones = {{"seasonTrack", 2}};
    login.progression.claimableMilestones = {{"seasonTrack", {{"free", 1}, {"free", 2}}}};
    const auto season = New<SeasonManager>();
    season->ApplyLoginData(login);
    EXPECT_EQ(season->SeasonNumber(), 4);
    EXPECT_EQ(season->SeasonXp(), 350);
    EXPECT_FALSE(season->HasPremium());
    EXPECT_EQ(season->MilestoneCount(), 10);
    EXPECT_EQ(season->ReachedMilestone(), 2);
    // Milestone 3 ends at 400, and 350 XP is halfway through it, so it starts at 300: (350 - 300)
    // / 100 = 0.5.
    EXPECT_FLOAT_EQ(season->MilestoneProgress(), 0.5f);
    EXPECT_EQ(season->GetMilestone(3).end, 400);
    EXPECT_EQ(season->GetReward("paid", 3)->id, "paid_3");
    EXPECT_FALSE(season->GetReward("paid", 3)->unlocked);
    EXPECT_EQ(SeasonBadge(), 2);

    PlayerProgressionResponseData bought = login.progression;
    // A branch unlock is written as track and branch joined by a dot; this one opens the paid
    // rewards and gives premium.
    bought.branchUnlocks = {"seasonTrack.paid"};
    // Milestone 2 is claimable on both branches. The badge is therefore held to the progression's
    // own count, not to a fixed number.
    bought.claimableMilestones = {{"seasonTrack", {{"free", 2}, {"paid", 1}, {"paid", 2}}}};
    season->ApplyProgressionData(bought);
    EXPECT_TRUE(season->HasPremium());
    EXPECT_TRUE(season->GetReward("paid", 3)->unlocked);
    EXPECT_EQ(SeasonBadge(), season->SeasonProgression().ClaimableMilestoneCount());
    EXPECT_GT(SeasonBadge(), 0);

    // A missing resource reads as 0 in a progression update and does not keep the earlier 350.
    bought.resources.erase("seasonXp");
    season->ApplyProgressionData(bought);
    EXPECT_EQ(season->SeasonXp(), 0);
}

TEST_F(ProgressionManagers, TheSeasonMarksTheMilestoneAfterTheReachedOneEvenAtTheEndOfAnInt) {
    // Reached -1 means none yet, so milestone 0 is next. INT_MAX + 1 would overflow; no milestone
    // may be marked then, which the expected -1 stands for, since no index equals it.
    for (const auto& [reached, next] : {std::pair{-1, 0}, {2, 3}, {INT_MAX, -1}}) {
        login.progression.reachedMilestones = {{"seasonTrack", reached}};
        const auto season = New<SeasonManager>();
        season->ApplyLoginData(login);
        for (int m = 0; m < season->MilestoneCount(); ++m) EXPECT_EQ(season->IsNextMilestone(m), m == next) << reached;
    }
}

TEST_F(ProgressionManagers, TheBonusGameTakesItsXpAndClaimability) {
    login.progression.reachedMilestones = {{"bonusGame", 1}};
    login.progression.claimableMilestones = {{"bonusGame", {{"gachaRewards", 0}, {"gachaRewards", 1}}}};
    const auto bonus = New<BonusGameManager>();
    bonus->ApplyLoginData(login);
    EXPECT_EQ(bonus->BonusXp(), 120);
    EXPECT_TRUE(bonus->HasClaimable());
    EXPECT_FLOAT_EQ(bonus->GetProgress(), 0.4f);

    // Neither resources nor claimable milestones are listed, so XP falls from 120 to 0 and nothing
    // stays claimable: the update replaces the old progression.
    PlayerProgressionResponseData claimed;
    claimed.reachedMilestones = {{"bonusGame", 1}};
    bonus->ApplyProgressionData(claimed);
    EXPECT_EQ(bonus->BonusXp(), 0);
    EXPECT_FALSE(bonus->HasClaimable());
}

TEST_F(ProgressionManagers, GameDataFindsPiecesByBlockAndSheetInCatalogueOrder) {
    // Two pieces share "block_1", and the lookup must return the first in list order, ramp_a. Ids
    // are compared with their letter case, so "Block_1" finds nothing.
    login.gameData.trackPieces = {{"ramp_a", "set", Sport::BMX, Rarity::COMMON, 1, {}, "block_1"},
                                  {"ramp_b", "set", Sport::BMX, Rarity::COMMON, 1, {}, "block_1"},
                                  {"rail", "set", Sport::SKATE, Rarity::RARE, 2, {}, "block_2"}};
    const auto data = New<GameDataManager>();
    data->ApplyLoginData(login);
    EXPECT_EQ(data->GetTrackPieceByLevelId("block_1")->id, "ramp_a");
    EXPECT_EQ(data->GetTrackPieceBySheetId("rail")->blockId, "block_2");
    EXPECT_EQ(data->GetTrackPieceByLevelId("Block_1"), nullptr);
    EXPECT_EQ(data->GetTrackPieceBySheetId("none"), nullptr);
    EXPECT_TRUE(data->Banners().empty());
    EXPECT_TRUE(data->HasData());
}

}  // namespace
}  // namespace Scrimlands

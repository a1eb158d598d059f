/*
 * Moves the server clock around a jam's end and checks what the jam reports at each moment, then
 * how JamManager prices joining another one. A jam's phase follows from the clock, its end time
 * and its ended and claimed flags, so most tests set the time with At() before asking. The
 * leaderboard tests replace the board instead, and check the host's name and the local player's
 * place.
 */
#include <gtest/gtest.h>

#include "framework/app/ServerTime.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

// In Unix milliseconds. MakeJam() ends its jams at this instant, so At(s) reads as s seconds after
// the end, and a negative s as before it.
constexpr int64_t NOON = 1'800'000'000'000;

struct Jams : testing::Test {
    // Members are constructed before this body runs, so the app exists when the clock is set.
    Jams() { At(0); }

    /// Sets the server clock to noon plus some seconds.
    void At(double seconds) { App::ServerTime().Set(NOON + static_cast<int64_t>(seconds * 1000)); }

    // Expires one hour after its end. The board lists the host's 400 above the local player's 700,
    // so the player's first place comes from the scores and not from the order given.
    Ptr<Jam> MakeJam(Sport sport = Sport::BMX, bool ended = false, bool claimed = false) {
        JamMatchResponseData data;
        data.matchId = "match";
        data.sport = sport;
        data.endsAt = engine::FromUnixMilliseconds(NOON);
        data.expiresAt = engine::FromUnixMilliseconds(NOON + 3'600'000);
        data.ended = ended;
        data.claimed = claimed;
        data.ownerTag = "host";
        data.track.trackId = "track_7";
        data.track.trackAsset = "jam.track_7.track";
        data.leaderboard = {{"Hosta", 400, "host", {}}, {"Me", 700, "me", {}}};
        return New<Jam>(data, "me");
    }

    ::Testing::TestApp app;
};

TEST_F(Jams, EndThirtySecondsEarlyAndOpenClaimsFiveSecondsLate) {
    const Ptr<Jam> jam = MakeJam();
    const std::tuple<double, bool, bool, bool> phases[] = {// seconds from the backend's end, ended, waiting, claimable
                                                           {-31, false, false, false},
                                                           {-30, true, true, false},
                                                           {4.9, true, true, false},
                                                           {5, true, false, true}};
    // The rows sit on both sides of each limit: -31 and -30 around the early end, 4.9 and 5 around
    // the opening of claims. Waiting covers the time between the two.
    for (const auto& [seconds, ended, waiting, claimable] : phases) {
        At(seconds);
        EXPECT_EQ(jam->HasEnded(), ended) << seconds;
        EXPECT_EQ(jam->WaitingResults(), waiting) << seconds;
        EXPECT_EQ(jam->IsClaimable(), claimable) << seconds;
    }
    At(-40);
    // The ended flag stops the jam at once, 40 seconds before its end time, but claims still open
    // only 5 seconds after that time.
    const Ptr<Jam> stopped = MakeJam(Sport::BMX, true);
    EXPECT_TRUE(stopped->HasEnded());
    EXPECT_TRUE(stopped->WaitingResults());
    At(5);
    EXPECT_TRUE(stopped->IsClaimable());
    stopped->MarkClaimed();
    EXPECT_FALSE(stopped->IsClaimable());
    // Exactly the 3'600'000 ms of expiresAt, so the instant of expiry already counts as expired.
    At(3600);
    EXPECT_TRUE(stopped->HasExpired());
}

TEST_F(Jams, KnowTheirHostTrackAndTheLocalPlayersPlace) {
    const Ptr<Jam> jam = MakeJam();
    // The asset name "jam.track_7.track" without its last ".track".
    EXPECT_EQ(jam->LevelPackageName(), "jam.track_7");
    EXPECT_EQ(jam->TrackId(), "track_7");
    EXPECT_EQ(jam->HostName(), "Hosta");
    EXPECT_EQ(jam->Name(), "Hosta");
    EXPECT_EQ(jam->CurrentPlacement(), 1);
    EXPECT_EQ(jam->CurrentScore(), 700);
    EXPECT_EQ(jam->CurrentPositionStr(), "1");
    // The new board holds neither the host nor the player: the name falls back to "Unknown", and
    // the place to 0, shown as "-".
    jam->UpdateLeaderboard({{"Other", 10, "x", {}}}, "me");
    EXPECT_EQ(jam->HostName(), "Unknown");
    EXPECT_EQ(jam->CurrentPlacement(), 0);
    EXPECT_EQ(jam->CurrentScore(), 0);
    EXPECT_EQ(jam->CurrentPositionStr(), "-");
}

TEST_F(Jams, HaveNoPlaceForTheLocalPlayerUntilTheyPostAScore) {
    const Ptr<Jam> jam = MakeJam();
    // Just joined: the backend lists the player without a score, under the host who has one.
    const std::vector<std::vector<StageLeaderboardEntryResponseData>> boards = {
        {{"Hosta", 400, "host", {}}, {"Me", 0, "me", {}}},
        {{"Me", 0, "me", {}}},
    };
    for (const auto& board : boards) {
        jam->UpdateLeaderboard(board, "me");
        EXPECT_EQ(jam->CurrentPlacement(), 0) << board.size();
        EXPECT_EQ(jam->CurrentPositionStr(), "-") << board.size();
        EXPECT_EQ(Jam::PostedPlacement(jam->GetLeaderboard(), "me"), 0) << board.size();
    }
    // Once posted, the place is the board's, whichever way it moves.
    jam->UpdateLeaderboard({{"Hosta", 400, "host", {}}, {"Me", 300, "me", {}}, {"Late", 900, "late", {}}}, "me");
    // By score the board is Late 900, Hosta 400, Me 300, so the player is third and the host
    // second.
    EXPECT_EQ(jam->CurrentPlacement(), 3);
    EXPECT_EQ(Jam::PostedPlacement(jam->GetLeaderboard(), "me"), 3);
    EXPECT_EQ(Jam::PostedPlacement(jam->GetLeaderboard(), "host"), 2);
    EXPECT_EQ(Jam::PostedPlacement(jam->GetLeaderboard(), "nobody"), 0);
}

TEST_F(Jams, WatchUntilTheyCanBeClaimed) {
    At(-60);
    const Ptr<Jam> jam = MakeJam();
    app.host.Frames(3);
    EXPECT_TRUE(jam->IsWatching());
    // From 5 seconds on the jam is claimable; the frames that follow give it the chance to notice
    // and stop watching.
    At(5);
    app.host.Frames(3);
    EXPECT_FALSE(jam->IsWatching());
}

TEST_F(Jams, JoinPricesCountTheSportsJamsInProgress) {
    const std::vector<int> prices = {1, 2, 3};
    EXPECT_EQ(JamManager::GetJamJoinPrices({}, prices).at(Sport::BMX), 1);
    At(-60);
    std::vector<Ptr<Jam>> jams = {MakeJam(), MakeJam(), MakeJam(Sport::SKATE), MakeJam(Sport::BMX, false, true)};
    // The number of the sport's jams in progress picks the price: one SKATE jam gives prices[1] =
    // 2, and no FREERUN jam gives prices[0] = 1.
    EXPECT_EQ(JamManager::GetJamJoinPrices(jams, prices).at(Sport::BMX), 3);
    EXPECT_EQ(JamManager::GetJamJoinPrices(jams, prices).at(Sport::SKATE), 2);
    EXPECT_EQ(JamManager::GetJamJoinPrices(jams, prices).at(Sport::FREERUN), 1);
    // Five unclaimed BMX jams go beyond the three prices, and the last price, 3, stays in force.
    for (int i = 0; i < 3; ++i) jams.push_back(MakeJam());
    EXPECT_EQ(JamManager::GetJamJoinPrices(jams, prices).at(Sport::BMX), 3);
    // Claimable jams no longer count.
    At(10);
    // Back at prices[0], so nothing is counted: neither the jams now open for claims nor the one
    // already claimed.
    EXPECT_EQ(JamManager::GetJamJoinPrices(jams, prices).at(Sport::BMX), 1);
}

}  // namespace
}  // namespace Scrimlands

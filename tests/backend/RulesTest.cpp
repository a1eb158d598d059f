// The rules of trials, missions, jams, ladders and the shop, as the game sees them.

#include "support/backend/BackendTest.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Scrimlands;
using Backend::Account;
using BackendRules = BackendTest;

// Keeps the board's own order and one number per entry, so a comparison with a one-element vector
// checks both the number of riders and their scores.
std::vector<int> Scores(const Json& leaderboard) {
    std::vector<int> scores;
    for (const Json& entry : leaderboard.AsArray()) scores.push_back(int(entry["score"].AsInteger()));
    return scores;
}

// Searches BMX boards only, whatever sport the test rode. The mode, "single" or "multi", picks the
// board, and when none matches the caller gets a default-constructed Json.
Json MissionsOf(const Json& missions, const char* mode) {
    for (const Json& board : missions["progressBySport"].AsArray()) {
        if (board["sport"] == Json("BMX") && board["gameMode"] == Json(mode)) return board;
    }
    // Reached only when no BMX board has the asked mode.
    return {};
}

/// The lane of a player who does what the tutorial's finger points at.
class TutorialLane {
public:
    // The lane begins with the pieces of the home track for this sport. Each starting block gets a
    // piece but no list of tricks, so PlaceTrick finds no place on it until PlaceBetterPiece has
    // replaced it. The game data is held by reference and must outlive the lane.
    TutorialLane(const Backend::GameData& data, Sport sport) : m_data(data), m_sport(sport) {
        for (const std::string& id : data.tracks.tracks.at(data.tracks.homeTrack).at(sport))
            m_lane.push_back({data.FindPiece(id)});
    }

    // Swaps at most one piece per call: the first block, in lane order, for which the inventory
    // holds a piece of the same sport that has more spots and is not in the lane yet. The result
    // tells whether a swap was made, so a second call shows whether another was possible.
    bool PlaceBetterPiece(const PlayerInventoryResponseData& inventory) {
        for (Block& block : m_lane) {
            for (const std::string& id : inventory.trackPieces) {
                const TrackPieceResponseData* piece = m_data.FindPiece(id);
                // A piece can lie in the lane only once. Without this check the same long piece
                // could fill one block after another, and repeated calls would keep returning
                // true.
                if (piece->sport != m_sport || Backend::FindBy(m_lane, &Block::piece, piece)) continue;
                // The new piece must have strictly more spots. If an equal count were enough, two
                // pieces of the same size could take each other's place again and again.
                if (piece->spots.size() <= block.piece->spots.size()) continue;
                // The whole block is overwritten, so tricks that were placed on the old piece are
                // gone. The new list has one empty string for each spot: a piece with two spots
                // starts with two open places.
                block = {piece, std::vector<std::string>(piece->spots.size())};
                return true;
            }
        }
        return false;
    }

    // Puts the trick on the first open spot, in lane order, whose type and style both match.
    // Returns false when the lane has no such spot, which is how the test notices a trick that
    // arrives before a piece that can hold it.
    bool PlaceTrick(const std::string& id) {
        const TrickResponseData& trick = *m_data.FindTrick(id);
        // Spots name their type as text while tricks use an enum, so the enum is translated first.
        // Any type other than airSpot and grindSpot is looked for as "VAULT".
        const std::string kind = trick.trickType == TrickType::airSpot     ? "AIR"
                                 : trick.trickType == TrickType::grindSpot ? "GRIND"
                                                                           : "VAULT";
        for (Block& block : m_lane) {
            // The loop runs over the list of tricks and not over the spots of the piece. Starting
            // blocks have an empty list and are passed over even if their piece has spots.
            for (size_t i = 0; i < block.tricks.size(); ++i) {
                const TrackPieceSpotData& spot = block.piece->spots[i];
                // An empty string marks an open spot. The style of the trick is lowered before the
                // comparison because the spots hold theirs in lower case.
                if (!block.tricks[i].empty() || spot.spotType != kind || spot.style != LowerName(trick.style)) continue;
                block.tricks[i] = id;
                return true;
            }
        }
        return false;
    }

private:
    // A block pairs a piece, which the catalogue owns, with the ids of the tricks on it. In a
    // replaced block, tricks[i] belongs to piece->spots[i], so both must keep the same length and
    // order.
    struct Block {
        const TrackPieceResponseData* piece;
        std::vector<std::string> tricks;
    };

    const Backend::GameData& m_data;
    Sport m_sport;
    std::vector<Block> m_lane;
};

// Each sport gets a player of its own who wins eleven trials in a row and ends at level 12. The
// lane and the last trick carry over from one level to the next, so each level is checked against
// what the claim before it gave.
TEST_F(BackendRules, TheFirstTwelveLevelsBringWhatEachTutorialStepPointsAt) {
    for (Sport sport : SPORTS) {
        const std::string name = engine::EnumName(sport);
        const Player player = LogIn();
        TutorialLane lane(data, sport);
        // The trick that the previous claim added. It is empty at level 1, when nothing has been
        // claimed, and the check on PlaceTrick below relies on that.
        std::string newTrick;
        for (int level = 1; level <= 11; ++level) {
            SCOPED_TRACE(fmt::format("{} {}", name, level));
            // This is a copy from before the claim of this level. The end of the loop compares the
            // later inventory with it to find the new trick, so it must not be refreshed in
            // between.
            const PlayerInventoryResponseData inventory = AccountOf(player).inventory;
            // At level 1 there is nothing better to place. From level 2 on, the previous claim
            // must have brought exactly one better piece: the first call succeeds and the second
            // fails.
            EXPECT_EQ(lane.PlaceBetterPiece(inventory), level >= 2);
            EXPECT_FALSE(lane.PlaceBetterPiece(inventory)) << "the finger would never move on";
            // The piece goes in before the trick because only replaced blocks have places for
            // tricks. With the two steps swapped, a trick meant for the new piece could find no
            // spot.
            EXPECT_EQ(!newTrick.empty() && lane.PlaceTrick(newTrick), level >= 2);
            // The upgrade comes before the purchase of the box below, so at level 4 its cards
            // cannot be from that box.
            if (level >= 4) Ask(player, "/v1/inventory/upgradeTrick", Fill(R"({"trickId": $, "level": 2})", newTrick));
            if (level == 3 || level == 4) {
                // A box of the sport's cards is sold only once they can go to its tricks, and then holds them.
                const std::string box = "offer_" + LowerName(sport) + "_box";
                const std::string placement = "placement_" + LowerName(sport) + "_boxes";
                const Json boxes = Where(Ask(player, "/v1/shop")["shop"]["placements"], "placementId", placement);
                // Counts the offers whose id is the box, so a box that is listed twice fails as
                // well as a missing one.
                EXPECT_EQ(std::ranges::count(boxes["offers"].AsArray(), Json(box),
                                             [](const Json& offer) { return offer["id"]; }),
                          level == 3 ? 0 : 1);
                // The purchase is attempted at level 3 too. Hiding the offer from the shop's list
                // is not enough: asking for it by id must give 404 and leave the player without
                // cards.
                const int status =
                    Try(player, "/v1/shop/purchase", Fill(R"({"offerId": $, "placementId": $})", box, placement))
                        .status;
                EXPECT_EQ(status, level == 3 ? 404 : 200);
                EXPECT_EQ(AccountOf(player).inventory.trickCards.empty(), level == 3);
            }
            // The token comes with the claim of level 10, so the inventory read at level 11 is the
            // first to hold one.
            EXPECT_EQ(inventory.mentorTokens.contains(sport), level == 11);
            // The id joins the first letter of the enum's name to the rest in lower case: "BMX"
            // gives 'B' and "mx", hence "mentorBmx_Core".
            if (level == 11) {
                // The coach who has led the tutorial is one of the mentors that the first token can bring.
                const std::string mentor = fmt::format("mentor{}{}_Core", name[0], LowerName(sport).substr(1));
                Ask(player, "/v1/inventory/unlockMentor", Fill(R"({"mentorId": $})", mentor));
                Ask(player, "/v1/inventory/upgradeMentor", Fill(R"({"mentorId": $, "level": 1})", mentor));
            }

            // A ride with exactly the required score wins the trial. The test of the wait further
            // down covers the score one point below it.
            EXPECT_EQ(RideHome(player, name, data.Trial(sport, level).requiredScore)["claimableChallenge"]["claimable"],
                      Json(true));
            const Json claim = ClaimTrial(player, name, level);
            EXPECT_EQ(claim["newSportLevel"], Json(level + 1));
            // These early trials have no wait, which is why the loop can ride the next one without
            // moving the clock.
            EXPECT_TRUE(claim["nextChallengeAt"].IsNull());
            for (const auto& [id, trickLevel] : AccountOf(player).inventory.tricks) {
                if (!inventory.tricks.contains(id)) newTrick = id;
            }
        }
        // Eleven won trials must leave the rank points at zero.
        EXPECT_EQ(AccountOf(player).careers.at(sport).rankPoints, 0);
        JoinJam(player, name);
    }
}

TEST_F(BackendRules, TrialsAloneUnlockEverythingAndTheLastOneStays) {
    const int last = data.Configs().challengeConfig.maxSportLevel;
    const Player player = PlayerAt(last);
    const PlayerInventoryResponseData inventory = AccountOf(player).inventory;
    EXPECT_EQ(inventory.trackPieces.size(), data.catalogues.trackPieces.size());
    for (const TrickResponseData& trick : data.catalogues.tricks) {
        // Tricks of the style NONE stay out of the inventory even at the last level, while each
        // other trick must be in it.
        EXPECT_EQ(inventory.tricks.contains(trick.trickId), trick.style != TrickStyle::NONE) << trick.trickId;
    }
    for (const MentorResponseData& mentor : data.catalogues.mentors) {
        Ask(player, "/v1/inventory/unlockMentor", Fill(R"({"mentorId": $})", mentor.mentorId));
    }

    // At the highest level a claim still succeeds but leads nowhere: the new level equals the old
    // one, and the same trial comes back unclaimed.
    RideHome(player, "BMX", 1000000);
    const Json claim = ClaimTrial(player, "BMX", last);
    EXPECT_EQ(claim["newSportLevel"], Json(last));
    EXPECT_EQ(claim["challenge"]["claimable"], Json(false));
}

// A player who owns everything but the skate boards (a starter's aside) claims the first trial that gives gear: a skate
// trial gives a board, and a BMX trial none.
TEST_F(BackendRules, ATrialsGearIsOfItsOwnSportOrForAnyRider) {
    // The number is how many boards the five claims may add. Both sports start with the same gaps
    // in the inventory, so only the sport of the trial can make the difference.
    for (const auto& [sport, boards] : {std::pair{Sport::SKATE, 1}, std::pair{Sport::BMX, 0}}) {
        const std::string name = engine::EnumName(sport);
        SCOPED_TRACE(name);
        const Player player = LogIn();
        Edit(player, [&](Account& account) {
            for (const CosmeticResponseData& cosmetic : data.catalogues.cosmetics) {
                // Starting items are owned already, and the count keeps them from being added a
                // second time.
                if (cosmetic.sport != Sport::SKATE && std::ranges::count(account.inventory.cosmetics, cosmetic.id) == 0)
                    account.inventory.cosmetics.push_back(cosmetic.id);
            }
        });
        // Reads the account anew at each call, so the same lambda serves for the count before the
        // trials and the one after. Ids that are missing from the catalogue are not counted.
        const auto ownedBoards = [&] {
            return std::ranges::count_if(AccountOf(player).inventory.cosmetics, [&](const std::string& id) {
                const CosmeticResponseData* cosmetic = data.FindCosmetic(id);
                return cosmetic && cosmetic->sport == Sport::SKATE;
            });
        };
        const auto starters = ownedBoards();
        for (int level = 1; level <= 5; ++level) {
            RideHome(player, name, data.Trial(sport, level).requiredScore);
            ClaimTrial(player, name, level);
        }
        // The starters are subtracted, so the check holds however many skate items a new player
        // owns.
        EXPECT_EQ(ownedBoards() - starters, boards);
    }
}

TEST_F(BackendRules, ATrialCannotBeWonDuringItsWaitWhichEndsByTheClockOrForGems) {
    const Player player = PlayerAt(19);
    // One point below the required score leaves nothing to claim.
    EXPECT_TRUE(RideHome(player, "BMX", data.Trial(Sport::BMX, 19).requiredScore - 1)["claimableChallenge"].IsNull());
    // Both sports are claimed at the same moment and get the same wait of eight minutes. BMX will
    // be skipped for gems, while SKATE shows that its own wait runs on.
    for (const char* sport : {"BMX", "SKATE"}) {
        RideHome(player, sport, 99999);
        EXPECT_EQ(ClaimTrial(player, sport, 19)["nextChallengeAt"], Json("2030-01-01T12:08:00Z"));
    }
    EXPECT_TRUE(RideHome(player, "BMX", 99999)["claimableChallenge"].IsNull());

    // Of the 480 seconds 390 are left, which is six and a half minutes and is rounded up to seven.
    Wait(90s);  // seven minutes begun, at a gem each
    const int gems = AccountOf(player).inventory.gems;
    // The price the player expects is a ceiling. An offer of 5 is below the true price of 7 and
    // gets a conflict, while the offer of 8 below is accepted and still takes only 7 gems.
    EXPECT_EQ(
        Try(player, "/v1/challenge/skipCooldown", R"({"sport": "BMX", "sportLevel": 20, "expectedGemCost": 5})").status,
        409);
    const Json skip =
        Ask(player, "/v1/challenge/skipCooldown", R"({"sport": "BMX", "sportLevel": 20, "expectedGemCost": 8})");
    EXPECT_EQ(skip["inventory"]["gems"], Json(gems - 7));
    // The trial has to be ridden again after the skip, and this time the score counts.
    EXPECT_FALSE(RideHome(player, "BMX", 99999)["claimableChallenge"].IsNull());

    const auto skateWait = [&] {
        return Where(Ask(player, "/v1/challenge/list")["challengesBySport"], "sport", "SKATE")["nextAvailableAt"];
    };
    EXPECT_FALSE(skateWait().IsNull());
    // 90 and 390 seconds make exactly the eight minutes, so the wait must be over at its last
    // instant and not a moment after it.
    Wait(390s);
    EXPECT_TRUE(skateWait().IsNull());
}

TEST_F(BackendRules, MissionsCountARunOnceAndAreReplacedAfterAWait) {
    const Player player = LogIn();
    // One run reports the same feature twice, with 5 each time. Only one of the two entries may
    // count, so the first ride gives 5 and not 10.
    constexpr char TWICE[] = R"([{"category": "feature", "action": "quickTricks", "amount": 5},
                                 {"category": "feature", "action": "quickTricks", "amount": 5}])";
    const auto ride = [&] {
        return Where(MissionsOf(RideHome(player, "BMX", 0, TWICE)["missions"], "single")["missions"], "missionId",
                     "mission_bmx_quick_tricks");
    };
    EXPECT_EQ(ride(),
              Json::Parse(R"({"missionId": "mission_bmx_quick_tricks", "currentAmount": 5, "claimable": false})"));
    // The second ride would bring the amount to 10, but it stops at 8, where the mission becomes
    // claimable.
    EXPECT_EQ(ride(),
              Json::Parse(R"({"missionId": "mission_bmx_quick_tricks", "currentAmount": 8, "claimable": true})"));

    EXPECT_EQ(Ask(player, "/v1/mission/claim", R"({"missionId": "mission_bmx_quick_tricks"})")["nextRegenTime"],
              Json("2030-01-01T12:10:00Z"));
    // One millisecond before the ten minutes are over, the claimed mission has left its place
    // empty and two remain. The next millisecond fills it.
    Wait(10min - 1ms);
    EXPECT_EQ(MissionsOf(Ask(player, "/v1/mission/list"), "single")["missions"].AsArray().size(), 2u);
    Wait(1ms);
    const Json board = MissionsOf(Ask(player, "/v1/mission/list"), "single");
    EXPECT_EQ(board["missions"].AsArray().at(2)["missionId"], Json("mission_bmx_manual"));
    // With the board full again no further replacement is due, so the time is null.
    EXPECT_TRUE(board["nextRegenTime"].IsNull());
}

TEST_F(BackendRules, ABailCompletesNoRunButWhatItDidStillCounts) {
    const Player player = LogIn();
    // The same report is sent with both rides, so only the outcome, "bailed" or not, can explain
    // the different counts.
    constexpr char REPORT[] = R"([{"category": "complete", "action": "runs", "amount": 1},
                                  {"category": "feature", "action": "quickTricks", "amount": 2}])";
    const auto amountOf = [](const Json& answer, const char* id) {
        return Where(MissionsOf(answer["missions"], "single")["missions"], "missionId", id)["currentAmount"];
    };
    const Json bailed = RideHome(player, "BMX", 400, REPORT, "bailed");
    EXPECT_EQ(amountOf(bailed, "mission_bmx_runs"), Json(0));
    EXPECT_EQ(amountOf(bailed, "mission_bmx_quick_tricks"), Json(2));
    const Json finished = RideHome(player, "BMX", 400, REPORT);
    EXPECT_EQ(amountOf(finished, "mission_bmx_runs"), Json(1));
    // The 2 from the bailed run and the 2 from the finished one add up, while the count of runs
    // starts only with the second ride.
    EXPECT_EQ(amountOf(finished, "mission_bmx_quick_tricks"), Json(4));
}

TEST_F(BackendRules, TwoPlayersShareAJamWithRecordedRivalsUntilItEnds) {
    const Player anna = PlayerAt(12), ben = LogIn();
    const Json annasTag = anna.login["account"]["tag"];
    const Json jam = JoinJam(anna);
    const std::string request = Fill(R"({"jamMatchId": $})", jam["matchId"]);
    // A rival hosts it, on its board from the start with the ride that they recorded on its track.
    const Json host = Where(jam["leaderboard"], "publicPlayerId", jam["ownerTag"]);
    EXPECT_EQ(Download(host["ghost"]),
              fmt::format("{} on {}", host["score"].AsInteger(), jam["track"]["trackId"].AsString()));

    // Ben is sent to the running jam that Anna is in, and his board shows her as well as the rival
    // who hosts.
    const Json bensView = JoinJam(ben);
    EXPECT_EQ(bensView["matchId"], jam["matchId"]);
    EXPECT_NO_THROW(Where(bensView["leaderboard"], "publicPlayerId", jam["ownerTag"]));
    EXPECT_NO_THROW(Where(bensView["leaderboard"], "publicPlayerId", annasTag));

    RideJam(anna, jam, 6000, "best");
    // A lower score after a better one must replace neither the score nor the ghost. The ghosts
    // carry different texts so that a mix-up of the two would show.
    RideJam(anna, jam, 5500, "worse");
    RideJam(ben, jam, 7000);
    const Json seen =
        Where(Ask(ben, "/v1/match/jam/getLeaderboard", request)["leaderboard"], "publicPlayerId", annasTag);
    EXPECT_EQ(seen["score"], Json(6000));
    EXPECT_EQ(Download(seen["ghost"]), "best");

    // The jam is over when this ride arrives. Its 9000 would beat Ben's 7000, so his higher gain
    // below shows that it no longer counts.
    Wait(10min);
    RideJam(anna, jam, 9000);
    EXPECT_EQ(Ask(anna, "/v1/match/jam/claimRewards", request)["resultingRp"], Json(120));
    EXPECT_EQ(Ask(ben, "/v1/match/jam/claimRewards", request)["resultingRp"], Json(150));
    EXPECT_TRUE(Ask(anna, "/v1/match/jam/list")["jams"].AsArray().empty());

    const Json missions = MissionsOf(Ask(anna, "/v1/mission/list"), "multi")["missions"];
    EXPECT_EQ(Where(missions, "missionId", "mission_bmx_post_score")["claimable"], Json(true));
    // Anna rode several times in this jam, yet it counts as one for the mission.
    EXPECT_EQ(Where(missions, "missionId", "mission_bmx_jams")["currentAmount"], Json(1));
}

TEST_F(BackendRules, ANewNameReachesTheBoardsOfTheJamsThatThePlayerIsIn) {
    const Player anna = PlayerAt(12), ben = LogIn();
    // The tag stays the same when the name changes, so it is the key by which the test finds a
    // rider's entry.
    const Json annasTag = anna.login["account"]["tag"], bensName = ben.login["account"]["name"];
    const Json jam = JoinJam(anna);
    const std::string request = Fill(R"({"jamMatchId": $})", jam["matchId"]);
    JoinJam(ben);
    RideJam(anna, jam, 6000);

    // The plus sign in the query stands for a space, so the stored name is "Anna Banana".
    Ask(anna, "/v1/player/setName?name=Anna+Banana");
    const auto nameOn = [&](const Json& board, const Json& tag) { return Where(board, "publicPlayerId", tag)["name"]; };
    // The new name is looked for through three requests, by the player who changed it and by
    // another one in the same jam, because each of them returns a board of its own.
    EXPECT_EQ(nameOn(Ask(ben, "/v1/match/jam/getLeaderboard", request)["leaderboard"], annasTag), Json("Anna Banana"));
    EXPECT_EQ(nameOn(Ask(anna, "/v1/match/jam/list")["jams"].AsArray().at(0)["leaderboard"], annasTag),
              Json("Anna Banana"));
    EXPECT_EQ(nameOn(Ask(anna, "/v1/match/jam/getLeaderboards")["leaderboards"].AsArray().at(0)["leaderboard"],
                     ben.login["account"]["tag"]),
              bensName)
        << "the others keep theirs";
}

TEST_F(BackendRules, RivalsBringTheirOwnRidesAndComeToAHostedJamOnlyAfterItsStart) {
    const Player player = PlayerAt(12);
    const engine::TimeSpan length = std::chrono::minutes(data.rules.jams.minutes);
    std::map<std::pair<std::string, std::string>, std::set<int>> scoresOf;  // by track and name
    std::set<size_t> sizes;
    for (int jam = 0; jam < 8; ++jam) {
        // Each join uses up tickets. Filling them up in every round keeps the eight joins from
        // failing for lack of them.
        Edit(player, [](Account& account) { account.inventory.energy.amount = 5; });
        const Json joined = JoinJam(player);
        // Rivals arrive during the first half, so the board is read just after it.
        Wait(length / 2 + 1s);
        const Json board =
            Ask(player, "/v1/match/jam/getLeaderboard", Fill(R"({"jamMatchId": $})", joined["matchId"]))["leaderboard"];
        std::set<std::string> names;
        for (const Json& entry : board.AsArray()) {
            const std::string name = entry["name"].AsString();
            EXPECT_TRUE(names.insert(name).second) << name << " rides twice in one jam";
            // The player's own entry is left out, as it is not a recorded ride. Each set gathers
            // the scores that one rival showed on one track and may hold only a single value in
            // the end.
            if (entry["publicPlayerId"] != player.login["account"]["tag"])
                scoresOf[{joined["track"]["trackId"].AsString(), name}].insert(int(entry["score"].AsInteger()));
        }
        EXPECT_GE(board.AsArray().size(), 3u) << "the player and at least two rivals";
        sizes.insert(board.AsArray().size());
        // With the half already waited this passes the end of the jam, so the next join finds it
        // finished.
        Wait(length);
    }
    // A rival rides a track as they recorded it, in every jam; the rooms fill to different sizes.
    for (const auto& [who, scores] : scoresOf) EXPECT_EQ(scores.size(), 1u) << who.second << " on " << who.first;
    EXPECT_GT(sizes.size(), 1u);

    // The host of a new jam has it to themselves at first. Its first rival comes while the host could ride one run,
    // so that the board that the run's end brings has someone on it; the others come in its first half.
    Edit(player, [](Account& account) { account.inventory.premiumTickets = 5; });
    const Json hosted =
        Ask(player, "/v1/match/jam/host", R"({"sport": "BMX", "expectedGemCost": 0, "displayPlacement": 0})");
    // One entry with a score of zero: the host is alone on the board.
    EXPECT_EQ(Scores(hosted["leaderboard"]), std::vector{0});
    EXPECT_EQ(hosted["ownerTag"], player.login["account"]["tag"]);
    const std::string request = Fill(R"({"jamMatchId": $})", hosted["matchId"]);
    const auto boardSize = [&] {
        return Ask(player, "/v1/match/jam/getLeaderboard", request)["leaderboard"].AsArray().size();
    };
    // For a jam of ten minutes this is 9 seconds after the start, one second before the first
    // rival may be there.
    Wait(length / 60 - 1s);
    EXPECT_EQ(boardSize(), 1u);
    // For the same ten minutes this waits another 12 seconds, 21 in total and one second past a
    // thirtieth of the length. By then exactly one rival must have come.
    Wait(length / 30 - length / 60 + 2s);
    EXPECT_EQ(boardSize(), 2u) << "one rival by the end of the host's first run, the others later";
    Wait(length / 2);
    EXPECT_GE(boardSize(), 3u);
}

TEST_F(BackendRules, AJamWithoutRidesHasNoRivalsAndPaysLastPlaceWithoutAScore) {
    const Player player = PlayerAt(12);
    // The points are kept in two places, the career and the progression's resources, and the test
    // sets both so that they agree.
    Edit(player, [](Account& account) { account.careers[Sport::SKATE].rankPoints = account.xp["skateRp"] = 1260; });
    const Json jam = JoinJam(player, "SKATE");
    EXPECT_EQ(Scores(jam["leaderboard"]), std::vector{0});

    Wait(10min);
    const Json claim = Ask(player, "/v1/match/jam/claimRewards", Fill(R"({"jamMatchId": $})", jam["matchId"]));
    // The player is alone on the board and still gets the result of the last place: 1260 less 20.
    EXPECT_EQ(claim["resultingRp"], Json(1240));
    EXPECT_EQ(claim["resultingLeague"], Json("SILVER"));
    EXPECT_EQ(claim["resources"]["progression"]["reachedMilestones"]["seasonSkateLeague"], Json(9))
        << "rewards stay reached";
}

TEST_F(BackendRules, AJamJoinedAndNeverRiddenBringsNoPlacesReward) {
    // In the first league the last place still gains: a player who posted no score gains nothing at all, though
    // they stand on the board with the rivals who rode.
    const Player player = PlayerAt(12);
    // Read before the join, so the comparison at the end covers both the join and the claim.
    const int tickets = AccountOf(player).inventory.premiumTickets;
    const Json jam = JoinJam(player);
    const std::string request = Fill(R"({"jamMatchId": $})", jam["matchId"]);
    Wait(10min);
    const Json results = Ask(player, "/v1/match/jam/results", request);
    EXPECT_GT(results["leaderboard"].AsArray().size(), 1u) << "rivals rode";
    // The results are asked for before the claim, and both answers must name the same change of
    // zero.
    EXPECT_EQ(results["rpChange"], Json(0));
    EXPECT_EQ(results["rewardGacha"], Json(""));
    const Json claim = Ask(player, "/v1/match/jam/claimRewards", request);
    EXPECT_EQ(claim["rpChange"], Json(0));
    EXPECT_EQ(claim["resultingRp"], Json(0));
    EXPECT_EQ(AccountOf(player).inventory.premiumTickets, tickets);
    EXPECT_TRUE(Ask(player, "/v1/match/jam/list")["jams"].AsArray().empty()) << "claimed all the same";
}

TEST_F(BackendRules, AClaimCompletesAJamForTheMissionsOnlyWhenThePlayerPostedAScoreInIt) {
    const Player player = PlayerAt(12);
    const Json ridden = JoinJam(player);
    RideJam(player, ridden, 400);
    const Json entered = JoinJam(player);
    // The jam is started but no score is sent, so the player has entered it without a result.
    Ask(player, "/v1/match/jam/start", Fill(R"({"jamMatchId": $})", entered["matchId"]));
    Wait(10min);
    const auto claim = [&](const Json& jam) {
        Ask(player, "/v1/match/jam/claimRewards", Fill(R"({"jamMatchId": $})", jam["matchId"]));
        return Where(MissionsOf(Ask(player, "/v1/mission/list"), "multi")["missions"], "missionId",
                     "mission_bmx_jams")["currentAmount"];
    };
    // The jam without a score has to be claimed first. In the other order the count would be 1
    // already and the check could not tell which claim raised it.
    EXPECT_EQ(claim(entered), Json(0)) << "entered, never ridden";
    EXPECT_EQ(claim(ridden), Json(1));
}

TEST_F(BackendRules, JoiningCostsMoreWithEachRunningJamAndTicketsComeBack) {
    const Player player = PlayerAt(12);
    const int gems = AccountOf(player).inventory.gems;
    // Takes the price in tickets and the price in gems for the ones that are missing, and returns
    // the inventory after the join.
    const auto join = [&](int tickets, int gemCost) {
        return Ask(player, "/v1/match/jam/join",
                   Fill(R"({"sport": "BMX", "expectedTicketCost": $, "buyMissingTickets": true, "expectedGemCost": $})",
                        tickets, gemCost))["resources"]["inventory"];
    };
    // The price is one ticket more for each running jam. From 5 tickets the first join leaves 4
    // and the second, at 2, leaves 2. The third costs 3, so one is missing and is bought for 10
    // gems.
    EXPECT_EQ(join(1, 0)["energy"]["amount"], Json(4));
    EXPECT_EQ(join(2, 0)["energy"]["amount"], Json(2));
    EXPECT_EQ(join(3, 10)["gems"], Json(gems - 10));

    Wait(40min);
    // The third join used up the last tickets. Two are back after 40 minutes, and the time of the
    // last one is 12:30, not the time of the login, so the ten minutes since then still count
    // towards the next.
    EXPECT_EQ(LogIn(player.loginId).login["inventory"]["energy"],
              Json::Parse(R"({"amount": 2, "lastRegenAt": "2030-01-01T12:30:00Z"})"));
    Wait(24h * 8);
    const Json later = LogIn(player.loginId).login;
    // After eight days the tickets stop at 5, and the unclaimed jams are no longer listed.
    EXPECT_EQ(later["inventory"]["energy"]["amount"], Json(5));
    EXPECT_TRUE(later["jams"].AsArray().empty());
}

TEST_F(BackendRules, AJamAddsToThePriceUntilTheGameOffersItsClaim) {
    // The game offers a jam's claim a few seconds after its end, and until then shows it as one of the player's jams
    // in progress, which make the next seat dearer. Each player here has one jam and takes a second seat at a time
    // after its end, for the price that their game shows then.
    struct Seat {
        engine::TimeSpan afterEnd;
        int shown;
        int ticketsLeft;
        const char* why;
    };
    // Each player has 4 tickets left after the first jam. In the last row the game shows a price
    // of 2, but only 1 is taken, so 3 are left. The rows must be in order of time because the
    // clock only moves forward.
    const std::vector<Seat> seats{
        {2s, 2, 2, "the first jam waits for its results"},
        {4s, 1, 3, "a game whose clock is a little ahead offers the claim already"},
        {5s, 2, 3, "the claim is open, but a game whose clock is behind still counts the jam"},
    };
    std::vector<Player> players;
    for (size_t i = 0; i < seats.size(); ++i) players.push_back(PlayerAt(12));
    int requests = 0;
    const auto join = [&](const Player& player, int price) {
        // Each join has a request id of its own. The second join of the player in the middle row
        // has the same body as their first, and the id marks it as a new purchase.
        return Ask(player, "/v1/match/jam/join",
                   Fill(R"({"sport": "BMX", "expectedTicketCost": $, "displayPlacement": 1})", price),
                   {{"REQUEST_ID", std::to_string(++requests)}})["resources"]["inventory"]["energy"]["amount"];
    };
    // An assertion stops the test here, since the numbers of tickets below mean nothing unless
    // each player starts from 4.
    for (const Player& player : players) ASSERT_EQ(join(player, 1), Json(4));

    Wait(std::chrono::minutes(data.rules.jams.minutes));
    engine::TimeSpan afterEnd{};
    for (size_t i = 0; i < seats.size(); ++i) {
        // The offsets count from the end of the jam, but Wait adds to the present time. The
        // exchange hands back the previous offset and stores the new one, so the waits are 2, 2
        // and 1 seconds.
        Wait(seats[i].afterEnd - std::exchange(afterEnd, seats[i].afterEnd));
        EXPECT_EQ(join(players[i], seats[i].shown), Json(seats[i].ticketsLeft)) << seats[i].why;
    }
}

TEST_F(BackendRules, AJamBoughtAgainAtTheSamePriceIsANewJam) {
    const Player player = PlayerAt(12);
    Edit(player, [](Account& account) {
        account.inventory.gems = 200;
        // With no tickets of either kind the whole price has to be paid in gems.
        account.inventory.energy.amount = account.inventory.premiumTickets = 0;
    });
    constexpr char HOST[] = R"({"sport": "BMX", "buyMissingTickets": true, "expectedGemCost": 45})";
    const Json first = Ask(player, "/v1/match/jam/host", HOST, {{"REQUEST_ID", "1"}});
    // A repeated request id brings back the first answer in full and buys nothing. The same body
    // under a new id is a second purchase.
    EXPECT_EQ(Ask(player, "/v1/match/jam/host", HOST, {{"REQUEST_ID", "1"}}), first);
    const Json second = Ask(player, "/v1/match/jam/host", HOST, {{"REQUEST_ID", "2"}});
    EXPECT_NE(second["matchId"], first["matchId"]);
    // Three requests were sent but only two were paid: 200 less 90 leaves 110.
    EXPECT_EQ(AccountOf(player).inventory.gems, 200 - 2 * 45);
    EXPECT_EQ(AccountOf(player).jamIds.size(), 2u);
}

TEST_F(BackendRules, TheBonusGameRepeatsAndOneClaimTakesAllThatIsReached) {
    const Player player = LogIn();
    Edit(player, [](Account& account) { account.xp["bonusXp"] = 450; });
    const Json resources = Ask(player, "/v1/bonus/claim", R"({"highestMilestone": 3})")["resources"];
    // Milestones count from 0, so a claim up to 3 takes four of them at once.
    EXPECT_EQ(resources["addedResourceGroups"].AsArray().size(), 4u);
    EXPECT_EQ(resources["progression"]["reachedMilestones"]["bonusGame"], Json(3));
    // Of the 450 points one lap of 300 is taken off, and the game sees the remaining 150.
    EXPECT_EQ(resources["progression"]["resources"]["bonusXp"], Json(150)) << "the game measures within one lap";
    EXPECT_TRUE(resources["progression"]["claimableMilestones"]["bonusGame"].AsArray().empty());
}

TEST_F(BackendRules, ThePassAndTheSeasonsTrackLastUntilTheNextSeason) {
    const Player player = LogIn();
    // One assignment sets both: the gems pay for the pass, and the season's points reach the first
    // two milestones of each branch.
    Edit(player, [](Account& account) { account.inventory.gems = account.xp["seasonXp"] = 250; });
    const Json pass = Ask(player, "/v1/shop/purchase", R"({"offerId": "seasonPass", "placementId": "placement_pass"})");
    EXPECT_EQ(pass["owned"], Json(true));
    EXPECT_EQ(pass["resources"]["progression"]["branchUnlocks"], Json::Parse(R"(["seasonTrack.paid"])"));
    // Unlike the bonus game, a claim here takes one milestone only. Claiming paid 1 leaves paid 0
    // and both free ones open.
    EXPECT_EQ(
        Ask(player, "/v1/season/claim",
            R"({"branch": "paid", "milestone": 1})")["resources"]["progression"]["claimableMilestones"]["seasonTrack"],
        Json::Parse(
            R"([{"branchId": "free", "milestone": 0}, {"branchId": "free", "milestone": 1}, {"branchId": "paid", "milestone": 0}])"));

    // A season lasts 28 days, so the clock now stands exactly on the start of the second, and a
    // claim from the first is refused.
    Wait(24h * 28);
    EXPECT_EQ(Try(player, "/v1/season/claim", R"({"branch": "free", "milestone": 0})").text, "SEASON_CHANGED");
    const Json login = LogIn(player.loginId).login;
    EXPECT_EQ(login["season"],
              Json::Parse(R"({"number": 2, "startedAt": "2030-01-29T12:00:00Z", "endsAt": "2030-02-26T12:00:00Z"})"));
    // Milestones start at 0, so -1 means that none has been reached. The paid branch has to be
    // bought again.
    EXPECT_EQ(login["progression"]["reachedMilestones"]["seasonTrack"], Json(-1));
    EXPECT_TRUE(login["progression"]["branchUnlocks"].AsArray().empty());
}

TEST_F(BackendRules, ADailyOfferSellsOutUntilTheShopIsRenewed) {
    const Player player = LogIn();
    constexpr char GIFT[] = R"({"offerId": "offer_free_gift", "placementId": "placement_daily"})";
    EXPECT_EQ(Ask(player, "/v1/shop/purchase", GIFT, {{"REQUEST_ID", "1"}})["purchaseLimit"],
              Json::Parse(R"({"purchasesLeft": 0, "purchaseLimit": 1})"));
    // A new request id makes this a second purchase and not a repeat of the first, so the limit of
    // one applies.
    EXPECT_EQ(Try(player, "/v1/shop/purchase", GIFT, {{"REQUEST_ID", "2"}}).status, 409);
    Wait(24h);
    // The day has passed and the next renewal is a full day ahead, which opens the offer for
    // another purchase.
    EXPECT_EQ(Ask(player, "/v1/shop")["shop"]["nextRefreshAt"], Json("2030-01-03T12:00:00Z"));
    EXPECT_EQ(Try(player, "/v1/shop/purchase", GIFT, {{"REQUEST_ID", "3"}}).status, 200);
}

TEST_F(BackendRules, WhatAnOfferGivesComesAsAGroupThatTheCatalogueDescribes) {
    const Player player = LogIn();
    const Json gems =
        Ask(player, "/v1/shop/purchase", R"({"offerId": "offer_free_gems", "placementId": "placement_gems"})",
            {{"REQUEST_ID", "1"}})["resources"]["addedResourceGroups"];
    ASSERT_EQ(gems.AsArray().size(), 1u);
    // The group carries the id of the offer, and the game looks up that id among the gachas of the
    // login to show what was given.
    EXPECT_EQ(gems.AsArray().front()["groupId"], Json("offer_free_gems"));
    const Json gachas = LogIn(player.loginId).login["gameData"]["gachas"];
    EXPECT_EQ(Where(gachas, "id", "offer_free_gems")["items"].AsArray().size(), 1u);
    // A box keeps its own group, and a bought branch is no gacha.
    EXPECT_EQ(Where(gachas, "id", "box_mystery")["id"], Json("box_mystery"));
    EXPECT_FALSE(
        std::ranges::any_of(gachas.AsArray(), [](const Json& gacha) { return gacha["id"] == Json("seasonPass"); }));
}

TEST_F(BackendRules, AFirstLoginHasWhatTheGameTakesForGranted) {
    const Json login = LogIn().login;
    const Json& gameData = login["gameData"];
    EXPECT_EQ(login["inventory"]["trackTokens"], Json::Parse(R"({"dark": 0, "fresh": 0, "wild": 0})"));
    EXPECT_EQ(login["progression"]["resources"]["playerXp"], Json(0));
    EXPECT_EQ(gameData["configs"]["leagueConfigs"].AsArray().size(), 18u);
    EXPECT_EQ(gameData["configs"]["trickUpgradeConfig"]["epicCardsPerLevel"].AsArray().size(), 29u);
    EXPECT_EQ(gameData["mentors"].AsArray().size(), 12u);
    for (const char* id : {"seasonBmxLeague", "seasonSkateLeague", "seasonFreerunLeague"}) {
        const Json branch = Where(Where(gameData["configs"]["progressionConfigs"], "progressionId", id)["branches"],
                                  "branchId", "rewards");
        EXPECT_EQ(branch["$type"], Json("GachaBranchResponseData"));
        EXPECT_EQ(branch["rewards"].AsArray().size(), 30u);
    }
    for (const char* location :
         {"shop", "mainMenu.BMX", "mainMenu.SKATE", "mainMenu.FREERUN", "seasonPath_purchase", "joinJam", "hostJam",
          "upgradeTrick", "outOfResources_gems", "outOfTricksBmx", "outOfTricksSkate", "outOfTricksFreerun",
          "refreshChallengesBmx", "refreshChallengesSkate", "refreshChallengesFreerun", "refreshMissions"}) {
        // The lookup throws when nothing matches, so the absence of an exception is the whole
        // check.
        EXPECT_NO_THROW(Where(login["shop"]["placements"], "location", location));
    }
    for (const char* asset : {"skin_Caucasian", "face_Caucasian", "hair_Short", "hair_color_Brown",
                              "shirt_t_YellowPrint", "pants_short_Yellow", "shoes_sneakers_Red", "headgear_none",
                              "glasses_none", "sport_equipment_none", "skateboard_default", "bike_default"}) {
        EXPECT_NO_THROW(Where(gameData["cosmetics"], "asset", asset));
    }
    // A new rider wears, owned, a starting look of each sport's own.
    const Json& appearance = login["account"]["appearance"];
    EXPECT_EQ(appearance["bodyTypeBySport"], Json::Parse(R"({"BMX": "MALE", "SKATE": "FEMALE", "FREERUN": "FEMALE"})"));
    // The part of the look that the three sports share. Each expected look is made of it and the
    // slots of the sport.
    const Json body = Json::Parse(R"({"skinColor": "skin_Caucasian", "face": "face_Caucasian", "hair": "hair_Short",
        "hairColor": "hair_color_Brown", "glasses": "glasses_none"})");
    const std::map<std::string, Json> looks{
        {"BMX", Json::Parse(R"({"shirt": "shirt_t_YellowPrint", "pants": "pants_short_Yellow",
            "shoes": "shoes_sneakers_Red", "headgear": "headgear_helmet_White", "sportEquipment": "bike_default"})")},
        {"SKATE", Json::Parse(R"({"shirt": "shirt_t_Teal", "pants": "pants_long_Denim",
            "shoes": "shoes_sneakers_White", "headgear": "headgear_none", "sportEquipment": "skateboard_default"})")},
        {"FREERUN", Json::Parse(R"({"shirt": "shirt_t_Pink", "pants": "pants_short_Black",
            "shoes": "shoes_sneakers_White", "headgear": "headgear_none", "sportEquipment": "sport_equipment_none"})")},
    };
    std::set<std::string> shirts;
    for (const auto& [sport, look] : looks) {
        Json expected = body;
        for (const auto& [slot, asset] : look.AsObject()) expected.Set(slot, asset);
        // The appearance stores ids by slot, while the expected look names assets. Each id is
        // resolved through the catalogue, and comparing the whole objects also catches a slot that
        // is missing or one too many.
        Json worn(Json::Members{});
        for (const auto& [slot, id] : appearance["cosmeticsBySportAndSlot"][sport].AsObject()) {
            worn.Set(slot, Where(gameData["cosmetics"], "id", id)["asset"]);
            EXPECT_TRUE(Backend::Holds(login["inventory"]["cosmetics"].AsArray(), id)) << id.ToString();
        }
        EXPECT_EQ(worn, expected) << sport;
        shirts.insert(worn["shirt"].AsString());
    }
    EXPECT_EQ(shirts.size(), 3u) << "no two sports start in the same shirt";
    EXPECT_EQ(Where(gameData["trackPieces"], "id", "bmx_jetty_line")["spots"].AsArray().size(), 2u)
        << "without the block's start";
    EXPECT_EQ(login["homeTrack"]["levelInfos"].AsArray().size(), 16u);
}

}  // namespace
}  // namespace Testing

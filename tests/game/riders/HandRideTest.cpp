// Rides the lanes as a new player does by hand, holding the button for speed and letting go to jump, with no lean at
// all, and checks that a bail is put down to what the rider did, and that a runner's let-go before a wall vaults it.

#include "engine/files/Files.h"
#include "engine/serialization/Json.h"
#include "foundation/text/Strings.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/WheeledStep.h"
#include "game/riders/freerun/FreerunState.h"
#include "game/riders/physics/Casts.h"
#include "game/riders/support/GameplayRide.h"
#include "game/runs/scoring/TrickCombo.h"
#include "game/runs/states/RunResultStates.h"

namespace Scrimlands::Testing {
namespace {

class HandRideTest : public GameplayRideTest {
protected:
    /// Holds the button for speed and lets go once a wall stands less than two steps ahead at knee height, as the
    /// first lobby tells a runner to do, and nowhere else.
    std::function<PilotControls(int)> LetGoBeforeLowWalls() {
        return [this, lettingGo = 0](int) mutable {
            lettingGo = LowWallAhead() && lettingGo == 0 ? 10 : std::max(lettingGo - 1, 0);
            return PilotControls{.action = lettingGo == 0};
        };
    }
};

/// Holds the button for `hold` steps, lets go for `rest`, over and over, and never leans.
std::function<PilotControls(int)> HoldAndLetGo(int hold, int rest) {
    return [=](int step) { return PilotControls{.action = step % (hold + rest) < hold}; };
}

TEST_F(HandRideTest, AnUprightRiderThatTouchesDownMidTrickBailsForThatAndNotForAFlipOrARail) {
    // Every let-go starts a quick trick; one let go over a dune's crest, or into the next rise, is still showing when
    // the wheels touch down.
    hands = HoldAndLetGo(40, 8);
    float tilt = 0;
    const RideOutcome outcome = Ride("bmx", BlocksOf("bmx").WholeLane(), false, [&](int) {
        const float3 up = PlayerExtensions::GetRotation(Rider()) * float3(0, 1, 0);
        if (!run->Failed()) tilt = glm::degrees(std::atan2(-up.x, up.y));
    });
    std::cout << "[ ride ] bmx by hand: " << outcome.Describe() << ", tilt at the bail " << tilt << "\n";
    ASSERT_TRUE(outcome.failed) << outcome.Describe();
    EXPECT_LT(std::abs(tilt), 20) << "the rider was upright";
    EXPECT_EQ(run->FailCause(), BailCause::MID_TRICK);
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    for (const std::string& key : RunFailureState::BailMessages(run->FailCause())) {
        const engine::Json* found = texts.Find(key);
        const std::string text = found ? found->AsString() : "";
        EXPECT_FALSE(text.empty()) << key;
        for (const char* word : {"flip", "rail", "wall", "lean", " head"}) {
            EXPECT_EQ(text.find(word), std::string::npos) << key << ": " << text;
        }
    }
}

class HomeTrackHopTest : public GameplayRideTest, public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(HomeTrackHopTest, PlainHopsWithNoLeanLandOnTheHomeTracksPieces) {
    // A new player's first runs: hold for speed, let go to hop, never lean. A hop over a roller touches down soon
    // after the let-go, and the quick trick it starts must be done by then.
    const auto& [sport, hold] = GetParam();
    hands = HoldAndLetGo(hold, 10);
    int airborne = 0, landings = 0;
    bool wasInAir = false;
    const RideOutcome outcome = Ride(sport, HomeTrackLane(sport), false, [&](int) {
        airborne += run->IsOnAir();
        landings += wasInAir && !run->IsOnAir();
        wasInAir = run->IsOnAir();
    });
    std::cout << "[ ride ] " << sport << " hold " << hold << ": " << outcome.Describe() << ", " << landings
              << " landings after " << airborne / 60.0f << " s in the air\n";
    EXPECT_FALSE(outcome.failed) << outcome.Describe() << ", cause " << int(run->FailCause());
    // The hops' time in the air, all of it, counts toward the missions of seconds in the air.
    EXPECT_GT(run->RunMissionData().totalAirTime, 1);
    EXPECT_NEAR(run->RunMissionData().totalAirTime, airborne / 60.0f, 0.5f + airborne / 600.0f);
}

TEST_P(HomeTrackHopTest, ATrickThatPlaysOutOnTheGroundIsBankedThere) {
    // A let-go just as the wheels touch down makes a hop too small to count as a landing, and its trick plays out on
    // the ground: nothing is left to bank the combo, and its points must not wait on the ground for the next flight.
    const auto& [sport, hold] = GetParam();
    hands = HoldAndLetGo(hold, 10);
    int waiting = 0, longest = 0, bankedInTheAir = 0;
    float longestAt = 0;
    const RideOutcome outcome = Ride(sport, HomeTrackLane(sport), false, [&](int step) {
        if (step == 0) {
            listeners.push_back(
                run->OnComboCompleted.Subscribe([&](const TrickCombo&) { bankedInTheAir += run->IsOnAir(); }));
        }
        const TrickCombo* combo = run->CurrentCombo();
        const bool down = !run->IsOnAir() && entities.Get<PlayerSystemState>(Rider().PlayerEntity()).airTime <= 1;
        waiting = combo && !combo->CurrentTrick() && down ? waiting + 1 : 0;
        if (waiting > longest) longest = waiting, longestAt = PlayerExtensions::GetPosition(Rider()).x;
    });
    EXPECT_FALSE(outcome.failed) << outcome.Describe();
    EXPECT_EQ(longest, 0) << "a combo of played-out tricks waited " << longest << " steps on the ground at x "
                          << longestAt << "; " << outcome.Describe();
    EXPECT_EQ(bankedInTheAir, 0) << "combos are banked on the ground, not in a hop";
}

INSTANTIATE_TEST_SUITE_P(, HomeTrackHopTest,
                         testing::Combine(testing::Values("bmx", "skate"), testing::Range(20, 181, 20)));

class WonPiecesHopTest : public GameplayRideTest, public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(WonPiecesHopTest, APlainHopBeforeAKickersLipOrAfterItsSpotsTrickIsNeverBailedByAQuickTrick) {
    // A lane of pieces won by the third rank, all kickers and spots, ridden by plain hops with no lean. A let-go in a
    // spot's box takes the spot's trick first; the hops after it, or one before the lip that lands on the face, start
    // a quick trick, which lasts as long as it does on open ground: stretched over the kicker's whole flight, it
    // outlasted the hop and the rider bailed "mid-trick".
    const auto& [sport, hold] = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    std::vector<std::string> lane{blocks.start};
    const std::vector<std::string> won =
        sport == "bmx" ? std::vector<std::string>{"bmx_breaker_ramp", "bmx_jetty_line", "bmx_twin_dunes",
                                                  "bmx_surf_shack", "bmx_marina_run"}
                       : std::vector<std::string>{"skate_big_bank", "skate_bus_stop", "skate_funbox",
                                                  "skate_loading_dock", "skate_school_yard"};
    lane.insert(lane.end(), won.begin(), won.end());
    lane.push_back(blocks.end);
    hands = HoldAndLetGo(hold, 10);
    bool quickAtBail = false;
    float longestQuick = 0, ownLength = 0;
    const RideOutcome outcome = Ride(sport, lane, false, [&](int) {
        if (run->Failed()) return;
        const TrickCombo* combo = run->CurrentCombo();
        const TrickExecution* trick = combo ? combo->CurrentTrick() : nullptr;
        quickAtBail = trick && trick->trick->type == TrickType::quickTrick;
        const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
        if (quickAtBail && s.trickPhase != TrickPhase::COMPLETED) {
            longestQuick = std::max(longestQuick, s.trickDuration.trick);
            ownLength = trick->trick->length;
        }
    });
    std::cout << "[ ride ] " << sport << " won pieces, hold " << hold << ": " << outcome.Describe() << "\n";
    EXPECT_FALSE(outcome.failed && quickAtBail) << outcome.Describe() << ", cause " << int(run->FailCause());
    EXPECT_LE(longestQuick, ownLength) << "a quick trick stretched over a spot's flight";
}

INSTANTIATE_TEST_SUITE_P(, WonPiecesHopTest,
                         testing::Combine(testing::Values("bmx", "skate"), testing::Range(30, 151, 40)));

struct LeanTap {
    std::string sport;
    float lean;
    /// Steps after the let-go.
    int from;
};

class LeanTapTest : public GameplayRideTest, public testing::WithParamInterface<std::tuple<LeanTap, int>> {};

TEST_P(LeanTapTest, AShortLeanOnceTheRiderIsUpLandsAfterEveryTakeOffOfTheHomeTrack) {
    // The first lobby page asks to ease off A and D in time to land level: a short lean once up lands. Forward, from
    // the step after the jump; back, only once the straight jump's kick has been taken back, five steps in: a back lean
    // held then keeps it.
    const auto& [tap, hold] = GetParam();
    constexpr int TAP = 5;
    hands = [hold, tap](int step) {
        if (step < hold) return PilotControls{.action = true};
        const int after = step - hold;
        return after >= tap.from && after < tap.from + TAP ? PilotControls{.tilt = tap.lean} : PilotControls{};
    };
    const RideOutcome outcome = Ride(tap.sport, HomeTrackLane(tap.sport));
    EXPECT_FALSE(outcome.failed) << outcome.Describe() << ", cause " << int(run->FailCause());
}

INSTANTIATE_TEST_SUITE_P(, LeanTapTest,
                         testing::Combine(testing::Values(LeanTap{"bmx", 1, 1}, LeanTap{"bmx", -1, 6},
                                                          LeanTap{"skate", 1, 1}, LeanTap{"skate", -1, 6}),
                                          testing::Range(40, 201, 40)));

TEST(BailMessages, EachCauseHasItsOwnMessagesAndAnUnknownOneDrawsAmongAll) {
    std::set<std::string> all;
    for (const BailCause cause :
         {BailCause::OBSTACLE, BailCause::RAIL_BACKWARDS, BailCause::ON_RAIL, BailCause::MID_TRICK,
          BailCause::TOO_FAR_BACK, BailCause::TOO_FAR_FORWARD, BailCause::UPSIDE_DOWN, BailCause::LEAN_HELD,
          BailCause::OVERTURNED, BailCause::LEAN_HELD_OFF_KICKER, BailCause::SHORT_OF_ROUND,
          BailCause::FLIP_OFF_FLAT}) {
        const std::vector<std::string> keys = RunFailureState::BailMessages(cause);
        EXPECT_FALSE(keys.empty());
        all.insert(keys.begin(), keys.end());
    }
    const std::vector<std::string> any = RunFailureState::BailMessages(BailCause::UNKNOWN);
    EXPECT_EQ(int(any.size()), RunFailureState::BAIL_MESSAGE_COUNT);
    EXPECT_EQ(all, std::set<std::string>(any.begin(), any.end())) << "every message fits some cause";
    const auto has = [](BailCause cause, const char* key) {
        return std::ranges::count(RunFailureState::BailMessages(cause), std::string(key)) == 1;
    };
    EXPECT_TRUE(has(BailCause::RAIL_BACKWARDS, "bailed_13"));
    EXPECT_FALSE(has(BailCause::MID_TRICK, "bailed_13"));
    // Nothing on a rail is a gap or a wall.
    EXPECT_TRUE(has(BailCause::OBSTACLE, "bailed_20"));
    for (const char* key : {"bailed_09", "bailed_10", "bailed_11", "bailed_20"})
        EXPECT_FALSE(has(BailCause::ON_RAIL, key));
    EXPECT_TRUE(has(BailCause::UPSIDE_DOWN, "bailed_08"));
    EXPECT_FALSE(has(BailCause::TOO_FAR_FORWARD, "bailed_08"));
    EXPECT_TRUE(has(BailCause::TOO_FAR_BACK, "bailed_16"));
    EXPECT_FALSE(has(BailCause::TOO_FAR_FORWARD, "bailed_16"));
    // A lean held into the ground is let go of sooner; jumping or flipping sooner would not have helped.
    EXPECT_TRUE(has(BailCause::LEAN_HELD, "bailed_05"));
    EXPECT_TRUE(has(BailCause::FLIP_OFF_FLAT, "bailed_05"));
    // Off a kicker it is never told to flip off one.
    EXPECT_FALSE(has(BailCause::LEAN_HELD_OFF_KICKER, "bailed_05"));
    EXPECT_FALSE(has(BailCause::LEAN_HELD, "bailed_06"));
    EXPECT_FALSE(has(BailCause::LEAN_HELD, "bailed_18"));
    EXPECT_FALSE(has(BailCause::LEAN_HELD, "bailed_29"));
    // Nor is it told that the flip was left half-done: its messages agree on easing off.
    EXPECT_FALSE(has(BailCause::LEAN_HELD, "bailed_08"));
    // A flip that came down short of round is never told to stop leaning sooner, nor one turned past round to flip
    // sooner.
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    const auto says = [&](BailCause cause, const char* words) {
        for (const std::string& key : RunFailureState::BailMessages(cause)) {
            if (texts.Find(key)->AsString().find(words) != std::string::npos) return key;
        }
        return std::string();
    };
    for (const char* words : {"leaning sooner", "too many", "Too much", "Ease off", "Let go of A and D"}) {
        EXPECT_EQ(says(BailCause::UPSIDE_DOWN, words), "") << words;
    }
    // The same messages serve a runner, whose flip comes down upside down and whose only obstacle is a pit's floor: a
    // wall stops a runner, and a tilt held till the landing turns the runner on into a second flip.
    EXPECT_EQ(says(BailCause::UPSIDE_DOWN, "till you land"), "");
    EXPECT_EQ(says(BailCause::OBSTACLE, "walls"), "");
    // A trick still running at touchdown was mostly let go of too late, already rising off the lip: telling that
    // rider to let go on the way up names what was done.
    EXPECT_EQ(says(BailCause::MID_TRICK, "way up"), "");
    for (const char* words : {"half-done", "flip earlier", "Finish the flip", "Flip sooner", "Jump sooner"}) {
        EXPECT_EQ(says(BailCause::OVERTURNED, words), "") << words;
    }
    // A flip leaned into from the take-off could not have begun sooner.
    for (const char* words : {"flip earlier", "Jump sooner", "Lean as you jump"}) {
        EXPECT_EQ(says(BailCause::SHORT_OF_ROUND, words), "") << words;
        EXPECT_NE(says(BailCause::UPSIDE_DOWN, words), "") << words;
    }
    // A lean held into the ground bails off a kicker or a dune as off a hop: each message names the lean still held
    // at the landing, and none says that the rider had no kicker's air.
    for (const BailCause cause : {BailCause::LEAN_HELD, BailCause::LEAN_HELD_OFF_KICKER}) {
        for (const std::string& key : RunFailureState::BailMessages(cause)) {
            const std::string text = Kandrel::ToLower(texts.Find(key)->AsString());
            EXPECT_TRUE(text.find("land") != std::string::npos || text.find("touch down") != std::string::npos)
                << key << ": " << text;
            EXPECT_EQ(text.find("need"), std::string::npos) << key << ": " << text;
        }
    }
}

TEST(BailMessages, AFlipCutShortAndOneTurnedPastUprightAreToldApartByTheWholeFlightsTurn) {
    // Turn and tilt in degrees, positive backward: a scored flip starts its count again, not the flight's turn.
    const struct {
        float turn, tilt;
        BailCause cause;
    } rows[] = {
        {0, 5, BailCause::OBSTACLE},         {10, 60, BailCause::TOO_FAR_BACK},  {-10, -60, BailCause::TOO_FAR_FORWARD},
        {-60, -150, BailCause::UPSIDE_DOWN}, {120, 120, BailCause::UPSIDE_DOWN}, {250, -110, BailCause::UPSIDE_DOWN},
        {-300, 60, BailCause::UPSIDE_DOWN},  {300, -60, BailCause::UPSIDE_DOWN}, {370, 10, BailCause::OVERTURNED},
        {-420, -60, BailCause::OVERTURNED},  {500, 140, BailCause::OVERTURNED},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WheeledStages::BailCauseOfTurn(glm::radians(row.turn), glm::radians(row.tilt)), row.cause)
            << row.turn << " turned, " << row.tilt << " tilted";
        // On a rail only the upright bail changes what it is put down to.
        const BailCause onRail = row.cause == BailCause::OBSTACLE ? BailCause::ON_RAIL : row.cause;
        EXPECT_EQ(WheeledStages::BailCauseOfTurn(glm::radians(row.turn), glm::radians(row.tilt), true), onRail)
            << row.turn << " turned, " << row.tilt << " tilted on a rail";
    }
}

TEST_F(HandRideTest, ABailOnAFlatBarIsPutDownToTheRailNotToAGap) {
    // Hops with no lean that take the bar, let go at every moment of the approach: a rider who falls on it, or rolls
    // back off it, is told of the rail; nothing there is a gap or a wall. A board that comes to the bar on its wheels
    // rides up onto it, so some of them grind it through.
    const SportBlocks blocks = BlocksOf("skate");
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    int railBails = 0, grinds = 0;
    for (int hold = 20; hold <= 200; hold += 10) {
        hands = HoldAndLetGo(hold, 10);
        bool onRail = false;
        const RideOutcome outcome = Ride("skate", {blocks.start, "skate_flat_bar", blocks.end}, false, [&](int) {
            const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
            if (!run->Failed()) onRail = s.grind || s.grindAnimation;
        });
        grinds += outcome.finished && outcome.Calls("StartGrind") >= 1;
        if (!outcome.failed || !onRail) continue;
        ++railBails;
        EXPECT_TRUE(run->FailCause() == BailCause::ON_RAIL || run->FailCause() == BailCause::RAIL_BACKWARDS)
            << "hold " << hold << ": " << int(run->FailCause());
        for (const std::string& key : RunFailureState::BailMessages(run->FailCause())) {
            const std::string text = texts.Find(key)->AsString();
            for (const char* word : {"gap", "wall", "jump"}) EXPECT_EQ(text.find(word), std::string::npos) << text;
        }
    }
    EXPECT_GE(grinds, 1) << "of " << railBails << " bails on the bar";
}

TEST_F(HandRideTest, ARunnerWhoNeverLetsGoFallsIntoTheGapAndIsToldToLetGo) {
    // Space held the whole way, let go of only to vault the start's low wall, never at the roof's edge: the runner
    // runs off the roof into the gap. Telling a runner who held it to hold it for speed named what was done, not the
    // let-go that was missing.
    const SportBlocks blocks = BlocksOf("freerun");
    hands = LetGoBeforeLowWalls();
    const RideOutcome outcome = Ride("freerun", {blocks.start, "freerun_alley_gap", blocks.end});
    std::cout << "[ ride ] freerun holding into the gap: " << outcome.Describe() << "\n";
    ASSERT_TRUE(outcome.failed) << outcome.Describe();
    ASSERT_EQ(run->FailCause(), BailCause::OBSTACLE);
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    for (const std::string& key : RunFailureState::BailMessages(run->FailCause())) {
        const std::string text = Kandrel::ToLower(texts.Find(key)->AsString());
        EXPECT_TRUE(text.find("let go") != std::string::npos || text.find("take off") != std::string::npos)
            << key << ": " << text;
    }
}

class HeldFlipTest : public GameplayRideTest, public testing::WithParamInterface<std::pair<std::string, float>> {};

TEST_P(HeldFlipTest, AFlipLeanHeldFromTheJumpToTheGroundBailsForTheFlipWhereverTheNosePoints) {
    // A back flip turned past upside down comes down nose first, as a forward lean would; it is the hop's flip that
    // failed, whichever way the nose points. Let go of before the touchdown, it would have come down on the rider's
    // head all the same: the message says where a flip comes round, not to let go before touching down.
    const auto& [sport, lean] = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    hands = [lean](int step) { return step < 200 ? PilotControls{.action = true} : PilotControls{.tilt = lean}; };
    float tilt = 0;
    const RideOutcome outcome =
        Ride(sport, {blocks.start, sport == "bmx" ? "bmx_sand_flats" : "skate_sidewalk", blocks.end}, false, [&](int) {
            const float3 up = PlayerExtensions::GetRotation(Rider()) * float3(0, 1, 0);
            if (!run->Failed()) tilt = glm::degrees(std::atan2(-up.x, up.y));
        });
    std::cout << "[ ride ] " << sport << " hop on flat ground, lean " << lean << " held: " << outcome.Describe()
              << ", tilt at the bail " << tilt << "\n";
    ASSERT_TRUE(outcome.failed) << outcome.Describe();
    EXPECT_GT(std::abs(tilt), 90) << "the rider came down upside down";
    EXPECT_EQ(run->FailCause(), BailCause::FLIP_OFF_FLAT);
    // A hop off flat ground, or over a roller's crest, is too short for any flip: each message says where a flip can
    // be landed, and to let go.
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    for (const std::string& key : RunFailureState::BailMessages(run->FailCause())) {
        const std::string text = Kandrel::ToLower(texts.Find(key)->AsString());
        EXPECT_NE(text.find("kicker"), std::string::npos) << key << ": " << text;
        EXPECT_NE(text.find("let go"), std::string::npos) << key << ": " << text;
        EXPECT_EQ(text.find("touch down"), std::string::npos) << key << ": " << text;
    }
}

class LetGoFlipTest : public GameplayRideTest,
                      public testing::WithParamInterface<std::tuple<std::string, float, int>> {};

TEST_P(LetGoFlipTest, AFlipLeanLetGoOfLongBeforeTheGroundBailsForTheFlipLeftHalfDone) {
    // A lean from the jump let go of after some steps: the turn it began carries the rider over. Off flat ground, or a
    // bump, no flip comes round in the hop's flight: the message says where one does, not to finish it.
    const auto& [sport, lean, steps] = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    hands = [lean, steps](int step) {
        return step < 200 ? PilotControls{.action = true} : PilotControls{.tilt = step < 200 + steps ? lean : 0.0f};
    };
    const RideOutcome outcome =
        Ride(sport, {blocks.start, sport == "bmx" ? "bmx_sand_flats" : "skate_sidewalk", blocks.end});
    ASSERT_TRUE(outcome.failed) << outcome.Describe();
    EXPECT_EQ(run->FailCause(), BailCause::FLIP_OFF_FLAT);
}

TEST_F(HandRideTest, ABackFlipOffTheSidewalksCurbIsToldToFlipOffAKicker) {
    // The first trial's first piece after the start's kicker: Space let go of on top of the sidewalk's curb, a step
    // up a fifth of a metre high, with A pressed as it is let go of and held for ten steps. The hop comes down a
    // third of the way round, whatever the lean; the coach's page says to flip from the next kicker on.
    const SportBlocks blocks = BlocksOf("skate");
    std::optional<int> letGo;
    float startX = 0;
    hands = [&](int step) {
        const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
        const float x = PlayerExtensions::GetPosition(Rider()).x;
        if (step == 0) startX = x;
        // Past the start's kicker and its landing, the ground's first rise is the curb's.
        if (!letGo && x > startX + 20 && s.airTime <= 1 && s.groundTilt > glm::radians(8.0f)) letGo = step;
        if (!letGo) return PilotControls{.action = true};
        return PilotControls{.tilt = step < *letGo + 10 ? -1.0f : 0.0f};
    };
    float turn = 0, takeOff = 0;
    const RideOutcome outcome = Ride("skate", {blocks.start, "skate_sidewalk", blocks.end}, false, [&](int) {
        const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
        if (!run->Failed()) turn = glm::degrees(s.flightTurn), takeOff = glm::degrees(s.takeOffTilt);
    });
    std::cout << "[ ride ] skate back flip off the curb: " << outcome.Describe() << ", turned " << turn
              << ", took off at " << takeOff << "\n";
    ASSERT_TRUE(letGo) << "the rider met the curb";
    ASSERT_TRUE(outcome.failed) << outcome.Describe();
    EXPECT_GT(takeOff, 5) << "took off from the curb's rise";
    EXPECT_GT(turn, 90);
    EXPECT_LT(turn, 150);
    EXPECT_EQ(run->FailCause(), BailCause::FLIP_OFF_FLAT) << "turned " << turn << ", took off at " << takeOff;
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    for (const std::string& key : RunFailureState::BailMessages(run->FailCause())) {
        const std::string text = Kandrel::ToLower(texts.Find(key)->AsString());
        EXPECT_NE(text.find("kicker"), std::string::npos) << key << ": " << text;
        for (const char* words : {"finish the flip", "sooner", "earlier", "half-done"}) {
            EXPECT_EQ(text.find(words), std::string::npos) << key << ": " << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, HeldFlipTest,
                         testing::Values(std::pair{"bmx", 1.0f}, std::pair{"bmx", -1.0f}, std::pair{"skate", 1.0f},
                                         std::pair{"skate", -1.0f}));

INSTANTIATE_TEST_SUITE_P(, LetGoFlipTest,
                         testing::Values(std::tuple{"bmx", 1.0f, 12}, std::tuple{"bmx", -1.0f, 32},
                                         std::tuple{"skate", 1.0f, 12}, std::tuple{"skate", -1.0f, 20}));

TEST_F(HandRideTest, ARunnerWhoLetsGoJustBeforeEachLowWallOfTheHomeTrackVaultsItAndTheVaultsCount) {
    // The start and the home track hold three low walls: the start's, where the first run asks for its first let-go,
    // and one on each of two pieces.
    hands = LetGoBeforeLowWalls();
    int vaults = 0, stops = 0;
    FreerunState last = FreerunState::NOT_SET;
    const RideOutcome outcome = Ride("freerun", HomeTrackLane("freerun"), false, [&](int) {
        const FreerunState state = entities.Get<PlayerSystemState>(Rider().PlayerEntity()).m_freerunState;
        vaults += state == FreerunState::VAULT && last != FreerunState::VAULT;
        stops += state == FreerunState::STOP && last != FreerunState::STOP;
        last = state;
    });
    std::cout << "[ ride ] freerun letting go before walls: " << outcome.Describe() << "\n";
    EXPECT_TRUE(outcome.finished) << outcome.Describe();
    EXPECT_EQ(vaults, 3) << outcome.Describe();
    EXPECT_EQ(stops, 0) << "no wall stopped the runner";
    EXPECT_EQ(run->RunMissionData().totalVaults, 3);
    EXPECT_GT(outcome.score, 0);
}

TEST_F(HandRideTest, AFlipLeanedIntoAsTheRunnerLetsGoAtALowWallIsNotToldToJumpSooner) {
    // As a wheeled rider flips off a kicker: D pressed as Space is let go of before the home track's second low wall,
    // and held. The let-go vaults the wall, and the lean still held as the runner drops off it turns a flip that the
    // short drop never brings round. It began as she left the wall: no jump or flip could have come sooner.
    int walls = 0;
    bool ahead = false;
    std::optional<int> leanFrom;
    hands = [&, lettingGo = 0](int step) mutable {
        const bool wall = LowWallAhead();
        walls += wall && !ahead;
        ahead = wall;
        if (walls == 2 && !leanFrom) leanFrom = step;
        if (leanFrom) return PilotControls{.tilt = step < *leanFrom + 100 ? 1.0f : 0.0f};
        lettingGo = wall && lettingGo == 0 ? 10 : std::max(lettingGo - 1, 0);
        return PilotControls{.action = lettingGo == 0};
    };
    bool vaulted = false, jumped = false;
    const RideOutcome outcome = Ride("freerun", HomeTrackLane("freerun"), false, [&](int) {
        const PlayerSystemState& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
        if (!leanFrom) return;
        vaulted = vaulted || s.m_freerunState == FreerunState::VAULT;
        jumped = jumped || s.m_freerunState == FreerunState::JUMP;
    });
    std::cout << "[ ride ] freerun leaning at a low wall: " << outcome.Describe() << "\n";
    ASSERT_TRUE(leanFrom) << "the runner met the second wall";
    ASSERT_TRUE(outcome.failed) << outcome.Describe();
    EXPECT_TRUE(vaulted);
    EXPECT_FALSE(jumped) << "the let-go vaulted the wall";
    EXPECT_EQ(run->FailCause(), BailCause::SHORT_OF_ROUND);
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    for (const std::string& key : RunFailureState::BailMessages(run->FailCause())) {
        const std::string text = Kandrel::ToLower(texts.Find(key)->AsString());
        for (const char* words : {"sooner", "earlier", "as you jump"}) {
            EXPECT_EQ(text.find(words), std::string::npos) << key << ": " << text;
        }
    }
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

TEST_F(HandRideTest, TheFirstLaneGivesARunnerSomethingToDoEveryFewSeconds) {
    // A new runner's first minute, as the first lobby asks: Space held for speed and let go before each wall. Between
    // one move and the next (a vault, a climb, a slide or a roll, a drop or a step up onto the next roof) she only runs
    // on for a few seconds, never for a long stretch of flat roof.
    constexpr int FEW_SECONDS = 3 * 60;
    hands = LetGoBeforeLowWalls();
    int running = 0, longest = 0;
    // Where the stretch under way began, and the roof's height there.
    float longestFrom = 0, from = 0, ground = 0;
    const RideOutcome outcome = Ride("freerun", HomeTrackLane("freerun"), false, [&](int step) {
        const PlayerSystemState& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
        const float3 p = PlayerExtensions::GetPosition(Rider());
        const bool onward = s.m_freerunState == FreerunState::RUN || s.m_freerunState == FreerunState::SPRINT;
        const bool stepped = std::abs(s.lastGroundPosition.y - ground) > 0.25f;
        if (step == 0 || !onward || stepped) {
            ground = s.lastGroundPosition.y;
            running = 0;
            from = p.x;
            return;
        }
        if (++running > longest) longest = running, longestFrom = from;
    });
    std::cout << "[ ride ] freerun's first lane by hand: " << outcome.Describe() << ", the longest run on " << longest
              << " steps from x " << longestFrom << "\n";
    ASSERT_TRUE(outcome.finished) << outcome.Describe();
    EXPECT_LT(longest, FEW_SECONDS) << "a stretch with nothing to do from x " << longestFrom;
}

}  // namespace
}  // namespace Scrimlands::Testing

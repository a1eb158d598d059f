// Rides the first pieces' take-offs by hand as the tips teach a flip: Space held for speed, let go at the lip or the
// roof's edge, and A or D pressed then or a moment later and held until the ground, or let go of once round.

#include <algorithm>
#include <set>

#include "engine/files/Files.h"
#include "engine/serialization/Json.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/support/GameplayRide.h"
#include "game/runs/states/RunResultStates.h"

namespace Scrimlands::Testing {
namespace {

constexpr float STEP = 0.5555556f;

/// The take-offs along a lane's outline: a kicker's lip, a straight rise that drops back within a step; the top of a
/// ramp that rises by more than a step and falls away again; and a roof's edge, where the ground drops at once by more
/// than a step.
std::vector<float2> TakeOffs(const std::vector<float2>& ground) {
    std::vector<float2> lips;
    for (size_t i = 1; i + 1 < ground.size(); ++i) {
        const float2 before = ground[i - 1], lip = ground[i], after = ground[i + 1];
        const bool rises = lip.y > before.y + 1e-3f, drops = after.y < lip.y - 1e-3f;
        const bool ramp = rises && drops && (after.x - lip.x <= STEP + 1e-3f || lip.y - before.y > STEP);
        const bool edge = after.x - lip.x < 1e-3f && lip.y - after.y > STEP + 1e-3f;
        if (ramp || edge) lips.push_back(lip);
    }
    return lips;
}

/// One flight off a take-off, as the hands rode it.
struct FlipTry {
    /// Steps from the let-go to the landing, and degrees turned by then, nose up for a wheeled rider and forward for a
    /// runner.
    int flight = 0;
    float turn = 0;
    RideOutcome outcome;
    BailCause cause = BailCause::UNKNOWN;
    /// Of the ground that the bailed flight took off from, in degrees, rising ahead.
    float takeOffTilt = 0;
    /// Steps from the let-go to the bail, and to the first step in which a runner's flip had turned a whole turn;
    /// none when it never bailed or never did.
    std::optional<int> failedAt, roundAt;
};

/// A flip by hand off the lane's second take-off, after the start's.
struct EarlyFlip {
    std::string sport, piece;
    /// The lean: −1 is A, +1 is D.
    float lean = -1;
    /// Steps after the let-go that the lean goes down.
    int from = 0;
    /// How far round the lean is let go of, in degrees; none holds it until the ground.
    std::optional<float> release;
    /// How many steps the lean is held for, when it is let go of by time rather than by how far round.
    std::optional<int> held;

    friend void PrintTo(const EarlyFlip& flip, std::ostream* out) {
        *out << flip.piece << (flip.lean < 0 ? " A" : " D") << " at " << flip.from << " let go at "
             << flip.release.value_or(0);
    }
};

class KickerFlipTest : public GameplayRideTest {
protected:
    /// How far before a take-off Space is let go of.
    static constexpr float LEAD = 0.2f;

    /// Rides the start, the piece and the end, lets go of Space before the `kicker`th take-off and leans as `flip`
    /// asks from there until the ground. A wheeled rider holds Space through the take-offs before it, as its speed
    /// carries it over them; a runner hops them, and lets go to vault the start's low wall. Space is let go of `lead`
    /// metres before the take-off, past it when negative: on the ground unless `inTheAir`, so past a kicker's top at
    /// the touchdown on its back.
    FlipTry Try(const EarlyFlip& flip, size_t kicker = 1, float lead = LEAD, bool inTheAir = false) {
        const SportBlocks blocks = BlocksOf(flip.sport);
        const bool onFoot = flip.sport == "freerun";
        FlipTry result;
        std::optional<int> letGo;
        size_t passed = 0;
        bool landed = false, released = false;
        const auto turned = [&](const PlayerSystemState& s) {
            return onFoot ? s.flipAngle : glm::degrees(s.flightTurn);
        };
        hands = [&](int step) {
            const std::vector<float2> lips = TakeOffs(laneGround);
            const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
            const float x = PlayerExtensions::GetPosition(Rider()).x;
            if (!letGo) {
                while (passed < kicker && passed < lips.size() && x > lips[passed].x) ++passed;
                const bool hop = onFoot && ((passed < kicker && passed < lips.size() && x >= lips[passed].x - LEAD) ||
                                            LowWallAhead());
                const bool atLip = passed == kicker && kicker < lips.size() && x >= lips[kicker].x - lead &&
                                   (inTheAir || s.airTime <= 1);
                if (atLip) {
                    letGo = step;
                } else {
                    return PilotControls{.action = !hop};
                }
            }
            // Once let go of, the lean stays off: a runner's finished flip turns back to upright.
            released = released || (flip.release && std::abs(turned(s)) >= *flip.release) ||
                       (flip.held && step - *letGo >= flip.from + *flip.held);
            const bool leaning = step - *letGo >= flip.from && !landed && !released;
            return PilotControls{.tilt = leaning ? flip.lean : 0.0f};
        };
        int lastAir = 0;
        result.outcome = Ride(flip.sport, {blocks.start, flip.piece, blocks.end}, false, [&](int step) {
            const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
            if (run->Failed() && result.cause == BailCause::UNKNOWN) {
                result.cause = run->FailCause();
                result.takeOffTilt = glm::degrees(s.takeOffTilt);
                if (letGo) result.failedAt = step - *letGo;
            }
            if (letGo && onFoot && s.flipTurns > 0 && !result.roundAt) result.roundAt = step - *letGo;
            if (letGo && !landed) {
                landed = s.airTime < lastAir && lastAir > 11;
                if (landed) result.flight = step - *letGo;
                if (!landed) result.turn = turned(s);
            }
            lastAir = s.airTime;
        });
        return result;
    }
};

class EarlyKickerFlipTest : public KickerFlipTest, public testing::WithParamInterface<EarlyFlip> {};

// The pieces of the home track that a new player meets first, each with a take-off of its own, the lane's second after
// the start's (on the rooftops, whose start has a low wall to vault and no take-off, the lane's first). On wheels, a
// lean that begins once the rider is off the lip, as a player's does who sees the jump first, finds the straight jump's
// kick taken back and turns the rider round in the kicker's flight when held to the ground; a lean from the jump itself
// keeps the kick and turns faster: held to the ground it turns past round, but let go of anywhere from three quarters
// round to nearly round it eases off and lands. A runner's flip turns at its own pace once begun: the drop off the high
// roof's edge flies a back flip round, and a front flip's lean let go of in the air finishes its turn alone.
TEST_P(EarlyKickerFlipTest, ALeanOffTheTakeOffLandsOneFlip) {
    const EarlyFlip& flip = GetParam();
    const FlipTry ride = Try(flip, flip.sport == "freerun" ? 0 : 1);
    EXPECT_GE(ride.flight, flip.sport == "bmx" ? 72 : 60) << "the let-go was at the lip";
    EXPECT_FALSE(ride.outcome.failed) << "turned " << ride.turn << ", cause " << int(ride.cause);
    EXPECT_EQ(ride.outcome.Calls(flip.lean < 0 ? "BackFlipDone" : "FrontFlipDone"), 1);
    EXPECT_TRUE(ride.outcome.finished) << ride.outcome.Describe();
}

std::vector<EarlyFlip> EarlyFlips() {
    constexpr float A = -1, D = 1;
    const std::optional<float> ground;
    std::vector<EarlyFlip> flips;
    for (const char* piece : {"bmx_sand_flats", "bmx_palm_slope"}) {
        for (const int from : {10, 14, 18}) flips.push_back({"bmx", piece, A, from, ground});
        for (const int from : {0, 3}) {
            for (const float release : {270.0f, 300.0f, 330.0f}) flips.push_back({"bmx", piece, A, from, release});
        }
        // Forward, as the first lobby's page puts it: D pressed as Space is let go, and let go of nearly round.
        flips.push_back({"bmx", piece, D, 0, 330.0f});
    }
    // A skater's back lean from the jump lands let go of from three quarters to nearly round, and begun a moment
    // later it lands held to the ground. Leaning forward turns three times as fast off the jump, and held from it
    // lands one front flip.
    for (const char* piece : {"skate_sidewalk", "skate_parking_lot"}) {
        for (const int from : {0, 3}) {
            for (const float release : {270.0f, 330.0f}) flips.push_back({"skate", piece, A, from, release});
        }
        flips.push_back({"skate", piece, A, 6, ground});
        flips.push_back({"skate", piece, D, 0, ground});
        flips.push_back({"skate", piece, D, 0, 330.0f});
    }
    // A runner's back flip lands from a lean pressed with the let-go or in the few steps after it; a front flip turns
    // faster and, held to the ground, on into a second one, so it lands once its lean is let go of in the air.
    for (const int from : {0, 3, 6}) flips.push_back({"freerun", "freerun_roof_steps", A, from, ground});
    for (const int from : {0, 6}) flips.push_back({"freerun", "freerun_roof_steps", D, from, 200.0f});
    // As the first lobby's page puts it to a runner: pressed as Space is let go, and let go of before round.
    for (const float lean : {A, D}) flips.push_back({"freerun", "freerun_roof_steps", lean, 0, 330.0f});
    return flips;
}

/// The holds of a lean, in steps from the let-go, that land one flip off a piece's first take-off after the start's.
struct FlipWindow {
    std::vector<int> landing;
    /// The longest run of holds one step apart that all land.
    int longest = 0;
};

class FlipWindowTest : public KickerFlipTest {
protected:
    /// A hold of a second, in steps.
    static constexpr int ONE_SECOND = 60;

    /// Off the lane's take-off of index `kicker`, the start's being 0: the piece's first unless told.
    FlipWindow Measure(const std::string& sport, const std::string& piece, float lean, int from, int least, int most,
                       size_t kicker = 1) {
        FlipWindow window;
        int run = 0;
        std::string line;
        for (int held = least; held <= most; ++held) {
            const FlipTry ride = Try({sport, piece, lean, from, std::nullopt, held}, kicker);
            const bool landed = !ride.outcome.failed && ride.outcome.finished &&
                                ride.outcome.Calls(lean < 0 ? "BackFlipDone" : "FrontFlipDone") == 1;
            if (landed) window.landing.push_back(held);
            run = landed ? run + 1 : 0;
            window.longest = std::max(window.longest, run);
            line += fmt::format(" {}:{}/{}/{}", held, landed ? "L" : fmt::format("b{}", int(ride.cause)),
                                int(ride.turn), ride.flight);
        }
        std::cout << "[ window ] " << piece << (lean < 0 ? " A" : " D") << " from " << from << line << "\n";
        return window;
    }
};

// As the coach teaches a skater after the start's kicker: Space let go of at the lip and A pressed with it, which the
// board feels from the step after the jump's, so the straight jump's kick stays in the flip; then A let go of nearly
// round. Each first kicker leaves a run of holds a thumb can find, a sixth of a second and more: the curb cut once
// flew 52 steps and came down at most 270 degrees round, whatever the hold.
TEST_F(FlipWindowTest, EachOfTheSkatersFirstFlipKickersLandsABackFlipForARunOfHolds) {
    for (const char* piece : {"skate_curb_cut", "skate_launch_ramp", "skate_sidewalk", "skate_parking_lot"}) {
        const FlipWindow window = Measure("skate", piece, -1, 1, 30, 75);
        EXPECT_GE(window.longest, 10) << piece;
        // The lobby's page says to hold the lean "a second or more".
        EXPECT_EQ(std::ranges::count(window.landing, ONE_SECOND), 1) << piece;
    }
}

// The same for a front flip: D pressed as Space is let go, felt from the step after the jump's. The straight jump's
// kick turns the board nose up, and a lean forward keeps it, so the lean first has to win it back; a front flip then
// needs some 70 steps in the air. The curb cut and the launch ramp once flew some 60 and came down at most 290 degrees
// round, whatever the hold; a kicker four steps long and two high, as steep as the sidewalk's and the parking lot's
// tops, flies long enough, and one held to the ground lands too.
TEST_F(FlipWindowTest, EachOfTheSkatersFirstFlipKickersLandsAFrontFlipForARunOfHolds) {
    for (const char* piece : {"skate_curb_cut", "skate_launch_ramp", "skate_sidewalk", "skate_parking_lot"}) {
        const FlipWindow window = Measure("skate", piece, 1, 1, 55, 85);
        EXPECT_GE(window.longest, 10) << piece;
    }
}

// As the coach teaches a rider on the first trial's lane, whose sand flats hold the first kicker after the start's:
// Space let go of at the lip with A or D pressed in the same step, a leaning jump without the straight jump's kick, and
// the lean held for some steps. Each lean leaves a run of holds a thumb can find: a back flip lands from about 48
// steps, a front flip from about 55. The same goes for the driftwood kicker, which takes the sand flats' place after
// the coach's swap, and the lifeguard gap's kicker, whose flight clears the gap: five steps long and a step high, they
// once threw the rider too short for either flip, which came down at most some 260 degrees round whatever the hold.
// The twin dunes' second kicker, of that shape too, landed back flips only: a front flip came down at most some 280
// degrees round.
TEST_F(FlipWindowTest, TheRidersFirstFlipKickersLandABackFlipAndAFrontFlipForARunOfHolds) {
    for (const auto& [piece, kicker] : {std::pair<const char*, size_t>{"bmx_sand_flats", 1},
                                        {"bmx_driftwood_kicker", 1},
                                        {"bmx_lifeguard_gap", 1},
                                        {"bmx_twin_dunes", 2}}) {
        for (const float lean : {-1.0f, 1.0f}) {
            const FlipWindow window = Measure("bmx", piece, lean, 0, 40, 80, kicker);
            EXPECT_GE(window.longest, 10) << piece << " " << kicker << (lean < 0 ? " A" : " D");
            // The lobby's page says to hold it a second.
            EXPECT_EQ(std::ranges::count(window.landing, ONE_SECOND), 1)
                << piece << " " << kicker << (lean < 0 ? " A" : " D");
        }
    }
}

// The first lobby's page sends a runner to flip forward off the roof steps' high drop: D pressed as Space is let go at
// the edge. A runner's flip turns at its own pace and finishes alone at 310 degrees once its lean is let go of, so
// every hold up to the step in which the runner comes round lands, and the flight of some 68 steps leaves it upright.
// Held on past round, the lean turns a second flip, which a let-go no longer stops short of 310 degrees: the first,
// shown scored as it passed 310 degrees, turns on in the air, and the runner bails as it first touches the ground,
// for the flip turned past round. Nothing turns a runner on the ground. The drop flies more than a second, but a
// forward lean held for one bails, as did the play-tester's held for 48 steps; let go of 8 steps sooner, it landed. A
// back flip turns slower and lands held a second.
TEST_F(FlipWindowTest, TheRoofStepsHighDropLandsAFrontFlipLetGoOfBeforeTheRunnerComesRound) {
    constexpr float A = -1, D = 1;
    struct Hold {
        float lean;
        int steps;
    };
    for (const Hold hold : {Hold{D, 1}, Hold{D, 20}, Hold{D, 40}, Hold{D, 46}, Hold{D, 47}, Hold{D, 48},
                            Hold{D, ONE_SECOND}, Hold{A, 1}, Hold{A, ONE_SECOND}}) {
        const std::string what = fmt::format("{} held {} steps", hold.lean < 0 ? "A" : "D", hold.steps);
        const FlipTry ride = Try({"freerun", "freerun_roof_steps", hold.lean, 0, std::nullopt, hold.steps}, 0);
        std::cout << "[ flip ] roof steps' drop, " << what << ": flight " << ride.flight << ", "
                  << ride.outcome.Describe() << "\n";
        EXPECT_GE(ride.flight, 60) << what << ": the drop flies more than a second";
        EXPECT_EQ(ride.outcome.Calls(hold.lean < 0 ? "BackFlipDone" : "FrontFlipDone"), 1) << what;
        // A front flip comes round 46 steps after the let-go: its lean turns it by 2.24, 4.48 and 6.72 degrees, then
        // by 8 a step.
        const bool turnedOn = ride.roundAt && *ride.roundAt < hold.steps;
        EXPECT_EQ(turnedOn, hold.lean > 0 && hold.steps > 46) << what << ", round at " << ride.roundAt.value_or(-1);
        const auto flip = std::ranges::find(ride.outcome.scored, "flip", &std::pair<std::string, int>::first);
        ASSERT_NE(flip, ride.outcome.scored.end()) << what;
        const bool banked = std::any_of(flip, ride.outcome.scored.end(), [&](const std::pair<std::string, int>& move) {
            return move.first == "combo" && move.second >= flip->second;
        });
        if (turnedOn) {
            ASSERT_TRUE(ride.outcome.failed) << what << ": " << ride.outcome.Describe();
            EXPECT_EQ(ride.cause, BailCause::OVERTURNED) << what;
            EXPECT_EQ(ride.failedAt, ride.flight) << what << ": the bail is the touchdown, not a turn on the ground";
            EXPECT_FALSE(banked) << what;
        } else {
            EXPECT_FALSE(ride.outcome.failed) << what << ", cause " << int(ride.cause);
            EXPECT_TRUE(ride.outcome.finished) << what << ": " << ride.outcome.Describe();
            EXPECT_TRUE(banked) << what << ": the landing banks the flip";
        }
    }
    // The page says when to let go as the measure above finds it: before the runner comes round.
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    const std::string page = texts["tutorial_3_2_freerun"].AsString();
    EXPECT_NE(page.find("roof steps' high drop"), std::string::npos) << page;
    EXPECT_NE(page.find("Let go before you come round"), std::string::npos) << page;
}

/// A bail by hand off the lane's `kicker`th take-off, and what it is put down to.
struct FlipBail {
    EarlyFlip flip;
    size_t kicker;
    BailCause cause;
};

// A flip off a kicker is never told to flip off one, nor one leaned into with the let-go to flip sooner; a lean begun
// later and let go of short of round is. Off the curb cut a front flip pressed with the let-go and let go of early
// comes down short of round.
TEST_F(KickerFlipTest, ABailOffAKickerIsToldNeitherToFlipOffAKickerNorToFlipSoonerThanItsTakeOff) {
    constexpr float A = -1, D = 1;
    const std::optional<float> ground;
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    for (const FlipBail& row : {
             FlipBail{{"skate", "skate_curb_cut", D, 1, ground, 30}, 1, BailCause::SHORT_OF_ROUND},
             FlipBail{{"skate", "skate_sidewalk", A, 3, ground, 90}, 0, BailCause::SHORT_OF_ROUND},
             FlipBail{{"skate", "skate_sidewalk", A, 6, ground, 25}, 0, BailCause::UPSIDE_DOWN},
             FlipBail{{"bmx", "bmx_sand_flats", A, 1, ground, 20}, 0, BailCause::SHORT_OF_ROUND},
             FlipBail{{"bmx", "bmx_sand_flats", D, 1, ground, 90}, 0, BailCause::SHORT_OF_ROUND},
             FlipBail{{"bmx", "bmx_sand_flats", A, 6, ground, 30}, 0, BailCause::UPSIDE_DOWN},
             // A runner's front flip held from the let-go off the roof's edge turns on into a second one.
             FlipBail{{"freerun", "freerun_roof_steps", D, 0, ground}, 0, BailCause::OVERTURNED},
         }) {
        const FlipTry ride = Try(row.flip, row.kicker);
        const std::string what = testing::PrintToString(row.flip) +
                                 fmt::format(" held {} off take-off {}: turned {}, took off at {} degrees",
                                             row.flip.held.value_or(0), row.kicker, ride.turn, ride.takeOffTilt);
        if (!ride.outcome.failed) {
            ADD_FAILURE() << what << "; " << ride.outcome.Describe();
            continue;
        }
        EXPECT_EQ(ride.cause, row.cause) << what << ", cause " << int(ride.cause);
        const auto says = [&](const char* words) {
            for (const std::string& key : RunFailureState::BailMessages(ride.cause)) {
                if (texts.Find(key)->AsString().find(words) != std::string::npos) return true;
            }
            return false;
        };
        EXPECT_FALSE(says("kicker")) << what;
        const bool withTheLetGo = row.flip.from <= 3;
        for (const char* words : {"flip earlier", "Jump sooner", "Lean as you jump"}) {
            EXPECT_EQ(says(words), !withTheLetGo && row.cause == BailCause::UPSIDE_DOWN) << what << ": " << words;
        }
    }
}

/// A flip by hand that comes down far from upright, off the lane's `kicker`th take-off.
struct BadFlip {
    EarlyFlip flip;
    size_t kicker;

    friend void PrintTo(const BadFlip& bad, std::ostream* out) {
        PrintTo(bad.flip, out);
        *out << " off take-off " << bad.kicker;
    }
};

class BadFlipTest : public KickerFlipTest, public testing::WithParamInterface<BadFlip> {};

// A flip that comes down far from upright, short of round on the front wheel or the nose, or turned on past round,
// tips over some steps after the touchdown. It is put down to the flip, never to the tilt it fell at: a back flip short
// of round was told to lean forward less, a front flip turned past round to land level.
TEST_P(BadFlipTest, AFlipThatTipsOverAfterItsTouchdownIsPutDownToTheFlip) {
    const BadFlip& bad = GetParam();
    const FlipTry ride = Try(bad.flip, bad.kicker);
    ASSERT_TRUE(ride.outcome.failed) << ride.outcome.Describe();
    EXPECT_GT(std::abs(ride.turn), 200) << "the flip came more than half round";
    const bool round = std::abs(ride.turn) >= 360;
    const std::set<BailCause> flip =
        round ? std::set{BailCause::OVERTURNED} : std::set{BailCause::UPSIDE_DOWN, BailCause::SHORT_OF_ROUND};
    const std::set<BailCause> held{BailCause::LEAN_HELD, BailCause::LEAN_HELD_OFF_KICKER};
    EXPECT_TRUE(flip.contains(ride.cause) || held.contains(ride.cause))
        << "turned " << ride.turn << ", cause " << int(ride.cause);
}

// The start's kicker flies too short for a back flip begun a moment after the let-go to come round; a front flip held
// from the let-go to the ground off the first pieces' kickers turns on past round.
INSTANTIATE_TEST_SUITE_P(, BadFlipTest,
                         testing::Values(BadFlip{{"bmx", "bmx_sand_flats", -1, 3, 240.0f}, 0},
                                         BadFlip{{"skate", "skate_sidewalk", -1, 3, std::nullopt}, 0},
                                         BadFlip{{"skate", "skate_sidewalk", -1, 3, 270.0f}, 0},
                                         BadFlip{{"bmx", "bmx_sand_flats", 1, 0, std::nullopt}, 1},
                                         BadFlip{{"bmx", "bmx_palm_slope", 1, 0, std::nullopt}, 1}),
                         [](const auto& info) {
                             const EarlyFlip& flip = info.param.flip;
                             return fmt::format("{}_{}{}_{}_kicker{}", flip.piece, flip.lean < 0 ? "a" : "d", flip.from,
                                                flip.release ? fmt::format("release{}", int(*flip.release)) : "ground",
                                                info.param.kicker);
                         });

INSTANTIATE_TEST_SUITE_P(, EarlyKickerFlipTest, testing::ValuesIn(EarlyFlips()), [](const auto& info) {
    return fmt::format("{}_{}{}_{}", info.param.piece, info.param.lean < 0 ? "a" : "d", info.param.from,
                       info.param.release ? fmt::format("release{}", int(*info.param.release)) : "ground");
});

// A lean held off a kicker into a touchdown that its flight turned over short of round turned the rider as far as the
// flight could: a let-go stops the turn rather than finishing it, and let go of at any time the flip comes down short
// of round all the same. It bails for the flip, told to finish it, never to let go of A and D before touching down.
// Begun with the let-go, it could not have begun sooner; begun later, it could.
TEST_F(KickerFlipTest, ALeanHeldOffAKickerIntoAFlipShortOfRoundIsPutDownToTheFlip) {
    constexpr float A = -1, D = 1;
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    for (const FlipBail& row : {
             FlipBail{{"bmx", "bmx_sand_flats", D, 1, std::nullopt, 200}, 0, BailCause::SHORT_OF_ROUND},
             FlipBail{{"bmx", "bmx_sand_flats", A, 10, std::nullopt, 200}, 0, BailCause::UPSIDE_DOWN},
             FlipBail{{"bmx", "bmx_sand_flats", D, 30, std::nullopt, 200}, 1, BailCause::UPSIDE_DOWN},
             FlipBail{{"bmx", "bmx_palm_slope", A, 40, std::nullopt, 200}, 1, BailCause::UPSIDE_DOWN},
             FlipBail{{"skate", "skate_sidewalk", A, 3, std::nullopt, 200}, 0, BailCause::SHORT_OF_ROUND},
             FlipBail{{"skate", "skate_sidewalk", D, 0, std::nullopt, 200}, 0, BailCause::SHORT_OF_ROUND},
             FlipBail{{"skate", "skate_sidewalk", A, 15, std::nullopt, 200}, 1, BailCause::UPSIDE_DOWN},
             FlipBail{{"skate", "skate_curb_cut", D, 10, std::nullopt, 200}, 1, BailCause::UPSIDE_DOWN},
         }) {
        const FlipTry held = Try(row.flip, row.kicker);
        const std::string what = testing::PrintToString(row.flip) +
                                 fmt::format(" from {} held to the ground off take-off {}: turned {}, took off at {}",
                                             row.flip.from, row.kicker, held.turn, held.takeOffTilt);
        std::cout << "[ flip ] " << what << ", cause " << int(held.cause) << "\n";
        if (!held.outcome.failed) {
            ADD_FAILURE() << what << "; " << held.outcome.Describe();
            continue;
        }
        EXPECT_GT(held.takeOffTilt, 9) << what << ": off a kicker";
        EXPECT_GT(std::abs(held.turn), 90) << what << ": the flight turned the rider over";
        EXPECT_LT(std::abs(held.turn), 360) << what << ": short of round";
        EXPECT_EQ(held.cause, row.cause) << what << ", cause " << int(held.cause);
        for (const std::string& key : RunFailureState::BailMessages(held.cause)) {
            const std::string text = texts.Find(key)->AsString();
            EXPECT_EQ(text.find("Let go of A and D"), std::string::npos) << what << ": " << key << ": " << text;
        }
        // The same lean let go of at any time before the bail lands no flip.
        for (int steps = 1; steps < 100; steps += 7) {
            FlipTry let =
                Try({row.flip.sport, row.flip.piece, row.flip.lean, row.flip.from, std::nullopt, steps}, row.kicker);
            const bool flipped = let.outcome.Calls(row.flip.lean < 0 ? "BackFlipDone" : "FrontFlipDone") >= 1;
            EXPECT_FALSE(flipped && !let.outcome.failed) << what << ": let go of after " << steps << " steps, it lands";
        }
    }
}

// A skater who holds Space over a kicker's top is thrown off it without a jump, and a let-go once down on the kicker's
// back jumps off ground that falls away as steeply as the face rose. That flight is the kicker's too: a flip begun
// there comes down short of round because Space was let go of too late, not because it was flipped off flat ground,
// and a rider told to flip off a kicker was on one. A let-go before the top, or in the air off it, flies the kicker's
// flight and is put down to that.
TEST_F(KickerFlipTest, AFlipLetGoOfAroundAKickersTopIsNeverToldToFlipOffAKicker) {
    constexpr float A = -1, D = 1;
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    struct LetGo {
        const char* where;
        /// Metres before the top, past it when negative; and whether Space is let go of in the air.
        float lead;
        bool inTheAir;
    };
    for (const char* piece : {"skate_sidewalk", "skate_parking_lot"}) {
        for (const auto& [lean, held] : {std::pair{A, 30}, std::pair{A, 200}, std::pair{D, 30}}) {
            for (const LetGo& at : {LetGo{"on the face", 0.1f, false}, LetGo{"in the air off the top", -0.5f, true},
                                    LetGo{"at the touchdown on the back", -0.1f, false}}) {
                const FlipTry ride = Try({"skate", piece, lean, 1, std::nullopt, held}, 1, at.lead, at.inTheAir);
                const std::string what =
                    fmt::format("{} {} held {}, let go of {}: turned {}, took off at {}, cause {}", piece,
                                lean < 0 ? "A" : "D", held, at.where, ride.turn, ride.takeOffTilt, int(ride.cause));
                std::cout << "[ top ] " << what << "\n";
                if (!ride.outcome.failed) continue;
                EXPECT_NE(ride.cause, BailCause::FLIP_OFF_FLAT) << what;
                for (const std::string& key : RunFailureState::BailMessages(ride.cause)) {
                    const std::string text = texts.Find(key)->AsString();
                    EXPECT_EQ(text.find("kicker"), std::string::npos) << what << ": " << key << ": " << text;
                }
                // Off the back a flip turned over short of round came of a let-go too late for the kicker's flight.
                if (std::string_view(at.where).ends_with("back") && std::abs(ride.turn) > 90) {
                    EXPECT_EQ(ride.cause, BailCause::UPSIDE_DOWN) << what;
                }
            }
        }
    }
}

// A skater who holds Space over the fountain plaza's second kicker with A pressed just before its lip rolls off it
// without a jump, the board's tail down on the flat, and a lean held from there turns it over in that short flight. A
// let-go stops the turn rather than finishing it: let go of at any time after the first few steps it bails all the
// same, on its back. It is the flip's, never the lean's still held, nor one off flat ground.
TEST_F(KickerFlipTest, ALeanHeldThroughARollOffThatTheFlightTurnedOverIsPutDownToTheFlip) {
    const SportBlocks blocks = BlocksOf("skate");
    const engine::Json texts = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/texts/en-US/flow.json"));
    const auto ride = [&](int held, float& turn, float& tilt, bool& jumped) {
        std::optional<int> from;
        hands = [&, held](int step) {
            const std::vector<float2> lips = TakeOffs(laneGround);
            const float x = PlayerExtensions::GetPosition(Rider()).x;
            if (!from && lips.size() > 2 && x >= lips[2].x - 0.3f) from = step;
            return PilotControls{.action = true, .tilt = from && step < *from + held ? -1.0f : 0.0f};
        };
        return Ride("skate", {blocks.start, "skate_fountain_plaza", blocks.end}, false, [&](int) {
            const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
            if (!run->Failed()) turn = glm::degrees(s.flightTurn), tilt = glm::degrees(s.takeOffTilt);
            if (!run->Failed()) jumped = s.takeOffJumped;
        });
    };
    float turn = 0, tilt = 0;
    bool jumped = true;
    const RideOutcome held = ride(1000, turn, tilt, jumped);
    const std::string what = fmt::format("held to the ground: turned {}, took off at {}", turn, tilt);
    ASSERT_TRUE(held.failed) << what << "; " << held.Describe();
    EXPECT_FALSE(jumped) << what;
    EXPECT_LT(std::abs(tilt), 9) << what << ": off ground no steeper than flat ground's";
    EXPECT_GT(std::abs(turn), 90) << what << ": the flight turned the rider over";
    EXPECT_EQ(run->FailCause(), BailCause::UPSIDE_DOWN) << what << ", cause " << int(run->FailCause());
    for (const std::string& key : RunFailureState::BailMessages(run->FailCause())) {
        const std::string text = texts.Find(key)->AsString();
        EXPECT_EQ(text.find("Let go of A and D"), std::string::npos) << what << ": " << key << ": " << text;
        EXPECT_EQ(text.find("kicker"), std::string::npos) << what << ": " << key << ": " << text;
    }
    for (int steps = 4; steps < 80; steps += 6) {
        float t = 0, a = 0;
        bool j = false;
        EXPECT_TRUE(ride(steps, t, a, j).failed) << "let go of after " << steps << " steps, it lands";
    }
}

}  // namespace
}  // namespace Scrimlands::Testing

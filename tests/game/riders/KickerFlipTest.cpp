// Rides the BMX lanes' kickers by hand as the tips teach a back flip: Space held for speed, let go at the lip, and A
// pressed a moment later and held until the wheels are down.

#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/support/GameplayRide.h"

namespace Scrimlands::Testing {
namespace {

/// The lips of the kickers along a lane's outline: a straight rise that drops back within a step.
std::vector<float2> KickerLips(const std::vector<float2>& ground) {
    constexpr float STEP = 0.5555556f;
    std::vector<float2> lips;
    for (size_t i = 1; i + 1 < ground.size(); ++i) {
        const float2 before = ground[i - 1], lip = ground[i], after = ground[i + 1];
        const bool rises = lip.y > before.y + 1e-3f, drops = after.y < lip.y - 1e-3f;
        if (rises && drops && after.x - lip.x <= STEP + 1e-3f) lips.push_back(lip);
    }
    return lips;
}

/// One flight off a kicker, as the hands rode it.
struct FlipTry {
    /// Steps from the let-go to the landing, and degrees turned by then, nose up.
    int flight = 0;
    float turn = 0;
    RideOutcome outcome;
    BailCause cause = BailCause::UNKNOWN;
};

class KickerFlipTest : public GameplayRideTest {
protected:
    /// How far before a kicker's lip Space is let go of.
    static constexpr float LEAD = 0.2f;

    /// Rides `lane` holding Space through every kicker but the `kicker`th, lets go before that one's lip, and goes down
    /// on A `from` steps later, until the wheels are down or the rider has turned `release` degrees round.
    FlipTry Try(const std::vector<std::string>& lane, size_t kicker, int from, std::optional<float> release) {
        FlipTry result;
        std::optional<int> letGo;
        bool landed = false;
        hands = [&](int step) {
            const std::vector<float2> lips = KickerLips(laneGround);
            const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
            if (!letGo) {
                const bool atLip = kicker < lips.size() &&
                                   PlayerExtensions::GetPosition(Rider()).x >= lips[kicker].x - LEAD && s.airTime <= 1;
                if (!atLip) return PilotControls{.action = true};
                letGo = step;
            }
            const bool leaning =
                step - *letGo >= from && !landed && (!release || glm::degrees(s.flightTurn) < *release);
            return PilotControls{.tilt = leaning ? -1.0f : 0.0f};
        };
        int lastAir = 0;
        result.outcome = Ride("bmx", lane, false, [&](int step) {
            if (run->Failed() && result.cause == BailCause::UNKNOWN) result.cause = run->FailCause();
            const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
            if (letGo && !landed) {
                landed = s.airTime < lastAir && lastAir > 11;
                if (landed) result.flight = step - *letGo;
                if (!landed) result.turn = glm::degrees(s.flightTurn);
            }
            lastAir = s.airTime;
        });
        return result;
    }
};

struct EarlyFlip {
    std::string piece;
    /// Steps after the let-go that A goes down.
    int from;
    /// How far round A is let go of, in degrees; none holds it until the wheels are down.
    std::optional<float> release;

    friend void PrintTo(const EarlyFlip& flip, std::ostream* out) {
        *out << flip.piece << " A at " << flip.from << " let go at " << flip.release.value_or(0);
    }
};

class EarlyKickerFlipTest : public KickerFlipTest, public testing::WithParamInterface<EarlyFlip> {};

// The pieces of the home track that a new player meets first, each with a kicker of its own, the lane's second after
// the start's. A lean that begins once the rider is off the lip, as a player's does who sees the jump first, finds the
// straight jump's kick taken back and turns the rider round in the kicker's flight when held to the ground. A lean
// from the jump itself keeps the kick and turns faster: held to the ground it turns past round, but let go of
// anywhere from three quarters round to nearly round it eases off and lands.
TEST_P(EarlyKickerFlipTest, ABackLeanOffTheKickerLandsOneBackFlip) {
    const EarlyFlip& flip = GetParam();
    const SportBlocks blocks = BlocksOf("bmx");
    const FlipTry ride = Try({blocks.start, flip.piece, blocks.end}, 1, flip.from, flip.release);
    EXPECT_GE(ride.flight, 72) << "the let-go was at the lip";
    EXPECT_FALSE(ride.outcome.failed) << "turned " << ride.turn << ", cause " << int(ride.cause);
    EXPECT_EQ(ride.outcome.Calls("BackFlipDone"), 1);
    EXPECT_TRUE(ride.outcome.finished) << ride.outcome.Describe();
}

std::vector<EarlyFlip> EarlyFlips() {
    std::vector<EarlyFlip> flips;
    for (const char* piece : {"bmx_sand_flats", "bmx_palm_slope"}) {
        for (const int from : {10, 14, 18}) flips.push_back({piece, from, std::nullopt});
        for (const int from : {0, 3}) {
            for (const float release : {270.0f, 300.0f, 330.0f}) flips.push_back({piece, from, release});
        }
    }
    return flips;
}

INSTANTIATE_TEST_SUITE_P(, EarlyKickerFlipTest, testing::ValuesIn(EarlyFlips()), [](const auto& info) {
    return fmt::format("{}_a{}_{}", info.param.piece, info.param.from,
                       info.param.release ? fmt::format("release{}", int(*info.param.release)) : "ground");
});

}  // namespace
}  // namespace Scrimlands::Testing

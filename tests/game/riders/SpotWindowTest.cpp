// A held jump let go at an air spot: whether the let-go starts the spot's trick, whether that trick lands, and what the
// rider's rig shows of it.

#include "content/world/Levels.h"
#include "engine/files/Files.h"
#include "engine/scene/SceneObject.h"
#include "framework/levels/meshing/GeneratedChunkData.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/players/PlayerBase.h"
#include "game/riders/support/GameplayRide.h"
#include "game/runs/level/LevelFormat.h"

namespace Scrimlands::Testing {
namespace {

/// Where the rider is when the button is let go, in metres from the dune's take-off; before it, the wheels are on the
/// ramp, after it, in the air.
class SpotWindowTest : public GameplayRideTest, public testing::WithParamInterface<float> {};

TEST_P(SpotWindowTest, ALetGoOnTheRampsTopLandsTheSpotsTrickInItsOwnPoseAndOneInTheFlightBails) {
    const float fromTakeOff = GetParam();
    const SportBlocks blocks = BlocksOf("bmx");
    const engine::Json source = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/blocks/bmx.json"));
    const Content::BlockView start = Content::ViewBlock(source, "bmx", blocks.start);
    const Content::BlockView dune = Content::ViewBlock(source, "bmx", "bmx_big_dune");
    ASSERT_EQ(dune.spots.size(), 1u);
    // The spot's point lies two steps before the take-off.
    const float takeOff =
        start.ground.back().x - dune.ground.front().x + dune.spots[0].at.x + 2 * LevelFormat::GRID_PITCH;

    bool held = true;
    hands = [&](int) { return PilotControls{.action = held}; };
    std::string started;
    float frameTurn = 0;
    const RideOutcome outcome = Ride("bmx", {blocks.start, "bmx_big_dune", blocks.end}, false, [&](int) {
        if (!run->IsRunning()) return;
        if (held && PlayerExtensions::GetPosition(Rider()).x >= takeOff + fromTakeOff) {
            held = false;
        } else if (!held && started.empty() && run->CurrentCombo() && run->CurrentCombo()->CurrentTrick()) {
            started = run->CurrentCombo()->CurrentTrick()->trick->family;
        }
        const auto& player = dynamic_cast<const PlayerBase&>(Rider());
        if (const engine::SceneObject* frame = player.RigObject()->FindDescendant("bike_frame")) {
            frameTurn = std::max(frameTurn, glm::degrees(glm::angle(frame->LocalRotation())));
        }
    });
    std::cout << "[ window ] let go " << fromTakeOff << " m from the take-off: " << started << ", "
              << outcome.Describe() << "\n";
    EXPECT_EQ(started, "Tabletop") << "the spot's own trick";
    if (fromTakeOff > 0) {
        // The trick lasts the dune's whole flight, so one begun after the take-off is still running at touchdown.
        EXPECT_TRUE(outcome.failed) << outcome.Describe();
        EXPECT_EQ(run->FailCause(), BailCause::MID_TRICK);
    } else {
        EXPECT_FALSE(outcome.failed) << outcome.Describe();
        EXPECT_EQ(outcome.score, 900) << "450, and as much again for the matching style";
        EXPECT_GT(frameTurn, 45) << "the trick's clip lays the bike flat";
    }
}

INSTANTIATE_TEST_SUITE_P(, SpotWindowTest, testing::Values(-1.2f, -0.6f, -0.1f, 1.5f, 3.0f));

/// A piece with a kicker's spot, and a let-go on the flat before it, in metres from the spot's point.
struct EarlyLetGo {
    std::string piece;
    float beforePoint;
    /// Which of the piece's spots, in their order along it.
    size_t spot = 0;
};

void PrintTo(const EarlyLetGo& letGo, std::ostream* out) {
    *out << letGo.piece << " " << letGo.spot << " " << letGo.beforePoint << " m";
}

class SpotEarlyLetGoTest : public GameplayRideTest, public testing::WithParamInterface<EarlyLetGo> {
protected:
    /// Holds from the start and lets go once the body passes `fromPoint` metres from the spot's point: the trick that
    /// the let-go starts, whether it is the spot's, and the ride.
    std::tuple<std::string, bool, RideOutcome> LetGo(float fromPoint) {
        const std::string& piece = GetParam().piece;
        const std::string sport = piece.substr(0, piece.find('_'));
        const SportBlocks blocks = BlocksOf(sport);
        const engine::Json source = BlocksSource(sport);
        const Content::BlockView start = Content::ViewBlock(source, sport, blocks.start);
        const Content::BlockView view = Content::ViewBlock(source, sport, piece);
        const float point = start.ground.back().x - view.ground.front().x + view.spots.at(GetParam().spot).at.x;
        bool held = true, spotTrick = false;
        hands = [&](int) { return PilotControls{.action = held}; };
        std::string started;
        const RideOutcome outcome = Ride(sport, {blocks.start, piece, blocks.end}, false, [&](int) {
            if (!run->IsRunning()) return;
            if (held && PlayerExtensions::GetPosition(Rider()).x >= point + fromPoint) {
                held = false;
            } else if (!held && started.empty() && run->CurrentCombo() && run->CurrentCombo()->CurrentTrick()) {
                started = run->CurrentCombo()->CurrentTrick()->trick->family;
                spotTrick = run->CurrentCombo()->CurrentTrick()->trick->type == TrickType::airSpot;
            }
        });
        return {started, spotTrick, outcome};
    }
};

TEST_P(SpotEarlyLetGoTest, ALetGoOnTheFlatBeforeTheRampHopsWithAQuickTrickAndOneAtThePointLandsTheSpotsTrick) {
    // Before the spot's trigger the hop is too low for the spot's long trick, which would still run when the rider
    // comes down on the ramp's face.
    const auto [early, earlySpot, earlyRide] = LetGo(GetParam().beforePoint);
    EXPECT_FALSE(early.empty()) << earlyRide.Describe();
    EXPECT_FALSE(earlySpot) << early << ": " << earlyRide.Describe();
    EXPECT_FALSE(earlyRide.failed) << early << ": " << earlyRide.Describe();
    const auto [atPoint, pointSpot, pointRide] = LetGo(-0.1f);
    EXPECT_TRUE(pointSpot) << atPoint << ": " << pointRide.Describe();
    EXPECT_FALSE(pointRide.failed) << atPoint << ": " << pointRide.Describe();
}

INSTANTIATE_TEST_SUITE_P(, SpotEarlyLetGoTest,
                         testing::Values(EarlyLetGo{"bmx_driftwood_kicker", -1.6f}, EarlyLetGo{"bmx_big_dune", -2.6f},
                                         EarlyLetGo{"skate_curb_cut", -1.6f}, EarlyLetGo{"skate_launch_ramp", -1.6f},
                                         EarlyLetGo{"skate_grand_plaza", -0.8f, 1}, EarlyLetGo{"skate_big_bank", -0.8f},
                                         EarlyLetGo{"skate_funbox", -0.6f}, EarlyLetGo{"bmx_tidal_wave", -1.0f, 1},
                                         EarlyLetGo{"bmx_twin_dunes", -1.0f, 1}),
                         [](const auto& info) { return info.param.piece; });

/// A piece of the first levels ridden by hand: the button pressed and let go where the body passes two points, in
/// metres from the top of the outline of the kicker that carries one of the piece's spots (the first unless told).
class FirstKickersTest : public GameplayRideTest {
protected:
    struct HandRide {
        std::string trick;
        bool spotTrick = false;
        /// The run failed before the let-go's combo banked.
        bool bailed = false;
        RideOutcome outcome;
    };

    HandRide RideBy(const std::string& piece, std::optional<float> press, float letGo, size_t spot = 0) {
        const std::string sport = piece.substr(0, piece.find('_'));
        const SportBlocks blocks = BlocksOf(sport);
        const engine::Json source = BlocksSource(sport);
        const Content::BlockView start = Content::ViewBlock(source, sport, blocks.start);
        const Content::BlockView view = Content::ViewBlock(source, sport, piece);
        const float shift = start.ground.back().x - view.ground.front().x;
        float lip = 0, top = -1e9f;
        for (const auto& [from, to, material] : view.ramps) {
            if (from > view.spots.at(spot).at.x || to < view.spots.at(spot).at.x) continue;
            for (const engine::float2& point : view.ground) {
                if (point.x >= from && point.x <= to && point.y > top) top = point.y, lip = point.x + shift;
            }
        }
        bool pressed = false, released = false;
        hands = [&](int) {
            const float x = PlayerExtensions::GetPosition(Rider()).x - lip;
            // The rider reads the button once a step, so a let-go waits for a step that saw it held: a press and a
            // let-go closer than a step's travel would fall in the same step and never reach the rider.
            released = released || (pressed && x >= letGo);
            pressed = pressed || (press && x >= *press);
            return PilotControls{.action = pressed && !released};
        };
        HandRide ride;
        std::optional<int> scoreAtLetGo;
        bool banked = false;
        ride.outcome = Ride(sport, {blocks.start, piece, blocks.end}, false, [&](int) {
            if (!released || banked || ride.bailed) return;
            if (!scoreAtLetGo) scoreAtLetGo = run->Score();
            const TrickCombo* combo = run->CurrentCombo();
            if (ride.trick.empty() && combo && combo->CurrentTrick()) {
                ride.trick = combo->CurrentTrick()->trick->family;
                ride.spotTrick = combo->CurrentTrick()->trick->type == TrickType::airSpot;
            }
            ride.bailed = run->Failed();
            banked = run->Score() > *scoreAtLetGo;
        });
        if (!press) ride.bailed = ride.outcome.failed;
        return ride;
    }

    void ExpectLetGosInTheFlightAreQuickTricks(const std::vector<std::pair<const char*, size_t>>& kickers,
                                               std::initializer_list<float> letGos);
};

TEST_F(FirstKickersTest, ASkaterOrRiderWhoNeverPressesRollsOverEveryKickerOfTheFirstLevels) {
    // The launch ramp's back once dropped a whole step at once: a skater rolling over its lip at kicking speed
    // tipped down it nose first.
    for (const char* piece : {"bmx_driftwood_kicker", "bmx_big_dune", "skate_curb_cut", "skate_launch_ramp"}) {
        const HandRide ride = RideBy(piece, std::nullopt, 0);
        EXPECT_FALSE(ride.bailed) << piece << ": " << ride.outcome.Describe() << ", cause " << int(run->FailCause());
    }
}

TEST_F(FirstKickersTest, SpacePressedThreeMetresBeforeTheLipAndLetGoSoonAfterNeverBails) {
    // A new player's habit: the button pressed late, on the flat, and let go at once. Going slower than a rider who
    // held it from the start, a let-go at the ramp's foot hops too low for the spot's trick: it is a quick trick.
    for (const auto& [piece, spot] :
         {std::pair<const char*, size_t>{"skate_curb_cut", 0}, {"skate_launch_ramp", 0}, {"bmx_twin_dunes", 1}}) {
        for (float letGo = -2.9f; letGo < -2.45f; letGo += 0.1f) {
            const HandRide ride = RideBy(piece, -3.0f, letGo, spot);
            EXPECT_FALSE(ride.trick.empty()) << piece << " " << letGo;
            EXPECT_FALSE(ride.bailed) << piece << " " << letGo << ": " << ride.trick << ", " << ride.outcome.Describe();
        }
        const HandRide onTheFace = RideBy(piece, -3.0f, -1.0f, spot);
        EXPECT_TRUE(onTheFace.spotTrick) << piece << ": " << onTheFace.trick;
        EXPECT_FALSE(onTheFace.bailed) << piece << ": " << onTheFace.outcome.Describe();
    }
}

TEST_F(FirstKickersTest, SpacePressedThreeMetresBeforeTheLipAndLetGoAnywhereUpTheFaceNeverBails) {
    // Pressed late, the skater meets the kicker slower than one who held from the start, and a let-go at the front of
    // the spot's box hops too short for the spot's trick, which lasts the flight from the lip: from the box's first
    // few tenths of a metre up the streets' first kickers and the funbox's faces, the trick was still running at
    // touchdown. The box now begins where such a hop lands the trick; a let-go below it is a quick trick. The twin
    // dunes' first kicker, a step and a half high, took the trick from 2.7 m before its lip and came down with it, and
    // so did the breaker ramp, of the same shape, from 2.6 m, and the lifeguard gap's kicker, raised for flips, from
    // 2.7 to 1.9 m, past the gap. The twin dunes' second kicker, raised too, did from 2.4 to 2.3 m with a box begun
    // 1.7 steps before its lip.
    for (const auto& [piece, spot] : {std::pair<const char*, size_t>{"skate_curb_cut", 0},
                                      {"skate_bus_stop", 0},
                                      {"skate_launch_ramp", 0},
                                      {"skate_funbox", 0},
                                      {"skate_funbox", 1},
                                      {"bmx_lifeguard_gap", 0},
                                      {"bmx_breaker_ramp", 0},
                                      {"bmx_twin_dunes", 0},
                                      {"bmx_twin_dunes", 1}}) {
        bool spotTrick = false;
        for (float letGo = -2.7f; letGo < -0.85f; letGo += 0.1f) {
            const HandRide ride = RideBy(piece, -3.0f, letGo, spot);
            spotTrick = spotTrick || ride.spotTrick;
            EXPECT_FALSE(ride.trick.empty()) << piece << " " << spot << " " << letGo;
            EXPECT_FALSE(ride.bailed) << piece << " " << spot << " " << letGo << ": " << ride.trick << ", "
                                      << ride.outcome.Describe() << ", cause " << int(run->FailCause());
        }
        EXPECT_TRUE(spotTrick) << piece << " " << spot;
    }
}

TEST_F(FirstKickersTest, ALetGoInTheFlightOffTheDriftwoodKickerIsAQuickTrickThatLands) {
    // The first spot's card is taught on this kicker. Its box ends before the take-off, so the rider leaves the
    // ground without the spot, and a let-go in the air is a quick trick: the spot's, begun in the air, lasted the
    // whole flight and was still running at touchdown.
    for (const float letGo : {0.6f, 1.2f, 1.8f, 2.4f}) {
        const HandRide ride = RideBy("bmx_driftwood_kicker", -100.0f, letGo);
        EXPECT_EQ(ride.trick, "XUp") << letGo;
        EXPECT_FALSE(ride.bailed) << letGo << ": " << ride.outcome.Describe() << ", cause " << int(run->FailCause());
    }
    const HandRide atTheLip = RideBy("bmx_driftwood_kicker", -100.0f, -0.5f);
    EXPECT_EQ(atTheLip.trick, "Barspin");
    EXPECT_FALSE(atTheLip.bailed) << atTheLip.outcome.Describe();
    EXPECT_EQ(atTheLip.outcome.score, 850) << "425, and as much again for the matching style";
}

TEST_F(FirstKickersTest, OnTheDriftwoodKickerALetGoOnTheLastMetreBeforeTheLipTakesTheSpotAndNoLetGoBails) {
    // The first spot's card is taught here, to a rider who holds Space from the start or presses it late, on the flat.
    // Either lets go anywhere from the flat to the flight: a let-go on the face's last metre takes the spot's trick,
    // one in the flight a quick trick, and none comes down with a trick still running. Raised for flips, with its box
    // shortened for the late presser, the kicker's box once lay between the wheels for a step a metre below the top,
    // where a let-go took a quick trick; a step high, it gave the late presser the trick on the flat before its foot.
    struct Hold {
        const char* name;
        float press;
    };
    for (const auto& [name, press] : {Hold{"held from the start", -100.0f}, Hold{"pressed 3 m before", -3.0f}}) {
        for (int tenth = -29; tenth <= 15; ++tenth) {
            const float letGo = float(tenth) / 10;
            const HandRide ride = RideBy("bmx_driftwood_kicker", press, letGo);
            EXPECT_FALSE(ride.trick.empty()) << name << " " << letGo;
            EXPECT_FALSE(ride.bailed) << name << " " << letGo << ": " << ride.trick << ", " << ride.outcome.Describe()
                                      << ", cause " << int(run->FailCause());
            if (tenth >= -10 && tenth <= -2) {
                EXPECT_TRUE(ride.spotTrick) << name << " " << letGo << ": " << ride.trick;
            } else if (tenth >= 2) {
                EXPECT_FALSE(ride.spotTrick) << name << " " << letGo << ": " << ride.trick;
            }
        }
    }
}

TEST_F(FirstKickersTest, ALetGoInTheFlightOffTheFirstLevelsOtherKickersIsAQuickTrickThatLands) {
    // As on the driftwood: each box ends before its take-off, and a let-go well up its face still takes the spot.
    // Past a gap's rim a let-go comes too late for the jump that clears it, so the flights' let-goes stay short.
    const std::vector<std::pair<const char*, std::vector<float>>> kickers = {
        {"bmx_lifeguard_gap", {0.6f, 1.2f}}, {"bmx_breaker_ramp", {0.9f, 1.5f}},  {"skate_curb_cut", {0.3f, 0.6f}},
        {"skate_launch_ramp", {0.3f, 0.9f}}, {"skate_hydrant_gap", {0.3f, 0.6f}}, {"skate_big_bank", {0.3f, 0.6f}}};
    for (const auto& [piece, flight] : kickers) {
        for (const float letGo : flight) {
            const HandRide ride = RideBy(piece, -100.0f, letGo);
            EXPECT_FALSE(ride.trick.empty()) << piece << " " << letGo;
            EXPECT_FALSE(ride.spotTrick) << piece << " " << letGo << ": " << ride.trick;
            EXPECT_FALSE(ride.bailed) << piece << " " << letGo << ": " << ride.trick << ", " << ride.outcome.Describe()
                                      << ", cause " << int(run->FailCause());
        }
        const HandRide onTheFace = RideBy(piece, -100.0f, -1.2f);
        EXPECT_TRUE(onTheFace.spotTrick) << piece << ": " << onTheFace.trick;
        EXPECT_FALSE(onTheFace.bailed) << piece << ": " << onTheFace.outcome.Describe();
    }
}

TEST_F(FirstKickersTest, ASkaterWhoNeverPressesRollsOverTheStreetsTallKickers) {
    // A kicker a step and a half high, dropping back in one step, pitched a skater at kicking speed nose first.
    // Past the kicker, the city hall and the metro steps have a rail: its end, standing above the street, caught the
    // front wheel, which popped the board up at a crawl, and the skater rolled back off the bar. A skater who never
    // jumps rides up onto it and grinds it. The loading dock's kicker stood at the dock's edge, and its back and the
    // dock's ledge fell away at once: a skater crawling over the lip at the top of the dock's ramp tipped down them
    // nose first.
    for (const auto& [piece, spot, rail] : {std::tuple<const char*, size_t, bool>{"skate_fountain_plaza", 0, false},
                                            {"skate_city_hall", 0, true},
                                            {"skate_metro_steps", 1, true},
                                            {"skate_grand_plaza", 2, true},
                                            {"skate_loading_dock", 1, true}}) {
        const HandRide ride = RideBy(piece, std::nullopt, 0, spot);
        EXPECT_FALSE(ride.bailed) << piece << ": " << ride.outcome.Describe() << ", cause " << int(run->FailCause());
        if (rail) {
            EXPECT_EQ(ride.outcome.Calls("StartGrind"), 1) << piece << ": " << ride.outcome.Describe();
        }
    }
}

/// Space held to each kicker from the start and let go at each distance past its take-off, in the air: every let-go
/// is a quick trick that lands, never the spot's long one; and one let-go on the kicker's face takes the spot's trick.
void FirstKickersTest::ExpectLetGosInTheFlightAreQuickTricks(const std::vector<std::pair<const char*, size_t>>& kickers,
                                                             std::initializer_list<float> letGos) {
    for (const auto& [piece, spot] : kickers) {
        for (const float letGo : letGos) {
            const HandRide ride = RideBy(piece, -100.0f, letGo, spot);
            EXPECT_FALSE(ride.trick.empty()) << piece << " " << spot << " " << letGo;
            EXPECT_FALSE(ride.spotTrick) << piece << " " << spot << " " << letGo << ": " << ride.trick;
            EXPECT_FALSE(ride.bailed) << piece << " " << spot << " " << letGo << ": " << ride.trick << ", "
                                      << ride.outcome.Describe() << ", cause " << int(run->FailCause());
        }
        const HandRide onTheFace = RideBy(piece, -100.0f, -1.2f, spot);
        EXPECT_TRUE(onTheFace.spotTrick) << piece << " " << spot << ": " << onTheFace.trick;
        EXPECT_FALSE(onTheFace.bailed) << piece << " " << spot << ": " << onTheFace.outcome.Describe();
    }
}

TEST_F(FirstKickersTest, ALetGoInTheFlightOffTheStreetsLaterKickersIsAQuickTrickThatLands) {
    // Space held to the kicker and let go late, in the air: the box ends before the take-off, so the let-go is a
    // quick trick and not the spot's long one, which was still running when the board came down.
    ExpectLetGosInTheFlightAreQuickTricks({{"skate_bus_stop", 0},
                                           {"skate_funbox", 0},
                                           {"skate_funbox", 1},
                                           {"skate_loading_dock", 1},
                                           {"skate_school_yard", 0},
                                           {"skate_fountain_plaza", 0},
                                           {"skate_fountain_plaza", 1},
                                           {"skate_city_hall", 0},
                                           {"skate_city_hall", 2},
                                           {"skate_metro_steps", 0},
                                           {"skate_metro_steps", 1},
                                           {"skate_grand_plaza", 1},
                                           {"skate_grand_plaza", 2}},
                                          {0.3f, 0.6f, 1.2f});
}

TEST_F(FirstKickersTest, ALetGoInTheFlightOffTheBeachsLaterKickersIsAQuickTrickThatLands) {
    // As on the streets: Space held from the start, at full speed, and let go in the air. The box ends before the
    // take-off, so the let-go is a quick trick and not the spot's long one, which was still running at touchdown.
    ExpectLetGosInTheFlightAreQuickTricks({{"bmx_jetty_line", 0},
                                           {"bmx_twin_dunes", 0},
                                           {"bmx_twin_dunes", 1},
                                           {"bmx_surf_shack", 1},
                                           {"bmx_marina_run", 0},
                                           {"bmx_lagoon_leap", 0},
                                           {"bmx_lagoon_leap", 1},
                                           {"bmx_shipwreck", 0},
                                           {"bmx_shipwreck", 2},
                                           {"bmx_lighthouse_line", 0},
                                           {"bmx_lighthouse_line", 1},
                                           {"bmx_tidal_wave", 1},
                                           {"bmx_tidal_wave", 2}},
                                          {0.6f, 1.2f});
}

class SpotRideAgainTest : public GameplayRideTest {};

TEST_F(SpotRideAgainTest, ASecondRideMeetsOnlyItsOwnLanesSpots) {
    const SportBlocks blocks = BlocksOf("bmx");
    const std::vector<std::string> lane{blocks.start, "bmx_big_dune", blocks.end};
    const engine::Json source = BlocksSource("bmx");
    const Content::BlockView start = Content::ViewBlock(source, "bmx", blocks.start);
    const Content::BlockView dune = Content::ViewBlock(source, "bmx", "bmx_big_dune");
    ASSERT_EQ(dune.spots.size(), 1u);
    // At the spot's point, two steps before the take-off: the same let-go makes the same trick on every ride.
    const float letGo = start.ground.back().x - dune.ground.front().x + dune.spots[0].at.x;
    for (int ride = 0; ride < 2; ++ride) {
        bool held = true;
        hands = [&](int) { return PilotControls{.action = held}; };
        std::string started;
        const RideOutcome outcome = Ride("bmx", lane, false, [&](int) {
            if (!run->IsRunning()) return;
            if (held && PlayerExtensions::GetPosition(Rider()).x >= letGo) {
                held = false;
            } else if (!held && started.empty() && run->CurrentCombo() && run->CurrentCombo()->CurrentTrick()) {
                started = run->CurrentCombo()->CurrentTrick()->trick->family;
            }
        });
        EXPECT_EQ(started, "Tabletop") << "ride " << ride;
        EXPECT_EQ(outcome.score, 900) << "ride " << ride << ": " << outcome.Describe();
    }
}

}  // namespace
}  // namespace Scrimlands::Testing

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
                                         EarlyLetGo{"bmx_tidal_wave", -1.0f, 1}),
                         [](const auto& info) { return info.param.piece; });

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

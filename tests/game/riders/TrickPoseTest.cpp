// What the side camera sees of a trick in a run: the built rider's drawn pose, step by step, from the let-go that
// starts the trick to the touchdown, on the home track's pieces, ridden as a new player does (hold for speed, let go to
// hop).

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/freerun/FreerunState.h"
#include "game/riders/physics/Casts.h"
#include "game/riders/players/PlayerBase.h"
#include "game/riders/support/GameplayRide.h"

namespace Scrimlands::Testing {
namespace {

/// The rider's limbs and body, in the rig's own frame, seen from the side: up (y) and along the ride (z).
struct SideView {
    std::vector<float2> points;
    /// How far the board has turned from where it rests, in degrees, how far its deck is tipped from flat and how
    /// far its nose has swung about the vertical; 0 without a board.
    float boardTurn = 0;
    float boardTilt = 0;
    float boardYaw = 0;
    quaternion board{1, 0, 0, 0};

    static SideView Of(const PlayerBase& rider) {
        engine::SceneObject& rig = *rider.RigObject();
        const float4x4 toRig = glm::inverse(rig.LocalToWorldMatrix());
        SideView view;
        for (const char* name : {"hand_l", "hand_r", "foot_l", "foot_r", "hips", "head"}) {
            const engine::SceneObject* bone = rig.FindDescendant(name);
            const float3 at = bone ? float3(toRig * float4(bone->Position(), 1)) : float3(0);
            view.points.emplace_back(at.y, at.z);
        }
        if (const engine::SceneObject* board = rig.FindDescendant("board_bone")) {
            view.board = board->LocalRotation();
            const float turn = glm::degrees(glm::angle(board->LocalRotation()));
            view.boardTurn = std::min(turn, 360 - turn);
            const float3 up = board->LocalRotation() * float3(0, 1, 0);
            view.boardTilt = glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
            const float3 nose = board->LocalRotation() * float3(0, 0, 1);
            view.boardYaw = std::abs(glm::degrees(std::atan2(nose.x, nose.z)));
        }
        return view;
    }

    /// The most that any limb or the body has moved from where it was in `from`.
    float Moved(const SideView& from) const {
        float most = 0;
        for (size_t i = 0; i < points.size(); ++i) most = std::max(most, glm::distance(points[i], from.points[i]));
        return most;
    }
};

/// One quick trick as it was drawn: from its start to the step in which the rider left its clip.
struct DrawnTrick {
    int start = 0;
    int steps = 0;
    float moved = 0;
    float boardTurn = 0;
    /// The most that the board turned from one picture to the next, at 60 a second.
    float boardTurnInAPicture = 0;
    /// Whether a picture showed the deck on its edge, or the board upside down.
    bool boardOnEdge = false;
    bool boardUpsideDown = false;
    /// Whether the board turned over its length, as a kickflip or a heelflip does, rather than only spinning flat.
    bool flipped = false;
    /// Whether a picture showed the board's nose swung square across the ride, or pointing back.
    bool boardAcross = false;
    bool boardBackwards = false;
    /// Whether the board spun flat under the feet, as a shove-it does.
    bool spun = false;
    /// The board's tilt in the step in which the clip was left, at the touchdown or the clip's end.
    float boardTiltAtEnd = 0;
    /// The most that the board's nose stood swung about the vertical from that step to the end of the fade back to
    /// the ride pose.
    float boardYawAfter = 0;
};

/// The steps of the fade from a trick back to the ride pose, 0.2 s.
constexpr int FADE_STEPS = 12;

class TrickPoseTest : public GameplayRideTest, public testing::WithParamInterface<std::string> {};

TEST_P(TrickPoseTest, EveryQuickTrickOfAHopShowsOnTheRiderBeforeItTouchesDown) {
    const std::string& sport = GetParam();
    // A new player's rhythm: 50 steps held, 10 let go, no lean; every let-go hops and starts a quick trick, and the
    // hops off the rollers touch down from 16 steps on.
    hands = [](int step) { return PilotControls{.action = step % 60 < 50}; };
    std::vector<DrawnTrick> tricks;
    SideView atStart, last;
    bool inTrick = false;
    int sinceTrick = FADE_STEPS + 1;
    const RideOutcome outcome = Ride(sport, HomeTrackLane(sport), false, [&](int step) {
        const auto& rider = dynamic_cast<const PlayerBase&>(Rider());
        const bool now = rider.Animator().CurrentState() == "trick";
        const SideView view = SideView::Of(rider);
        if (now && !inTrick) {
            tricks.push_back({.start = step});
            atStart = view;
        }
        if (now) {
            DrawnTrick& trick = tricks.back();
            ++trick.steps;
            trick.moved = std::max(trick.moved, view.Moved(atStart));
            trick.boardTurn = std::max(trick.boardTurn, view.boardTurn);
            trick.boardTurnInAPicture =
                std::max(trick.boardTurnInAPicture,
                         glm::degrees(glm::angle(glm::normalize(view.board * glm::inverse(last.board)))));
            trick.boardOnEdge |= std::abs(view.boardTilt - 90) <= 15;
            trick.boardUpsideDown |= view.boardTilt >= 165;
            trick.flipped |= view.boardTilt > 120;
            trick.boardAcross |= std::abs(view.boardYaw - 90) <= 15;
            trick.boardBackwards |= view.boardYaw >= 165;
            trick.spun |= view.boardYaw > 120 && view.boardTilt < 30;
        } else if (inTrick) {
            tricks.back().boardTiltAtEnd = view.boardTilt;
            sinceTrick = 0;
        }
        if (!now && sinceTrick <= FADE_STEPS) {
            tricks.back().boardYawAfter = std::max(tricks.back().boardYawAfter, view.boardYaw);
            ++sinceTrick;
        }
        inTrick = now;
        last = view;
    });
    ASSERT_FALSE(outcome.failed) << outcome.Describe();
    ASSERT_GE(tricks.size(), 10u) << outcome.Describe();
    for (const DrawnTrick& trick : tricks) {
        const std::string where = fmt::format(
            "the trick from step {}, drawn for {} steps: moved {:.2f} m, the board turned {:.0f}, tipped {:.0f} "
            "at the end and swung {:.0f} after it, {:.0f} at most in a picture",
            trick.start, trick.steps, trick.moved, trick.boardTurn, trick.boardTiltAtEnd, trick.boardYawAfter,
            trick.boardTurnInAPicture);
        if (sport == "bmx") {
            // A hand, a foot or the body leaves its place by a sixth of the rider's height, in the plane that the
            // run's camera sees.
            EXPECT_GT(trick.moved, 0.3f) << where;
        } else {
            EXPECT_GT(trick.boardTurn, 150) << where << ": the board flips or spins under the feet";
            EXPECT_LT(trick.boardTiltAtEnd, 30) << where << ": the board comes round before the wheels meet the ground";
            EXPECT_LT(trick.boardYawAfter, 30) << where << ": the board lands nose first, not spinning back";
            if (trick.flipped) {
                // A flip over its length is seen as it goes: the deck on its edge, then the wheels up, each in a
                // picture of its own, and no picture turns it by more than a twelfth of a turn.
                EXPECT_TRUE(trick.boardOnEdge) << where;
                EXPECT_TRUE(trick.boardUpsideDown) << where;
                EXPECT_LE(trick.boardTurnInAPicture, 30) << where << ": the board flips over too fast to be seen";
            }
            if (trick.spun) {
                // So is a spin: the board square across the ride, then its nose pointing back, at the same pace.
                EXPECT_TRUE(trick.boardAcross) << where;
                EXPECT_TRUE(trick.boardBackwards) << where;
                EXPECT_LE(trick.boardTurnInAPicture, 30) << where << ": the board spins round too fast to be seen";
            }
        }
    }
    if (sport == "skate") {
        EXPECT_GE(std::ranges::count_if(tricks, &DrawnTrick::flipped), 4) << "kickflips and heelflips";
        EXPECT_GE(std::ranges::count_if(tricks, &DrawnTrick::spun), 2) << "shove-its";
    }
}

INSTANTIATE_TEST_SUITE_P(, TrickPoseTest, testing::Values("bmx", "skate"), [](const auto& info) { return info.param; });

// What the side camera sees of the Driftwood Kicker's spot trick, from its start to the touchdown: the bars of a
// barspin go round a whole turn on the drawn bike, and a tabletop lays the bike down on its side. With
// SCRIMLANDS_PICTURES naming a folder, every other step of the trick is saved there to be looked at.
class BmxSpotTrickPoseTest : public GameplayRideTest {
protected:
    struct Drawn {
        int steps = 0;
        /// How far the bars turned on the frame, added up from one step to the next, in degrees.
        float barsTravel = 0;
        /// The steps in which the frame lay tipped by more than 70 degrees from upright.
        int flatSteps = 0;
    };

    Drawn RideOver(const std::string& trick) {
        airSpotTrick = trick;
        const SportBlocks blocks = BlocksOf("bmx");
        drawTerrain = std::getenv("SCRIMLANDS_PICTURES") != nullptr;
        Drawn drawn;
        std::optional<quaternion> lastBars;
        bool spotTrick = false;
        const RideOutcome outcome = Ride("bmx", {blocks.start, "bmx_driftwood_kicker", blocks.end}, false, [&](int) {
            const auto& rider = dynamic_cast<const PlayerBase&>(Rider());
            const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
            const bool inTrick = rider.Animator().CurrentState() == "trick";
            if (!inTrick) spotTrick = false;
            if (inTrick && !lastBars) spotTrick = s.activeSpot != engine::Entity();
            if (!inTrick || !spotTrick) {
                lastBars.reset();
                return;
            }
            const engine::SceneObject& rig = *rider.RigObject();
            const quaternion bars = rig.FindDescendant("bike_bars")->LocalRotation();
            if (lastBars) {
                const float turn = glm::degrees(glm::angle(glm::normalize(bars * glm::inverse(*lastBars))));
                drawn.barsTravel += std::min(turn, 360 - turn);
            }
            lastBars = bars;
            const float3 up = rig.FindDescendant("bike_frame")->LocalRotation() * float3(0, 1, 0);
            drawn.flatSteps += up.y < std::cos(glm::radians(70.0f));
            if (drawTerrain && drawn.steps % 2 == 0) {
                engine::Camera& camera = *app.host.Graphics().MainCamera();
                camera.position = PlayerExtensions::GetPosition(Rider()) + float3(0, 1, -5);
                camera.rotation = engine::LookRotation({0, -0.05f, 1});
                app.host.Snapshot(fmt::format("{}-{:02}", trick, drawn.steps / 2));
            }
            ++drawn.steps;
        });
        EXPECT_FALSE(outcome.failed) << outcome.Describe();
        EXPECT_EQ(outcome.Calls("CompleteTrick"), outcome.Calls("StartAirTrick")) << outcome.Describe();
        EXPECT_GT(drawn.steps, 30) << trick << ": the spot trick was drawn for " << drawn.steps << " steps";
        return drawn;
    }
};

TEST_F(BmxSpotTrickPoseTest, TheBarspinTurnsTheDrawnBarsAWholeTurn) {
    const Drawn barspin = RideOver("bmxAirTrickBarspin");
    EXPECT_GT(barspin.barsTravel, 330);
    EXPECT_EQ(barspin.flatSteps, 0);
}

TEST_F(BmxSpotTrickPoseTest, TheTabletopLaysTheDrawnBikeOnItsSide) {
    const Drawn tabletop = RideOver("bmxAirTrickTabletop");
    // A sixth of a second or more, at 60 a second.
    EXPECT_GE(tabletop.flatSteps, 10);
}

/// One BMX spot trick, the kicker of its style that it is ridden over, and what the side camera must see of it: the
/// bars turned on the frame, the frame whipped round the head tube, laid over, the whole rider and bike spun round,
/// or a hand or foot off its place (degrees, metres; 0 where the trick does not ask for it), and for a can-can the left
/// foot swung over the top tube to the camera's side.
struct BmxSpotTrickShow {
    const char* trick;
    const char* block;
    float barsTravel = 0;
    float frameTravel = 0;
    float frameTilt = 0;
    float bodyTravel = 0;
    float limbMoved = 0;
    bool footOver = false;
};

void PrintTo(const BmxSpotTrickShow& show, std::ostream* out) {
    *out << show.trick << " over " << show.block;
}

class BmxSpotTrickShowTest : public GameplayRideTest, public testing::WithParamInterface<BmxSpotTrickShow> {};

// Every BMX spot trick of the catalogue shows on the drawn rider what its name says, and is over before the wheels
// touch down: the bars straight on the frame, the frame upright and the rider facing along the ride again when the
// clip is left.
TEST_P(BmxSpotTrickShowTest, TheClipShowsItsTrickAndEndsInTheRidingPose) {
    const BmxSpotTrickShow& show = GetParam();
    airSpotTrick = show.trick;
    const SportBlocks blocks = BlocksOf("bmx");
    // The turn of a bone from one picture to the next, folded to the shorter way round.
    const auto turned = [](quaternion from, quaternion to) {
        const float turn = glm::degrees(glm::angle(glm::normalize(to * glm::inverse(from))));
        return std::min(turn, 360 - turn);
    };
    struct Pose {
        quaternion bars, frame, body;
        SideView side;
    };
    std::optional<Pose> first, last, atEnd;
    float bars = 0, frame = 0, body = 0, tilt = 0, moved = 0, leftFootSide = -1;
    int steps = 0, touchdown = -1, leftAt = -1, airTime = 0;
    bool spotTrick = false;
    const RideOutcome outcome = Ride("bmx", {blocks.start, show.block, blocks.end}, false, [&](int step) {
        const auto& rider = dynamic_cast<const PlayerBase&>(Rider());
        const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
        const bool inTrick = rider.Animator().CurrentState() == "trick";
        if (inTrick && !spotTrick && !first) spotTrick = s.activeSpot != engine::Entity();
        if (!spotTrick) return;
        // The air counters start again at the step in which a wheel meets the ground.
        if (touchdown < 0 && s.airTime < airTime) touchdown = step;
        airTime = s.airTime;
        if (atEnd) return;
        const engine::SceneObject& rig = *rider.RigObject();
        const quaternion toRig = glm::inverse(rig.Rotation());
        const Pose pose{rig.FindDescendant("bike_bars")->LocalRotation(),
                        toRig * rig.FindDescendant("bike_frame")->Rotation(),
                        toRig * rig.FindDescendant("rig_character")->Rotation(), SideView::Of(rider)};
        if (!inTrick) {
            atEnd = pose;
            leftAt = step;
            return;
        }
        if (!first) first = pose;
        if (last) {
            bars += turned(last->bars, pose.bars);
            frame += turned(last->frame, pose.frame);
            body += turned(last->body, pose.body);
        }
        const float3 up = pose.frame * float3(0, 1, 0);
        tilt = std::max(tilt, glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f))));
        moved = std::max(moved, pose.side.Moved(first->side));
        // The frame's own right, which faces the camera, is +x; the top tube lies in its plane x = 0.
        const engine::SceneObject& bikeFrame = *rig.FindDescendant("bike_frame");
        const float3 leftFoot =
            glm::inverse(bikeFrame.LocalToWorldMatrix()) * float4(rig.FindDescendant("foot_l")->Position(), 1);
        leftFootSide = std::max(leftFootSide, leftFoot.x);
        last = pose;
        ++steps;
    });
    ASSERT_FALSE(outcome.failed) << outcome.Describe();
    ASSERT_GT(steps, 30) << "the spot trick was drawn for " << steps << " steps";
    ASSERT_TRUE(atEnd) << "the ride ended in the trick";
    ASSERT_GE(touchdown, 0) << "the ride ended in the air";
    const std::string drawn = fmt::format(
        "bars turned {:.0f} on the frame, frame turned {:.0f} and tipped {:.0f}, rider turned {:.0f}, a limb moved "
        "{:.2f} m, the left foot {:.2f} m right of the frame at most, in {} steps",
        bars, frame, tilt, body, moved, leftFootSide, steps);
    EXPECT_GE(bars, show.barsTravel) << drawn;
    EXPECT_GE(frame, show.frameTravel) << drawn;
    EXPECT_GE(tilt, show.frameTilt) << drawn;
    EXPECT_GE(body, show.bodyTravel) << drawn;
    EXPECT_GE(moved, show.limbMoved) << drawn;
    if (show.footOver) {
        EXPECT_GT(leftFootSide, 0.1f) << drawn;
    }
    const quaternion rest{1, 0, 0, 0};
    EXPECT_LT(turned(rest, atEnd->bars), 10) << "the bars are straight when the clip is left";
    EXPECT_LT(turned(rest, atEnd->frame), 10) << "the frame is upright when the clip is left";
    EXPECT_LT(turned(rest, atEnd->body), 10) << "the rider faces along the ride when the clip is left";
    EXPECT_LT(leftAt, touchdown) << "the clip was left at step " << leftAt << ", the wheels touched down at step "
                                 << touchdown;
}

INSTANTIATE_TEST_SUITE_P(
    , BmxSpotTrickShowTest,
    testing::Values(
        // The fresh spots' tricks, over the first kicker that a new player meets.
        BmxSpotTrickShow{.trick = "bmxAirTrickBarspin", .block = "bmx_driftwood_kicker", .barsTravel = 330},
        BmxSpotTrickShow{
            .trick = "bmxAirTrickCanCan", .block = "bmx_driftwood_kicker", .limbMoved = 0.4f, .footOver = true},
        BmxSpotTrickShow{
            .trick = "bmxAirTrickTurndown", .block = "bmx_driftwood_kicker", .barsTravel = 60, .frameTilt = 45},
        BmxSpotTrickShow{
            .trick = "bmxAirTrickToboggan", .block = "bmx_driftwood_kicker", .barsTravel = 60, .limbMoved = 0.3f},
        BmxSpotTrickShow{
            .trick = "bmxAirTrickTruckDriver", .block = "bmx_driftwood_kicker", .barsTravel = 330, .bodyTravel = 330},
        // The wild spots' tricks, over the big dune's kicker.
        BmxSpotTrickShow{.trick = "bmxAirTrickTabletop", .block = "bmx_big_dune", .frameTilt = 70},
        BmxSpotTrickShow{.trick = "bmxAirTrickTailwhip", .block = "bmx_big_dune", .frameTravel = 330},
        BmxSpotTrickShow{.trick = "bmxAirTrickSuperman", .block = "bmx_big_dune", .limbMoved = 1.0f},
        BmxSpotTrickShow{.trick = "bmxAirTrickNothing", .block = "bmx_big_dune", .limbMoved = 0.8f},
        BmxSpotTrickShow{.trick = "bmxAirTrickDoubleWhip", .block = "bmx_big_dune", .frameTravel = 690}),
    [](const auto& info) { return std::string(info.param.trick); });

// What the side camera sees of a skate spot's flip trick, from its start to the touchdown, over the Curb Cut's fresh
// spot: whatever else it does, the board goes over onto its back and comes round to land on its wheels, nose first.
class SkateSpotFlipPoseTest : public GameplayRideTest, public testing::WithParamInterface<std::string> {};

TEST_P(SkateSpotFlipPoseTest, TheBoardTurnsOverAndLandsOnItsWheels) {
    airSpotTrick = GetParam();
    const SportBlocks blocks = BlocksOf("skate");
    int steps = 0;
    float mostTilt = 0;
    std::optional<SideView> atEnd;
    bool spotTrick = false;
    const RideOutcome outcome = Ride("skate", {blocks.start, "skate_curb_cut", blocks.end}, false, [&](int) {
        const auto& rider = dynamic_cast<const PlayerBase&>(Rider());
        const bool inTrick = rider.Animator().CurrentState() == "trick";
        const SideView view = SideView::Of(rider);
        if (inTrick && !spotTrick) {
            spotTrick = entities.Get<PlayerSystemState>(Rider().PlayerEntity()).activeSpot != engine::Entity();
        }
        if (!spotTrick || atEnd) return;
        if (inTrick) {
            ++steps;
            mostTilt = std::max(mostTilt, view.boardTilt);
        } else {
            atEnd = view;
        }
    });
    ASSERT_FALSE(outcome.failed) << outcome.Describe();
    ASSERT_GT(steps, 30) << GetParam() << ": the spot trick was drawn for " << steps << " steps";
    ASSERT_TRUE(atEnd) << GetParam() << ": the ride ended in the trick";
    EXPECT_GE(mostTilt, 165) << GetParam() << ": the board tipped " << mostTilt << " at the most, never onto its back";
    EXPECT_LT(atEnd->boardTilt, 30) << GetParam();
    EXPECT_LT(atEnd->boardYaw, 30) << GetParam() << ": the board lands nose first";
}

INSTANTIATE_TEST_SUITE_P(, SkateSpotFlipPoseTest,
                         testing::Values("skateAirTrickVarialFlip", "skateAirTrickHardflip", "skateAirTrickTreFlip",
                                         "skateAirTrickImpossible", "skateAirTrickLaserFlip"),
                         [](const auto& info) { return info.param; });

class RunnerFlipPoseTest : public GameplayRideTest {};

// A front flip is drawn as the runner's whole body turning head over heels, not as a label over an upright runner.
TEST_F(RunnerFlipPoseTest, TheDrawnRunnerTurnsWithEveryFrontFlip) {
    // D pressed with each let-go, as the first lobby page says.
    hands = [](int step) { return PilotControls{.action = step % 60 < 50, .tilt = step % 60 >= 50 ? 1.0f : 0.0f}; };
    float mostTurned = 0, mostApart = 0;
    const RideOutcome outcome = Ride("freerun", HomeTrackLane("freerun"), false, [&](int) {
        const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
        if (s.flipDirection == 0 || run->Failed()) return;
        // Forward is +x, so a front flip tips the body's up from +y towards +x.
        const float3 up = dynamic_cast<const PlayerBase&>(Rider()).RigObject()->Rotation() * float3(0, 1, 0);
        const float drawn = glm::degrees(std::atan2(up.x, up.y));
        const float apart = std::abs(std::remainder(drawn - (s.flipAngle + s.tiltAngle), 360.0f));
        mostApart = std::max(mostApart, apart);
        mostTurned = std::max(mostTurned, std::abs(drawn));
    });
    std::cout << "[ flips ] " << outcome.Describe() << "\n";
    EXPECT_GE(outcome.Calls("FrontFlipDone"), 5) << outcome.Describe();
    EXPECT_GT(mostTurned, 170) << "the runner was drawn upside down";
    EXPECT_LT(mostApart, 10) << "the drawn body keeps up with the flip";
}

class RunnerAirTrickPoseTest : public GameplayRideTest {};

// The Alley Gap's fresh spot gives the Star Jump, which the side camera must see as the X of its card: the body turned
// to face the camera, arms up and feet wide apart, not the take-off's stride.
TEST_F(RunnerAirTrickPoseTest, TheStarJumpOverTheAlleyGapIsDrawnAsAnXFacingTheCamera) {
    const Tricks fresh = TrickCatalogue().Of(Sport::FREERUN, TrickType::airSpot, TrickStyle::FRESH);
    ASSERT_FALSE(fresh.empty());
    ASSERT_EQ(fresh.front()->GetAnimation(), "tricks/freerun/star_jump");
    const SportBlocks blocks = BlocksOf("freerun");
    int trickSteps = 0, xSteps = 0;
    float widest = 0;
    const RideOutcome outcome = Ride("freerun", {blocks.start, "freerun_alley_gap", blocks.end}, false, [&](int) {
        const auto& rider = dynamic_cast<const PlayerBase&>(Rider());
        if (entities.Get<PlayerSystemState>(Rider().PlayerEntity()).trickPhase == TrickPhase::COMPLETED) return;
        ++trickSteps;
        // Hands, then feet, up (x) and along the ride (y) in the camera's view.
        const SideView view = SideView::Of(rider);
        const float feetApart = std::abs(view.points[2].y - view.points[3].y);
        const bool armsUp = std::min(view.points[0].x, view.points[1].x) > view.points[5].x;
        widest = std::max(widest, feetApart);
        xSteps += feetApart > 0.8f && armsUp && rider.Animator().CurrentState() == "trick";
    });
    ASSERT_FALSE(outcome.failed) << outcome.Describe();
    ASSERT_EQ(outcome.Calls("StartAirTrick"), 1) << outcome.Describe();
    EXPECT_GT(trickSteps, 30) << outcome.Describe();
    // A third of the trick or more, with the feet a metre apart at the widest.
    EXPECT_GT(xSteps * 3, trickSteps) << "the feet were " << widest << " apart at the widest";
}

/// A vault trick, where a runner vaults it, and how the move goes over the wall.
struct VaultPose {
    std::string trick;
    /// Whether it is vaulted on a wall's vault spot that holds it, or is the default vault of a wall without one.
    bool onSpot = true;
    /// Whether the move puts a hand on the wall's top.
    bool handVault = true;
    /// Whether the soles pass over the top close enough to skim it.
    bool solesSkim = false;
};

void PrintTo(const VaultPose& pose, std::ostream* out) {
    *out << pose.trick;
}

class RunnerVaultPoseTest : public GameplayRideTest, public testing::WithParamInterface<VaultPose> {};

// Over the wall the drawn runner goes over its top and not through it, and on a hand vault puts a hand on the top,
// whether the let-go came two steps ahead of the wall, as the first lobby says, or late, a step ahead: it neither sits
// in the air above the wall nor goes into it.
TEST_P(RunnerVaultPoseTest, OverTheWallNoLimbGoesIntoItAndAHandIsOnItsTop) {
    const VaultPose& pose = GetParam();
    // The ankle stands this high over the sole, and the hand reaches this far below the wrist.
    constexpr float ANKLE = 0.08f, HAND = 0.16f;
    constexpr float SKIM = 0.1f;
    const std::pair<const char*, float> LIMBS[] = {
        {"hand_l", HAND}, {"hand_r", HAND}, {"foot_l", ANKLE}, {"foot_r", ANKLE}};
    // A spot's trick is vaulted over the wall of the chimney stack, which carries a vault spot.
    const SportBlocks blocks = BlocksOf("freerun");
    const std::vector<std::string> lane =
        pose.onSpot ? std::vector<std::string>{blocks.start, "freerun_chimney_stack", blocks.end}
                    : HomeTrackLane("freerun");
    vaultSpotTrick = pose.onSpot ? pose.trick : "";
    for (const float ahead : {2.2f, 1.1f}) {
        SCOPED_TRACE(fmt::format("let go {} ahead", ahead));
        hands = [this, ahead, lettingGo = 0](int) mutable {
            const float3 p = PlayerExtensions::GetPosition(Rider());
            const bool wall = Raycast::Cast({p.x, p.y + 0.8f, p.z}, {p.x + ahead, p.y + 0.8f, p.z},
                                            PlayerUtils::PLAYER_CAST_COLLISION_FILTER)
                                  .result;
            lettingGo = wall && lettingGo == 0 ? 10 : std::max(lettingGo - 1, 0);
            return PilotControls{.action = lettingGo == 0};
        };
        /// What one vault of the trick showed over the wall.
        struct Vault {
            int overTheWall = 0;
            float nearestHand = 1, highestSole = -1, deepestLimb = 1;
        };
        std::vector<Vault> vaults;
        bool wasVaulting = false, ours = false;
        const RideOutcome outcome = Ride("freerun", lane, false, [&](int) {
            const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
            const bool vaulting = s.m_freerunState == FreerunState::VAULT && s.vaultAnimationTime >= 0;
            if (vaulting && !wasVaulting) {
                const auto* combo = run->CurrentCombo();
                ours = combo && combo->CurrentTrick() && combo->CurrentTrick()->trick->id == pose.trick;
                if (ours) vaults.emplace_back();
            }
            wasVaulting = vaulting;
            if (!vaulting || !ours) return;
            const float top = s.vaultContactPosition.y;
            const auto overTheWall = [&](float3 at) {
                return Raycast::Cast({at.x, top + 0.3f, at.z}, {at.x, top - 0.3f, at.z},
                                     PlayerUtils::PLAYER_CAST_COLLISION_FILTER)
                    .result;
            };
            const engine::SceneObject& rig = *dynamic_cast<const PlayerBase&>(Rider()).RigObject();
            Vault& vault = vaults.back();
            // Each limb that is over the wall keeps above its top, and a hand over it comes down on it.
            for (const auto& [bone, reach] : LIMBS) {
                const float3 at = rig.FindDescendant(bone)->Position();
                if (!overTheWall(at)) continue;
                vault.deepestLimb = std::min(vault.deepestLimb, at.y - reach - top);
                if (reach == HAND) vault.nearestHand = std::min(vault.nearestHand, at.y - reach - top);
            }
            if (!overTheWall(PlayerExtensions::GetPosition(Rider()))) return;
            ++vault.overTheWall;
            const auto height = [&](const char* bone) { return rig.FindDescendant(bone)->Position().y - top; };
            vault.highestSole = std::max(vault.highestSole, std::min(height("foot_l"), height("foot_r")) - ANKLE);
        });
        ASSERT_TRUE(outcome.finished) << outcome.Describe();
        // The home track has three walls without a spot; the chimney stack's lane has one wall with a spot.
        ASSERT_EQ(vaults.size(), pose.onSpot ? 1u : 3u) << pose.trick << ": " << outcome.Describe();
        for (const Vault& vault : vaults) {
            std::cout << fmt::format(
                "[ vault ] {} let go {} ahead: hands down to {:.2f}, soles up to {:.2f}, limbs "
                "down to {:.2f}, over the wall {} steps\n",
                pose.trick, ahead, vault.nearestHand, vault.highestSole, vault.deepestLimb, vault.overTheWall);
            EXPECT_GT(vault.overTheWall, 2) << "the vault passed over its wall";
            EXPECT_GT(vault.deepestLimb, -SKIM) << "a limb went into the wall";
            if (pose.handVault) {
                EXPECT_LT(vault.nearestHand, 0.05f) << "no hand came down on the wall";
            }
            if (pose.solesSkim) {
                EXPECT_LT(vault.highestSole, SKIM) << "the soles passed over the top, clear of it";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, RunnerVaultPoseTest,
                         testing::Values(VaultPose{"freerunVaultTrickSafetyVault", false, true, true},
                                         VaultPose{"freerunVaultTrickSpeedVault", true, true, true},
                                         VaultPose{"freerunVaultTrickKongVault"},
                                         VaultPose{"freerunVaultTrickShoulderRoll", true, false}),
                         [](const auto& info) { return info.param.trick.substr(17); });

}  // namespace
}  // namespace Scrimlands::Testing

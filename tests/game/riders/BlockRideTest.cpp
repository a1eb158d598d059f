// The autopilot rides the built blocks of every sport, one at a time and in seeded shuffles, on the ground and the
// rails and walls that the block generator lays out, with the riders' own systems and the action button only.

#include <random>

#include "autopilot/pilot/Autopilot.h"
#include "content/world/Levels.h"
#include "engine/files/Files.h"
#include "foundation/text/Strings.h"
#include "framework/app/entities/Authoring.h"
#include "framework/levels/meshing/GeneratedChunkData.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/freerun/FreerunState.h"
#include "game/riders/players/FreerunPlayer.h"
#include "game/riders/players/SkatePlayer.h"
#include "game/riders/skate/SportRiderTest.h"
#include "game/riders/support/BuiltSurroundings.h"

namespace Scrimlands::Testing {
namespace {

using engine::Json;

std::filesystem::path Checkout() {
    return engine::ProgramPath().parent_path().parent_path().parent_path().parent_path();
}

Json Blocks(const std::string& sport) {
    return Json::Parse(engine::ReadTextFile(Checkout() / "content/blocks" / (sport + ".json")));
}

/// What a ride did, by the run's own counts.
struct RideOutcome {
    bool finished = false;
    bool failed = false;
    /// Whether the rider was left for its ragdoll.
    bool ragdoll = false;
    int steps = 0;
    float endX = 0;
    /// The longest flight, in steps, and the most that the rider turned in one, in degrees.
    int longestFlight = 0;
    float mostTurn = 0;
    std::map<std::string, int> calls;

    std::string Describe() const {
        std::string text = fmt::format("{} after {} steps at x {:.2f}, flight {} steps, turn {:.0f}:",
                                       finished ? "finished"
                                       : failed ? "failed"
                                                : "stuck",
                                       steps, endX, longestFlight, mostTurn);
        for (const auto& [name, count] : calls) text += fmt::format(" {} {}", name, count);
        return text;
    }
};

/// A run that knows whether the rider is in the air, as the scoring does.
class AirRun : public SlideRun {
public:
    void InAir() override {
        SlideRun::InAir();
        inAir = true;
    }
    void OnGround(float airTime) override {
        SlideRun::OnGround(airTime);
        inAir = false;
    }

    bool inAir = false;
};

class BlockRideTest : public SportRiderTest {
protected:
    BlockRideTest() {
        slideRun = airRun;
        run = airRun;
        Tolvex::SetSingleton<RiderRun>(entities, run);
        TrickResponseData grind;
        grind.trickId = "grind";
        grind.trickType = TrickType::defaultGrind;
        grind.lengthSeconds = 0.5f;
        grind.animation = "main.grind";
        slideRun->grindTrick = New<Trick>(grind);
        TrickResponseData vault = grind;
        vault.trickId = "speed_vault";
        vault.trickType = TrickType::defaultVault;
        vault.animation = "main.speed_vault";
        slideRun->vaultTrick = New<Trick>(vault);
    }

    /// Lays the blocks end to end, each entering where the one before it left, and rides them from the first one's
    /// start (or its entry) to the last one's goal (or its exit).
    RideOutcome Ride(const std::string& sport, const std::vector<std::string>& ids, bool landBadly = false) {
        const Json source = Blocks(sport);
        std::vector<float2> ground;
        std::vector<PilotView::Obstacle> obstacles;
        float2 origin{0, 0};
        std::optional<float3> start, goal;
        for (const std::string& id : ids) {
            const Content::BlockView view = Content::ViewBlock(source, sport, id);
            const float2 shift = origin - view.ground.front();
            for (const float2& point : view.ground) {
                if (!ground.empty() && point + shift == ground.back()) continue;
                ground.push_back(point + shift);
            }
            for (const auto& [name, local] : view.placements) {
                const float3 at = local + float3(shift, 0);
                if (name == "spot/level_start" && !start) start = at;
                if (name == "spot/level_end") goal = at;
                if (name.starts_with("spot/spot_air_")) AddAirSpot(at, name);
                if (name.starts_with("spot/spot_")) {
                    const bool air = name.starts_with("spot/spot_air_");
                    obstacles.push_back({name.starts_with("spot/spot_grind")   ? SpotType::GRIND
                                         : name.starts_with("spot/spot_vault") ? SpotType::VAULT
                                                                               : SpotType::AIR,
                                         at.x, air ? AirTimeOf(name) : 0});
                }
                Place(name, at);
            }
            origin = ground.back();
        }
        std::ranges::stable_sort(obstacles, {}, &PilotView::Obstacle::x);
        AddGround(ground);
        run->finishX = goal ? goal->x : origin.x - 1;

        Step();
        const float3 from = start.value_or(float3(ground.front() + float2(1, 0), 0));
        if (sport == "freerun") GiveRunnerASpotTrick();
        Ptr<PlayerBase> player = Create(sport, from);
        AutopilotPolicy policy(landBadly);
        RideOutcome outcome;
        bool wasInAir = false;
        int stepsInState = 0;
        FreerunState lastState = FreerunState::NOT_SET;
        const int LIMIT = 60 * 30 * int(ids.size());
        for (; outcome.steps < LIMIT; ++outcome.steps) {
            const bool inAir = airRun->inAir;
            stepsInState = inAir == wasInAir ? stepsInState + 1 : 0;
            wasInAir = inAir;
            const PilotView view{Position(*player).x, Autopilot::Pitch(*player), inAir, stepsInState, false, obstacles};
            const PilotControls controls = policy.Decide(view);
            if (inAir) outcome.longestFlight = std::max(outcome.longestFlight, stepsInState);
            outcome.mostTurn = std::max(outcome.mostTurn, std::abs(glm::degrees(policy.Turn())));
            Input().jump = controls.action;
            Input().steering.x = controls.tilt;
            Step();
            if (sport == "freerun") {
                const FreerunState state = State(*player).m_freerunState;
                if (state != lastState) ++outcome.calls[fmt::format("state {}", engine::EnumName(state))];
                lastState = state;
            }
            if (run->Calls("Finish") > 0 || run->Calls("Fail") > 0) break;
        }
        // The rider's finish takes a moment to brake and stand.
        Step(30);
        outcome.finished = run->Calls("Finish") > 0;
        outcome.failed = run->Calls("Fail") > 0;
        outcome.endX = Position(*player).x;
        outcome.ragdoll = player->CharacterRagdollEntity() != engine::Entity() &&
                          entities.Has<engine::Disabled>(player->PlayerEntity());
        for (const auto& [name, count] : run->calls) outcome.calls[name] += count;
        if (airRun->vaultRequests > 0) outcome.calls["vault requests"] = airRun->vaultRequests;
        return outcome;
    }

    Ptr<PlayerBase> Create(const std::string& sport, float3 at) {
        if (sport == "bmx") return CreateLive<BmxPlayer>(at);
        if (sport == "skate") return CreateLive<SkatePlayer>(at);
        return CreateLive<FreerunPlayer>(at);
    }

    /// Rails, walls and fail volumes as their templates make them; the rest is scenery or markers.
    void Place(const std::string& name, float3 at) {
        if (name.starts_with("spot/rail_")) {
            const float length = std::stof(name.substr(10)) * 0.5555556f;
            const engine::Entity rail = scene->AddStatic(::Testing::PhysicsScene::Box({length, 0.08f, 0.12f}),
                                                         at + float3(length / 2, -0.04f, 0));
            entities.Add<GrindTag>(rail);
        } else if (name.starts_with("prop/wall_")) {
            const float height = std::stof(name.substr(10)) / 10 * 0.5555556f;
            const engine::Entity wall =
                scene->AddStatic(::Testing::PhysicsScene::Box({0.5f, height, 2.4f}), at + float3(0, height / 2, 0));
            entities.Add<Tolvex::NarrowphaseContactsTag>(wall);
        } else if (name.starts_with("trigger/fail_")) {
            const float width = std::stof(name.substr(13)) * 0.5555556f;
            AddVolume(at + float3(0, 0.5f, 0), {width - 0.2f, 1, 6}, PhysicsLayers::FAIL_TRIGGER, FailTriggerTag{});
        }
    }

    /// The flight that an air spot's template names in tenths of a second.
    static float AirTimeOf(const std::string& name) { return std::stof(name.substr(name.rfind('_') + 1)) / 10; }

    /// An air spot's volume, about as large as the generator makes that of a gap, with the flight that its template
    /// names in tenths of a second.
    void AddAirSpot(float3 at, const std::string& name) {
        const engine::Entity spot =
            AddVolume(at, {3.3f, 2.2f, 3}, PhysicsLayers::SPOT_TRIGGER,
                      SpotData{.type = SpotType::AIR, .style = TrickStyle::FRESH, .slotCount = 1});
        entities.Add(spot, AirSpotData{.airTime = AirTimeOf(name)});
    }

    /// The trick that a runner plays in an air spot.
    void GiveRunnerASpotTrick() {
        TrickResponseData data;
        data.trickId = "dash";
        data.trickType = TrickType::airSpot;
        data.sport = Sport::FREERUN;
        data.style = TrickStyle::FRESH;
        data.lengthSeconds = 0.8f;
        data.tailSeconds = 0.3f;
        data.animation = "main.dash";
        airRun->airTrick = {.trick = New<Trick>(data), .isLastTrick = true, .trickState = AirTrickSource::SPOT};
    }

    Ptr<AirRun> airRun = New<AirRun>();
};

/// A sport's start block, end block and pieces, in the order of their source.
struct SportBlocks {
    std::string start, end;
    std::vector<std::string> pieces;
};

SportBlocks BlocksOf(const std::string& sport) {
    SportBlocks blocks;
    const Json source = Blocks(sport);
    for (const auto& [id, block] : source["blocks"].AsObject()) {
        const Json* kind = block.Find("kind");
        if (kind && kind->AsString() == "start") {
            blocks.start = id;
        } else if (kind && kind->AsString() == "end") {
            blocks.end = id;
        } else {
            blocks.pieces.push_back(id);
        }
    }
    return blocks;
}

class EachPieceTest : public BlockRideTest, public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(EachPieceTest, TheAutopilotRidesFromTheStartOverThePieceToTheGoal) {
    const auto& [sport, piece] = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    const RideOutcome outcome = Ride(sport, {blocks.start, piece, blocks.end});
    EXPECT_TRUE(outcome.finished) << outcome.Describe();
    EXPECT_FALSE(outcome.failed) << outcome.Describe();
    std::cout << "[ ride ] " << sport << " " << piece << ": " << outcome.Describe() << "\n";
}

std::vector<std::pair<std::string, std::string>> AllPieces() {
    std::vector<std::pair<std::string, std::string>> all;
    for (const char* sport : {"bmx", "skate", "freerun"}) {
        for (const std::string& piece : BlocksOf(sport).pieces) all.emplace_back(sport, piece);
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(, EachPieceTest, testing::ValuesIn(AllPieces()),
                         [](const auto& info) { return info.param.second; });

class ShuffleTest : public BlockRideTest, public testing::WithParamInterface<std::pair<std::string, int>> {};

TEST_P(ShuffleTest, TheAutopilotRidesASeededShuffleOfFivePieces) {
    const auto& [sport, seed] = GetParam();
    SportBlocks blocks = BlocksOf(sport);
    std::mt19937 random(seed);
    std::ranges::shuffle(blocks.pieces, random);
    std::vector<std::string> lane{blocks.start};
    lane.insert(lane.end(), blocks.pieces.begin(), blocks.pieces.begin() + 5);
    lane.push_back(blocks.end);
    const RideOutcome outcome = Ride(sport, lane);
    EXPECT_TRUE(outcome.finished) << Kandrel::Join(lane, " ") << ": " << outcome.Describe();
    std::cout << "[ ride ] " << sport << " shuffle " << seed << ": " << outcome.Describe() << "\n";
}

INSTANTIATE_TEST_SUITE_P(, ShuffleTest,
                         testing::Values(std::pair<std::string, int>{"bmx", 1}, std::pair<std::string, int>{"bmx", 2},
                                         std::pair<std::string, int>{"skate", 1},
                                         std::pair<std::string, int>{"skate", 2},
                                         std::pair<std::string, int>{"freerun", 1},
                                         std::pair<std::string, int>{"freerun", 2}),
                         [](const auto& info) { return fmt::format("{}{}", info.param.first, info.param.second); });

class WholeSportTest : public BlockRideTest, public testing::WithParamInterface<std::string> {};

TEST_P(WholeSportTest, OverEveryPieceInOneLaneTheRiderShowsTheSportsMoves) {
    // The moves that the sport's spots call for, each at least once.
    const std::map<std::string, std::vector<std::string>> moves{
        {"bmx", {"StartAirTrick", "BackFlipDone", "StartManual", "StartGrind"}},
        {"skate", {"StartAirTrick", "BackFlipDone", "StartManual", "StartGrind"}},
        {"freerun",
         {"StartAirTrick", "vault requests", "state CLIMB_HIGH", "state CLIMB_LOW", "StartGrind", "StartSlide"}},
    };
    const std::string& sport = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    std::vector<std::string> lane{blocks.start};
    lane.insert(lane.end(), blocks.pieces.begin(), blocks.pieces.end());
    lane.push_back(blocks.end);
    const RideOutcome outcome = Ride(sport, lane);
    std::cout << "[ ride ] " << sport << " all pieces: " << outcome.Describe() << "\n";
    EXPECT_TRUE(outcome.finished) << outcome.Describe();
    for (const std::string& move : moves.at(sport)) {
        EXPECT_GT(outcome.calls.contains(move) ? outcome.calls.at(move) : 0, 0) << move;
    }
}

INSTANTIATE_TEST_SUITE_P(, WholeSportTest, testing::Values("bmx", "skate", "freerun"),
                         [](const auto& info) { return info.param; });

TEST_F(BlockRideTest, LeaningThroughEveryFlightLandsBadlyAndBailsIntoTheRagdoll) {
    const SportBlocks blocks = BlocksOf("bmx");
    // Its dune gives the longest flights of the beach.
    const RideOutcome outcome = Ride("bmx", {blocks.start, "bmx_big_dune", blocks.end}, true);
    std::cout << "[ ride ] bmx leaning: " << outcome.Describe() << "\n";
    EXPECT_TRUE(outcome.failed) << outcome.Describe();
    EXPECT_FALSE(outcome.finished);
    EXPECT_TRUE(outcome.ragdoll);
    EXPECT_TRUE(tutorialSurroundings->musicMuffled);
}

class BuiltRigRideTest : public BlockRideTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(BuiltCatalog())) << "the built content is missing: " << BuiltCatalog();
        Tolvex::RegisterAuthoringBehaviours(host.Behaviours());
        built = New<BuiltSurroundings>(assets, host.Behaviours());
        Tolvex::SetSingleton<RiderSurroundings>(entities, Ptr<RiderSurroundings>(built));
    }

    Ptr<BuiltSurroundings> built;
};

TEST_P(BuiltRigRideTest, TheBuiltRiderRidesEveryPieceOfItsSportToTheGoal) {
    const std::string& sport = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    std::vector<std::string> lane{blocks.start};
    lane.insert(lane.end(), blocks.pieces.begin(), blocks.pieces.end());
    lane.push_back(blocks.end);
    const RideOutcome outcome = Ride(sport, lane);
    std::cout << "[ ride ] built " << sport << " rider, all pieces: " << outcome.Describe() << "\n";
    EXPECT_TRUE(outcome.finished) << outcome.Describe() << "\n" << log.Text();
}

TEST_P(BuiltRigRideTest, LeaningThroughEveryFlightBailsIntoTheBuiltRagdoll) {
    // The runner drops off steps, where no spot's trick holds its flip back.
    const std::map<std::string, std::string> bigJumps{
        {"bmx", "bmx_big_dune"}, {"skate", "skate_big_bank"}, {"freerun", "freerun_roof_steps"}};
    const std::string& sport = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    const RideOutcome outcome = Ride(sport, {blocks.start, bigJumps.at(sport), blocks.end}, true);
    EXPECT_TRUE(outcome.failed) << outcome.Describe();
    EXPECT_TRUE(outcome.ragdoll) << outcome.Describe();
}

INSTANTIATE_TEST_SUITE_P(, BuiltRigRideTest, testing::Values("bmx", "skate", "freerun"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Scrimlands::Testing

#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/math/Random.h"
#include "engine/serialization/Json.h"
#include "game/riders/support/GameplayRide.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/RunResultStates.h"

namespace Scrimlands {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

/// A lane along x from 0 to 40 at z 2, rising 4 units over its second stretch, with the rider just past its start.
GameState::CameraLane Lane(float riderX = 0.2f) {
    GameState::CameraLane lane;
    lane.riderPoint = float3(riderX, 1, -3);
    lane.cameraPosition = float3(7, 8, -9);
    lane.endX = 40;
    lane.waypoints = {float3(0, 0, 2), float3(10, 0, 2), float3(30, 4, 2), float3(50, 4, 2)};
    lane.laneZ = 2;
    return lane;
}

TEST(CameraPlacementTest, FromTheRiderToTheFullZoomOut) {
    struct Case {
        const char* name;
        float requested;
        float3 position;
        float pitch;
    };
    // Past the first waypoint by x - 0.5, the camera rises by sin(u·π/2)·13 and backs off from 3 to 20.
    const float s20 = std::sin(19.5f / 20 * 3.14159265f / 2);
    for (const Case& c : {
             Case{"minus infinity is the rider", -INF, float3(0.2f, 1, 2 - 3), 0},
             Case{"NaN is the lane's end", std::nanf(""), float3(40, 4 + 13, 2 - 20), 30},
             Case{"beyond the end stops at it", 100, float3(40, 4 + 13, 2 - 20), 30},
             Case{"half way on the second stretch", 20, float3(20, 2 + s20 * 13, 2 - (3 + s20 * 17)), 30},
         }) {
        float3 rotation;
        const float3 position = GameState::CameraPositionBetweenSpots(rotation, c.requested, Lane());
        EXPECT_NEAR(position.x, c.position.x, 1e-4f) << c.name;
        EXPECT_NEAR(position.y, c.position.y, 1e-4f) << c.name;
        EXPECT_NEAR(position.z, c.position.z, 1e-4f) << c.name;
        EXPECT_NEAR(rotation.x, c.pitch, 1e-4f) << c.name;
        EXPECT_EQ(rotation.y, 0) << c.name;
    }
}

TEST(CameraPlacementTest, FirstStretchStartsAtTheRiderAndPitchesUp) {
    float3 rotation;
    const float3 position = GameState::CameraPositionBetweenSpots(rotation, 5.1f, Lane(0.2f));
    // t = (5.1 - 0.2) / (10 - 0.2) = 0.5: the eased height is half way from the rider's 1 to the waypoint's 0.
    const float u = (5.1f - 0.5f) / 20;
    const float s = std::sin(u * 3.14159265f / 2);
    EXPECT_NEAR(rotation.x, 15, 1e-3f);
    EXPECT_NEAR(position.y, 0.5f + s * 13, 1e-3f);
    EXPECT_NEAR(position.z, 2 - (3 + s * 17), 1e-3f);
}

TEST(CameraPlacementTest, WithoutWaypointsTheCameraKeepsItsHeightAndDepth) {
    GameState::CameraLane lane = Lane();
    lane.waypoints = {float3(0, 0, 2)};
    float3 rotation;
    const float3 position = GameState::CameraPositionBetweenSpots(rotation, 12, lane);
    EXPECT_EQ(position, float3(12, 8, -9));
    EXPECT_EQ(rotation, float3(30, 0, 0));
}

TEST(RunCheerTest, ScoreChoosesTheKindOfMessage) {
    struct Case {
        int score;
        std::optional<int> required;
        int best;
        Sport sport;
        const char* prefix;
    };
    engine::Random random(7);
    for (const Case& c : {
             Case{5000, 5000, 9000, Sport::BMX, "high_score_"},
             Case{9000, 9000, 100, Sport::BMX, "high_score_"},
             // A best matched or beaten below the score to beat is no beaten score, and is told it fell short.
             Case{100, 9000, 100, Sport::BMX, "new_best_short_"},
             Case{300, 500, 250, Sport::BMX, "new_best_short_"},
             Case{150, 250, 0, Sport::FREERUN, "new_best_short_"},
             // With no trial open (a jam, or a trial on its wait) a best has no target to fall short of.
             Case{4000, std::nullopt, 3500, Sport::SKATE, "new_best_"},
             Case{0, 500, 0, Sport::BMX, "tip_generic_"},
             Case{0, std::nullopt, 0, Sport::FREERUN, "tip_parkour_"},
             Case{2999, 9000, 9000, Sport::FREERUN, "tip_parkour_"},
             Case{3000, 9000, 9000, Sport::FREERUN, "finish_run_"},
             Case{2999, 9000, 9000, Sport::BMX, "tip_generic_"},
             Case{2999, std::nullopt, 9000, Sport::SKATE, "tip_generic_"},
         }) {
        for (int draw = 0; draw < 20; ++draw) {
            const std::string key = RunFinishState::ChooseCheer(c.score, c.required, c.best, c.sport, random);
            ASSERT_TRUE(key.starts_with(c.prefix)) << key << " for " << c.score;
            if (std::string_view(c.prefix) == "new_best_") {
                ASSERT_FALSE(key.starts_with("new_best_short_")) << key;
            }
            const int number = std::stoi(key.substr(key.size() - 2));
            EXPECT_GE(number, 1);
            const std::string_view prefix = c.prefix;
            EXPECT_LE(number, prefix.starts_with("tip")        ? 4
                              : prefix.starts_with("new_best") ? RunFinishState::NEW_BEST_MESSAGE_COUNT
                                                               : 10);
        }
    }
}

/// The English text of a key in one of the content's text files; empty when it has none.
std::string EnglishText(std::string_view file, const std::string& key) {
    const engine::Json texts =
        engine::Json::Parse(engine::ReadTextFile(Testing::Checkout() / "content/texts/en-US" / file));
    const engine::Json* found = texts.Find(key);
    return found ? found->AsString() : "";
}

TEST(RunCheerTest, TheWordsOfEachKindClaimOnlyWhatItsRunDid) {
    const auto words = [](const char* prefix, int count) {
        std::vector<std::string> found;
        for (int i = 1; i <= count; ++i) found.push_back(EnglishText("flow.json", fmt::format("{}{:02}", prefix, i)));
        return found;
    };
    // A run over the score to beat is told so, never that it fell short.
    for (std::string text : words("high_score_", 10)) {
        EXPECT_FALSE(text.empty());
        for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
        for (const char* word : {"try", "next time", "short", "almost", "nearly"})
            EXPECT_EQ(text.find(word), std::string::npos) << text;
    }
    // A new best with no trial open beat no target.
    for (const std::string& text : words("new_best_", RunFinishState::NEW_BEST_MESSAGE_COUNT)) {
        EXPECT_FALSE(text.empty());
        for (const char* word : {"arget", "beat", "Beat", "clear"})
            EXPECT_EQ(text.find(word), std::string::npos) << text;
    }
    // A new best under an open trial's score says that the score to beat was not reached, and never that it was.
    for (std::string text : words("new_best_short_", RunFinishState::NEW_BEST_MESSAGE_COUNT)) {
        for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(text.find("score"), std::string::npos) << text;
        const bool saysShort = std::ranges::any_of(std::vector<std::string_view>{"short", "not", "still"},
                                                   [&](std::string_view word) { return text.find(word) != text.npos; });
        EXPECT_TRUE(saysShort) << text;
        for (const char* word : {"beaten!", "cleared", "target down", "over the target", "over the score"})
            EXPECT_EQ(text.find(word), std::string::npos) << text;
    }
}

// A runner who comes from another sport has the tutorial off: the lobby's mission and the result's tips are all that
// tell it that a plain jump scores nothing on foot and that a let-go just before a low wall vaults it. The tips follow
// only a short run that beat neither the trial nor the best, so the mission, in sight in every lobby, says it too: held
// into the wall, the runner stops and climbs it, which a player takes for the vault, and the mission never moves.
TEST(RunCheerTest, ARunnersOwnWordsSayWhatScoresOnFootAndWhatAVaultIs) {
    std::string tips;
    for (int i = 1; i <= 4; ++i) tips += EnglishText("flow.json", fmt::format("tip_parkour_{:02}", i)) + "\n";
    EXPECT_NE(tips.find("jumps score nothing"), std::string::npos) << tips;
    EXPECT_NE(tips.find("let go just before a low wall to vault"), std::string::npos) << tips;
    const std::string mission = EnglishText("data.json", "mission_freerun_vaults");
    for (const char* words : {"low wall", "vault", "go just before"})
        EXPECT_NE(mission.find(words), std::string::npos) << mission << " lacks " << words;
    // Past the first trial no slow motion asks for the let-go at a wall, and a runner who holds Space into one stands
    // there for good: the coach's first page, which taught holding for speed, says so.
    const std::string coach = EnglishText("flow.json", "tutorial_3_1_freerun");
    for (const char* words : {"low wall", "vault", "held into it", "stop", "until you let go"})
        EXPECT_NE(coach.find(words), std::string::npos) << coach << " lacks " << words;
    // A plain vault done again in the same run pays half each time (the first run's walls pay 150, 75 and 38), and
    // nothing on the floater says why: the page does, or the points seem to shrink for nothing.
    for (const char* words : {"vault repeated", "half each time"})
        EXPECT_NE(coach.find(words), std::string::npos) << coach << " lacks " << words;
}

TEST(RunCheerTest, TheBestBesideTheScoreToBeatIsNamedTheTracksAsOnTheTrialPanel) {
    // The run's best is the track's, from any earlier run; the trial is won only by a run while it is open, so a
    // plain "Best" above the score to beat reads as a trial already won.
    EXPECT_EQ(EnglishText("run.json", "previous_best"), EnglishText("menus.json", "best_score"));
    EXPECT_NE(EnglishText("menus.json", "best_score").find("rack"), std::string::npos);
}

}  // namespace
}  // namespace Scrimlands

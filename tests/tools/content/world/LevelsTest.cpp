// The blocks and tracks as the world step builds them, read back as the backend and the level code read them.

#include <gtest/gtest.h>

#include "backend/data/DataChecks.h"
#include "backend/data/Downloads.h"
#include "backend/data/GameData.h"
#include "engine/files/Files.h"
#include "engine/serialization/Archive.h"
#include "foundation/compression/Zip.h"
#include "foundation/text/Strings.h"
#include "game/protocol/records/Levels.h"
#include "game/runs/level/LevelFormat.h"

namespace Content {
namespace {

using namespace Kandrel;
using engine::Json;

std::filesystem::path Checkout() {
    return engine::ProgramPath().parent_path().parent_path().parent_path().parent_path();
}
std::filesystem::path Downloads() {
    return engine::ProgramPath().parent_path().parent_path() / "content/downloads";
}

Scrimlands::LevelInfoResponseData InfoOf(const std::string& id) {
    return engine::Read<Scrimlands::LevelInfoResponseData>(
        Json::Parse(engine::ReadTextFile(Downloads() / (id + ".levelinfo"))));
}

/// The main document of a level package.
Json MainFileOf(const std::string& file) {
    const std::vector<ZipEntry> entries = ReadZip(engine::ReadFile(Downloads() / file));
    const auto package = std::ranges::find(entries, std::string("level.package"), &ZipEntry::name);
    if (package == entries.end()) throw FormatError(file + " has no register");
    const Json files = Json::Parse(AsText(package->data));
    const std::string main = files["identifiers"]["level"].AsString();
    const auto found = std::ranges::find(entries, main, &ZipEntry::name);
    if (found == entries.end()) throw FormatError(file + " lacks its main file");
    return Json::Parse(AsText(found->data));
}

TEST(LevelsTest, TheBackendFindsEveryBlockAndTrackThatItsDataNames) {
    using namespace Scrimlands::Backend;
    const GameData data = GameData::Load(Checkout() / "content/data");
    EXPECT_EQ(Join(FindLevelProblems(data, Scrimlands::Backend::Downloads(::Content::Downloads())), "\n"), "");
}

TEST(LevelsTest, BlocksChainOnTheGridAndTracksHoldThreeLanesOfSevenBlocks) {
    const Json tracks = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tracks.json"));
    for (const auto& [id, lanes] : tracks["tracks"].AsObject()) {
        const Scrimlands::LevelInfoResponseData info = InfoOf(id);
        EXPECT_EQ(info.levelType, "track");
        ASSERT_EQ(info.sublevels.size(), 21u) << id;
        std::set<std::string> unique(info.sublevels.begin(), info.sublevels.end());
        EXPECT_EQ(unique.size(), 21u) << id << " has a block twice";

        const Json main = MainFileOf(id + ".track");
        const Json::Array& placed = main[Scrimlands::LevelFormat::SUB_LEVELS]["data"].AsArray();
        ASSERT_EQ(placed.size(), 21u);
        // Within a lane each block begins where the one before it ends, at the lane's depth.
        for (size_t lane = 0; lane < 3; ++lane) {
            for (size_t i = 1; i < 7; ++i) {
                const Json& previous = placed[lane * 7 + i - 1];
                const Json& block = placed[lane * 7 + i];
                const auto position = [](const Json& placement) {
                    const Json& p = placement["transform"]["Position"];
                    return engine::float3(p["x"].AsNumber(), p["y"].AsNumber(), p["z"].AsNumber());
                };
                EXPECT_NEAR(position(block).z, position(previous).z, 1e-4) << id;
                EXPECT_GT(position(block).x, position(previous).x) << id;
            }
        }
    }
}

TEST(LevelsTest, EveryBlockHasItsMarkersAndLiesOnTheGrid) {
    const Json pieces = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/pieces.json"));
    const Json tracks = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tracks.json"));
    for (const auto& [sport, lane] : tracks["lanes"].AsObject()) {
        const auto spots = [&](const std::string& id) {
            std::vector<std::string> types;
            for (const auto& spot : InfoOf(id).spots) types.push_back(spot.spotType);
            return types;
        };
        EXPECT_EQ(spots(lane["start"].AsString()), std::vector<std::string>{"START"}) << sport;
        EXPECT_EQ(spots(lane["end"].AsString()), std::vector<std::string>{"GOAL"}) << sport;
        // The run's camera, wide at rest on a wide screen, sees the lanes behind some 17 units to the left of a
        // rider who waits at the start: the ground reaches past that, so the first picture of a run has no edge.
        EXPECT_GE(InfoOf(lane["start"].AsString()).spots.front().positionX, 20) << sport;
    }
    for (const auto& [sport, list] : pieces.AsObject()) {
        EXPECT_GE(list.AsArray().size(), 15u) << sport;
        for (const Json& piece : list.AsArray()) {
            const std::string id = piece["id"].AsString();
            ASSERT_TRUE(std::filesystem::exists(Downloads() / (id + ".thumbnail.png"))) << id;
            // The entry and exit points are whole grid steps, and the block's terrain is there.
            const std::vector<ZipEntry> entries = ReadZip(engine::ReadFile(Downloads() / (id + ".block")));
            const Json files =
                Json::Parse(AsText(std::ranges::find(entries, std::string("level.package"), &ZipEntry::name)->data));
            for (const char* key : {"minX", "minY", "maxX", "maxY"}) {
                EXPECT_TRUE(files["metadata"][key].IsInteger()) << id << " " << key;
            }
            // Pieces are as short as a few strides (the rooftops' flat roof is six steps) and none is empty.
            EXPECT_GE(files["metadata"]["maxX"].AsInteger(), 6) << id;
            EXPECT_EQ(files["metadata"]["sport"].AsString(), sport) << id;
            EXPECT_GT(entries.size(), 3u) << id << " has no terrain";
        }
    }
}

}  // namespace
}  // namespace Content

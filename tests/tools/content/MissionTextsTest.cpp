// The words of the missions, as the players of each sport read them.

#include <map>

#include "engine/files/Files.h"
#include "engine/serialization/Json.h"

namespace Content {
namespace {

std::filesystem::path Sources() {
    return engine::ProgramPath().parent_path().parent_path().parent_path().parent_path() / "content";
}

TEST(MissionTexts, AMissionThatSeveralSportsShareReadsTheSameInEach) {
    // One mission is counted the same way in every sport it is given to, so it is worded the same way: a player who
    // switches sport must not wonder whether "Make 3 runs" asks for something else than "Ride 3 runs".
    std::map<std::string, std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(Sources() / "texts/en-US")) {
        const engine::Json file = engine::Json::Parse(engine::ReadTextFile(entry.path()));
        for (const auto& [key, value] : file.AsObject())
            if (key.starts_with("mission_")) texts[key] = value.AsString();
    }
    const engine::Json missions = engine::Json::Parse(engine::ReadTextFile(Sources() / "data/missions.json"));
    int shared = 0;
    for (const engine::Json& mission : missions["missions"].AsArray()) {
        const std::string name = mission["name"].AsString();
        std::string first;
        for (const engine::Json& sport : mission["sports"].AsArray()) {
            std::string id = "mission_" + sport.AsString() + "_" + name;
            std::ranges::transform(id, id.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            ASSERT_TRUE(texts.contains(id)) << id;
            if (first.empty()) {
                first = texts[id];
            } else {
                ++shared;
                EXPECT_EQ(texts[id], first) << id;
            }
        }
    }
    EXPECT_GT(shared, 0);
}

}  // namespace
}  // namespace Content

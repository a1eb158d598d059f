// The rivals' rides that the content build records on every jam track: one for each sport and track, with a score,
// and a ghost that loads and replays the ride from the lane's start to past its goal with that score.

#include "engine/files/Files.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/support/GameplayRide.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostPlayer.h"

namespace Scrimlands::Testing {
namespace {

using engine::Json;

class RivalRidesTest : public GameplayRideTest {
protected:
    /// What the content build put beside the test program.
    static std::filesystem::path Downloads() {
        return engine::ProgramPath().parent_path().parent_path() / "content/downloads";
    }
};

TEST_F(RivalRidesTest, EveryJamTrackHasARideOfEachSportWhoseGhostLoadsAndReplaysItsScore) {
    const Json tracks = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tracks.json"));
    const Json rides = Json::Parse(engine::ReadTextFile(Downloads() / "rides.json"));
    std::set<std::pair<std::string, std::string>> expected, found;
    for (const Json& track : tracks["jamTracks"].AsArray()) {
        for (const char* sport : {"BMX", "SKATE", "FREERUN"}) expected.emplace(track.AsString(), sport);
    }
    for (const Json& ride : rides.AsArray()) {
        const std::string where = fmt::format("{} {}", ride["track"].AsString(), ride["sport"].AsString());
        found.emplace(ride["track"].AsString(), ride["sport"].AsString());
        const int score = int(ride["score"].AsInteger());
        EXPECT_GT(score, 0) << where;
        const Ptr<GhostData> ghost = GhostData::Deserialize(engine::ReadFile(Downloads() / ride["file"].AsString()));
        EXPECT_EQ(engine::EnumName(ghost->Sport()), ride["sport"].AsString()) << where;
        ASSERT_GT(ghost->Length(), 5) << where;

        // Replayed in steps of a frame, it rides on to the end of its recording and scores what the ride scored.
        const Ptr<GhostPlayer> player = New<GhostPlayer>(ghost, 3.0f);
        player->Play();
        player->Update(1.0f / 60);
        const float startX = PlayerExtensions::GetPosition(*player->Player()).x;
        float lastX = startX, backwards = 0;
        for (float played = 1.0f / 60; played < ghost->Length(); played += 1.0f / 60) {
            player->Update(1.0f / 60);
            const float x = PlayerExtensions::GetPosition(*player->Player()).x;
            backwards = std::max(backwards, lastX - x);
            lastX = x;
        }
        EXPECT_GT(lastX - startX, 50) << where;
        EXPECT_LT(backwards, 0.5f) << where;
        EXPECT_EQ(player->Score(), score) << where;
        player->Destroy();
    }
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace Scrimlands::Testing

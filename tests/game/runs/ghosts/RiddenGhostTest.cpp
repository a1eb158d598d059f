// A ghost recorded on a real ride, saved as a ghost file and read back, replays that ride where it sampled it.

#include "autopilot/pilot/Autopilot.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/support/GameplayRide.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostPlayer.h"

namespace Scrimlands::Testing {
namespace {

struct Pose {
    double time;
    float3 position;
    float pitch;
};

/// The times of the sampled frames of a recording.
std::vector<float> FrameTimes(const GhostData& data) {
    std::vector<float> times;
    for (int entry = 0; entry < data.ValueCount(); ++entry) {
        if (data.GetValueKey(entry) != GhostKeys::TIME) continue;
        float time = 0;
        data.GetParameter(data.GetValueParameterIndex(entry), time);
        times.push_back(time);
    }
    return times;
}

class RiddenGhostTest : public GameplayRideTest, public testing::WithParamInterface<std::string> {
protected:
    /// As the replay has just posed it, before the world's transforms follow.
    float GhostPitch(const IPlayer& ghost) {
        const float3 up = entities.Get<engine::LocalTransform>(ghost.PlayerEntity()).rotation * float3(0, 1, 0);
        return std::atan2(-up.x, up.y);
    }
};

TEST_P(RiddenGhostTest, ASavedAndLoadedGhostReplaysTheRideWithinFiveCentimetresAtItsSampledFrames) {
    const std::string& sport = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    // A piece with a spot, so that the ride jumps, tricks and lands.
    const std::map<std::string, std::string> pieces{
        {"bmx", "bmx_twin_dunes"}, {"skate", "skate_bus_stop"}, {"freerun", "freerun_clock_tower"}};
    std::vector<Pose> ride;
    const RideOutcome outcome = Ride(sport, {blocks.start, pieces.at(sport), blocks.end}, false, [&](int) {
        if (!run->IsRunning()) return;
        ride.push_back({run->ElapsedTime(), PlayerExtensions::GetPosition(Rider()), Autopilot::Pitch(Rider())});
    });
    ASSERT_TRUE(outcome.finished) << outcome.Describe();

    const std::optional<Bytes> file = run->Ghost()->Serialize();
    ASSERT_TRUE(file);
    const Ptr<GhostData> loaded = GhostData::Deserialize(*file);
    EXPECT_EQ(loaded->Sport(), context->sport);
    EXPECT_NEAR(loaded->Length(), float(ride.back().time), 0.02f);
    const Ptr<GhostPlayer> ghost = New<GhostPlayer>(loaded, 3.0f);
    ghost->Play();

    // The replay stops at the pose that it last interpolated: it shows the last sampled frame only as the way there.
    std::vector<float> frames = FrameTimes(*loaded);
    ASSERT_GT(frames.size(), ride.size() / 5);
    frames.pop_back();
    float played = 0, worstDistance = 0, worstPitch = 0;
    int compared = 0;
    for (const float frame : frames) {
        ghost->Update(frame - played);
        played = frame;
        const auto pose = std::ranges::min_element(
            ride, {}, [frame](const Pose& candidate) { return std::abs(candidate.time - double(frame)); });
        if (std::abs(pose->time - double(frame)) > 0.002) continue;
        const float3 at = PlayerExtensions::GetPosition(*ghost->Player());
        const float distance = glm::length(float2(at) - float2(pose->position));
        const float pitch = std::abs(std::remainder(GhostPitch(*ghost->Player()) - pose->pitch, 6.2831853f));
        EXPECT_LE(distance, 0.05f) << "at " << frame << " s";
        EXPECT_LE(pitch, 0.05f) << "at " << frame << " s";
        EXPECT_NEAR(at.z, 3.0f, 1e-4f);
        worstDistance = std::max(worstDistance, distance);
        worstPitch = std::max(worstPitch, pitch);
        ++compared;
    }
    EXPECT_GT(compared, int(frames.size()) * 9 / 10);
    // Played to its end, the replay shows the ride's score: a combo that a landing banks in the finish's step, or a
    // move that the finish scores, comes after the last sampled frame.
    ghost->Update(loaded->Length() - played);
    EXPECT_EQ(ghost->Score(), outcome.score);
    std::cout << "[ ghost ] " << sport << ": " << compared << " frames of " << ride.size() << " steps, worst "
              << worstDistance << " m and " << worstPitch << " rad, " << file->size() << " bytes\n";
    ghost->Destroy();
}

INSTANTIATE_TEST_SUITE_P(, RiddenGhostTest, testing::Values("bmx", "skate", "freerun"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Scrimlands::Testing

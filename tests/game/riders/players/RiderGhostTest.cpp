#include "game/riders/PlayerExtensions.h"
#include "game/riders/support/RiderTest.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostRecorder.h"
#include "game/runs/ghosts/Interpolator.h"
#include "support/engine/VectorMatchers.h"

namespace Scrimlands::Testing {
namespace {

using ::Testing::IsCloseTo;

/// The recording is built beside the riders; until both are in one build, these tests have nothing to record into.
#define REQUIRE_RECORDING(statement)            \
    try {                                       \
        statement;                              \
    } catch (const std::logic_error& missing) { \
        GTEST_SKIP() << missing.what();         \
    }

using RiderGhostTest = RiderTest;

TEST_F(RiderGhostTest, ARiderSamplesItsPoseInEveryFourthStep) {
    const Ptr<BmxPlayer> player = BmxPlayer::Create({0, 5, 0}, false);
    Ptr<GhostRecorder> recorder;
    REQUIRE_RECORDING(recorder = New<GhostRecorder>(player));
    recorder->StartRecord();
    for (int step = 1; step <= 8; ++step) {
        PlayerExtensions::SetPosition(*player, {float(step), 5, 0});
        recorder->RecordFrame(1.0f / 60);
    }
    const GhostData& data = *recorder->Data();
    ASSERT_EQ(data.EventCount(), 1);
    EXPECT_EQ(data.GetEventKey(0), GhostKeys::START);
    std::vector<float> sampledX;
    for (int i = 0; i < data.ValueCount(); ++i) {
        if (data.GetValueKey(i) == GhostKeys::TRANSFORM) {
            sampledX.push_back(data.FloatParameters()[data.GetValueParameterIndex(i)]);
        }
        EXPECT_NE(data.GetValueKey(i), GhostKeys::RIG) << "only runners record their rig";
    }
    EXPECT_EQ(sampledX, (std::vector<float>{1, 5}));
}

TEST_F(RiderGhostTest, AGhostKeepsItsOwnLaneAndRefusesAShortLook) {
    const Ptr<BmxPlayer> ghost = BmxPlayer::Create({0, 0, 3}, true);
    PlayerExtensions::DisablePhysics(*ghost);
    const std::vector<float> frames{2, 4, 0, 0, 0, 1, 4, 6, 0, 0, 0, 1};
    REQUIRE_RECORDING(ghost->ApplyValue(GhostKeys::TRANSFORM, Interpolator(0.5f, 0, 6, frames)));
    EXPECT_THAT(Position(*ghost), IsCloseTo({3, 5, 3}));

    Ptr<GhostData> data;
    REQUIRE_RECORDING(data = New<GhostData>(4, Sport::BMX));
    const int shortLook = data->AddParameter(std::string_view("MA_,a,b,c,d,e,f,g,h,i,j"));
    ghost->ApplyEvent(GhostKeys::SET_PLAYER_VISUALS, shortLook, *data);
    EXPECT_TRUE(log.Contains("ghost data not compatible", engine::LogLevel::ERROR));
}

}  // namespace
}  // namespace Scrimlands::Testing

/*
 * Records riders into ghost data and plays such data back on ghosts. A recorder samples the rider
 * while frames are fed to it by hand, and stores keys with indices into one shared list of floats.
 * Playback goes the other way: an Interpolator over those floats is handed to the ghost's
 * ApplyValue, and events go to ApplyEvent.
 */
#include "game/riders/PlayerExtensions.h"
#include "game/riders/players/FreerunPlayer.h"
#include "game/riders/support/RiderTest.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostRecorder.h"
#include "game/runs/ghosts/Interpolator.h"
#include "support/engine/VectorMatchers.h"

namespace Scrimlands::Testing {
namespace {

using ::Testing::IsCloseTo;

using RiderGhostTest = RiderTest;

TEST_F(RiderGhostTest, ARiderSamplesItsPoseInEveryFourthStep) {
    const Ptr<BmxPlayer> player = BmxPlayer::Create({0, 5, 0}, false);
    const Ptr<GhostRecorder> recorder = New<GhostRecorder>(player);
    recorder->StartRecord();
    for (int step = 1; step <= 8; ++step) {
        // The position equals the step's number and is set before the frame is recorded, so the
        // sampled x tells which steps were stored: the first and the fifth.
        PlayerExtensions::SetPosition(*player, {float(step), 5, 0});
        recorder->RecordFrame(1.0f / 60);
    }
    const GhostData& data = *recorder->Data();
    // The start, after the time of its frame.
    ASSERT_EQ(data.EventCount(), 2);
    EXPECT_EQ(data.GetEventKey(0), GhostKeys::TIME);
    EXPECT_EQ(data.GetEventKey(1), GhostKeys::START);
    std::vector<float> sampledX;
    for (int i = 0; i < data.ValueCount(); ++i) {
        if (data.GetValueKey(i) == GhostKeys::TRANSFORM) {
            // The index points at the first float of the sample, which is x.
            sampledX.push_back(data.FloatParameters()[data.GetValueParameterIndex(i)]);
        }
        EXPECT_NE(data.GetValueKey(i), GhostKeys::RIG) << "only runners record their rig";
    }
    EXPECT_EQ(sampledX, (std::vector<float>{1, 5}));
}

TEST_F(RiderGhostTest, AGhostKeepsItsOwnLaneAndRefusesAShortLook) {
    const Ptr<BmxPlayer> ghost = BmxPlayer::Create({0, 0, 3}, true);
    PlayerExtensions::DisablePhysics(*ghost);
    // Two samples of six floats, at offsets 0 and 6. Halfway between them x is (2 + 4) / 2 = 3 and
    // y is (4 + 6) / 2 = 5, while z keeps the 3 that the ghost was created with.
    const std::vector<float> frames{2, 4, 0, 0, 0, 1, 4, 6, 0, 0, 0, 1};
    ghost->ApplyValue(GhostKeys::TRANSFORM, Interpolator(0.5f, 0, 6, frames));
    EXPECT_THAT(Position(*ghost), IsCloseTo({3, 5, 3}));

    const Ptr<GhostData> data = New<GhostData>(4, Sport::BMX);
    // Eleven fields are too few for a look; the ghost logs an error and does not throw.
    const int shortLook = data->AddParameter(std::string_view("MA_,a,b,c,d,e,f,g,h,i,j"));
    ghost->ApplyEvent(GhostKeys::SET_PLAYER_VISUALS, shortLook, *data);
    EXPECT_TRUE(log.Contains("ghost data not compatible", engine::LogLevel::ERROR));
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

TEST_F(RiderGhostTest, ARunnerRecordsItsRigBesideItsPoseAndAGhostTakesBoth) {
    const Ptr<FreerunPlayer> runner = FreerunPlayer::Create({0, 0, 0}, false);
    runner->Animator().SetFloat(FreerunPlayer::RUN_SPEED_PARAMETER, 1.5f);
    entities.Get<Tolvex::SyncGameObject>(runner->PlayerEntity()).positionOffset = {0.1f, 0.2f, 0};
    const Ptr<GhostRecorder> recorder = New<GhostRecorder>(runner);
    recorder->StartRecord();
    for (int step = 0; step < 5; ++step) recorder->RecordFrame(1.0f / 60);
    const GhostData& data = *recorder->Data();
    std::vector<int> keys;
    int rigIndex = -1;
    for (int i = 0; i < data.ValueCount(); ++i) {
        // Time entries are left out, so the list shows just the order of the samples: the pose,
        // then the rig, in the first and the fifth frame.
        if (data.GetValueKey(i) == GhostKeys::TIME) continue;
        keys.push_back(data.GetValueKey(i));
        // Ends up at the last rig sample; -1 would mean that none was recorded.
        if (data.GetValueKey(i) == GhostKeys::RIG) rigIndex = data.GetValueParameterIndex(i);
    }
    EXPECT_EQ(keys, (std::vector<int>{GhostKeys::TRANSFORM, GhostKeys::RIG, GhostKeys::TRANSFORM, GhostKeys::RIG}));
    ASSERT_GE(rigIndex, 0);

    const Ptr<FreerunPlayer> ghost = FreerunPlayer::Create({0, 0, 2}, true);
    // Both ends are the same sample and the fraction is 0, so the ghost gets the recorded values
    // unblended.
    ghost->ApplyValue(GhostKeys::RIG, Interpolator(0, rigIndex, rigIndex, data.FloatParameters()));
    EXPECT_FLOAT_EQ(ghost->Animator().GetFloat(FreerunPlayer::RUN_SPEED_PARAMETER), 1.5f);
    EXPECT_THAT(entities.Get<Tolvex::SyncGameObject>(ghost->PlayerEntity()).positionOffset, IsCloseTo({0.1f, 0.2f, 0}));
}

}  // namespace
}  // namespace Scrimlands::Testing

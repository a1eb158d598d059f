#include <gtest/gtest.h>

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "game/meta/cosmetics/VisualCosmeticSet.h"
#include "game/runs/ghosts/FakePlayer.h"
#include "game/runs/ghosts/GhostPlayer.h"
#include "support/framework/TestApp.h"

namespace Testing {
namespace {

constexpr float STEP = 1.0f / 60;

/// Where the recorded rider is after a number of steps: a jump along a curve.
float3 RideAt(int step) {
    const float t = float(step) * STEP;
    return {3 * t + 0.123456f, 2 * std::sin(t * 2), 0};
}

/// Two frames: the first, at 0, places the rider at (1, 2); the second begins at `next`.
void AddTwoFrames(GhostData& data, float next) {
    const std::array<float, 6> pose{1, 2, 0, 0, 0, 1};
    data.AddValue(GhostKeys::TIME, data.AddParameter(0.0f));
    data.AddValue(GhostKeys::TRANSFORM, data.AddParameter(std::span<const float>(pose)));
    data.AddValue(GhostKeys::TIME, data.AddParameter(next));
}

class GhostPlayerTest : public testing::Test {
protected:
    TestApp app;

    /// A ride of `steps` fixed steps, with a score after 30 of them, saved and read back as a file.
    static Ptr<GhostData> RecordedRide(int steps) {
        const auto rider = New<FakePlayer>();
        const auto recorder = New<GhostRecorder>(rider);
        recorder->StartRecord();
        for (int step = 1; step <= steps; ++step) {
            rider->position = RideAt(step);
            recorder->RecordFrame(STEP);
            if (step == 30) recorder->RecordEvent(GhostKeys::SCORE, 450);
        }
        return GhostData::Deserialize(*recorder->Data()->Serialize());
    }
};

TEST_F(GhostPlayerTest, ReplaysTheSavedRideAtItsSampledFrames) {
    const Ptr<GhostData> ghost = RecordedRide(120);
    const auto rider = New<FakePlayer>();
    rider->position.z = 7;
    const auto player = New<GhostPlayer>(ghost, rider);
    std::vector<int> scores;
    const Ptr<Object> token = player->OnScoreChanged.Subscribe([&](int score) { scores.push_back(score); });

    player->Play();
    for (int step = 1; step <= 117; ++step) {
        player->Update(STEP);
        // The rider samples itself in steps 1, 5, 9, ...
        if (step % 4 == 1) {
            EXPECT_NEAR(rider->position.x, RideAt(step).x, 0.05f) << step;
            EXPECT_NEAR(rider->position.y, RideAt(step).y, 0.05f) << step;
        }
    }
    // Played out, the ghost ends on its last sample (step 117), not a step short of it.
    for (int step = 118; step <= 125; ++step) player->Update(STEP);
    EXPECT_NEAR(rider->position.x, RideAt(117).x, 1e-3f);
    EXPECT_NEAR(rider->position.y, RideAt(117).y, 1e-3f);
    EXPECT_EQ(rider->position.z, 7);  // a ghost keeps its own lane
    EXPECT_EQ(scores, std::vector<int>{450});
    EXPECT_EQ(rider->appliedEvents, std::vector<int>{GhostKeys::START});
}

TEST_F(GhostPlayerTest, AComboBankedInTheStepThatFinishesTheRunIsReplayedAtItsEnd) {
    // The run records its last frame, and then, in the step that finishes it, the score of the combo that its landing
    // banks: after the last sampled pose (step 117 of 119).
    const auto recorded = New<FakePlayer>();
    const auto recorder = New<GhostRecorder>(recorded);
    recorder->StartRecord();
    for (int step = 1; step <= 119; ++step) {
        recorded->position = RideAt(step);
        recorder->RecordFrame(STEP);
        if (step == 30) recorder->RecordEvent(GhostKeys::SCORE, 450);
    }
    recorder->RecordEvent(GhostKeys::SCORE, 750);
    const Ptr<GhostData> ghost = GhostData::Deserialize(*recorder->Data()->Serialize());

    const auto player = New<GhostPlayer>(ghost, New<FakePlayer>());
    std::vector<int> scores;
    const Ptr<Object> token = player->OnScoreChanged.Subscribe([&](int score) { scores.push_back(score); });
    player->Play();
    for (int step = 1; step <= 117; ++step) player->Update(STEP);
    EXPECT_EQ(player->Score(), 450) << "at the last sampled pose";
    for (int step = 118; step <= 119; ++step) player->Update(STEP);
    EXPECT_EQ(player->Score(), 750);
    EXPECT_EQ(scores, (std::vector<int>{450, 750}));
}

TEST_F(GhostPlayerTest, FadesInAndOutAndKeepsItsLastPose) {
    const Ptr<GhostData> ghost = RecordedRide(600);  // 10 s
    const auto rider = New<FakePlayer>();
    const auto player = New<GhostPlayer>(ghost, rider);
    std::vector<float> opacities;
    const Ptr<Object> token = player->OnOpacityChanged.Subscribe([&](float opacity) { opacities.push_back(opacity); });

    player->Play();
    player->Update(0.5f);
    EXPECT_NEAR(opacities.back(), 0.5f, 1e-4);
    player->Update(4.5f);
    EXPECT_NEAR(opacities.back(), 1, 1e-4);
    player->SetOpacity(0.6f);
    player->SetOpacity(0.6f);
    EXPECT_NEAR(opacities.back(), 0.6f, 1e-4);
    const size_t changes = opacities.size();
    player->SetOpacity(1);
    player->Update(4.75f);
    EXPECT_NEAR(opacities.back(), 0.5f, 1e-3);
    EXPECT_EQ(opacities.size(), changes + 2);

    // At its end the ghost stands on its last sample (step 597), and stays there.
    player->Update(1);
    EXPECT_NEAR(opacities.back(), 0, 1e-6);
    EXPECT_NEAR(rider->position.x, RideAt(597).x, 1e-3f);
    EXPECT_NEAR(rider->position.y, RideAt(597).y, 1e-3f);
    const float3 last = rider->position;
    player->Update(1);
    EXPECT_EQ(rider->position, last);

    // A reset rewinds and pauses; playing again replays every event.
    player->Reset();
    player->Update(1);
    EXPECT_EQ(rider->appliedEvents.size(), 1u);
    player->Play();
    player->Update(STEP);
    EXPECT_EQ(rider->appliedEvents.size(), 2u);

    player->Destroy();
    EXPECT_TRUE(player->IsDestroyed());
    EXPECT_EQ(rider->destroyed, 1);
}

TEST_F(GhostPlayerTest, OnceDressedTheGhostIsDrawnSeeThroughEvenAtFullOpacity) {
    // A rig of two parts that share a material, and one of its own.
    engine::SceneObject& rig = app.host.Scene().Create("rig");
    const auto cloth = New<engine::Material>(), skin = New<engine::Material>();
    cloth->SetColor({1, 0, 0, 1});
    auto& shirt = rig.CreateChild("shirt").AddBehaviour<engine::MeshRenderer>();
    auto& trousers = rig.CreateChild("trousers").AddBehaviour<engine::MeshRenderer>();
    shirt.SetMaterials({cloth, skin});
    trousers.SetMaterials({cloth});
    trousers.SetCastsShadows(true);

    const auto recorded = New<FakePlayer>();
    const auto recorder = New<GhostRecorder>(recorded);
    recorder->StartRecord();
    recorder->RecordPlayerVisuals({.body = "FA_", .body_upper = "shirt_t_Teal"});
    for (int step = 1; step <= 600; ++step) recorder->RecordFrame(STEP);
    const auto rider = New<FakePlayer>();
    rider->rig = &rig;
    const auto player = New<GhostPlayer>(GhostData::Deserialize(*recorder->Data()->Serialize()), rider);
    float opacity = 1;
    const Ptr<Object> token = player->OnOpacityChanged.Subscribe([&](float value) { opacity = value; });
    player->Play();
    player->Update(2);
    ASSERT_EQ(rider->appliedEvents, (std::vector<int>{GhostKeys::START, GhostKeys::SET_PLAYER_VISUALS}));

    // Each source material has one translucent copy, whatever number of parts wears it; the sources are untouched.
    ASSERT_EQ(shirt.Materials().size(), 2u);
    const Ptr<engine::Material> copy = shirt.Materials()[0];
    EXPECT_NE(copy, cloth);
    EXPECT_EQ(trousers.Materials()[0], copy);
    EXPECT_EQ(copy->Shader().name, engine::shaders::TRANSPARENT_NO_OVERLAP);
    EXPECT_EQ(shirt.Materials()[1]->Shader().name, engine::shaders::TRANSPARENT_NO_OVERLAP);
    EXPECT_EQ(cloth->Color(), float4(1, 0, 0, 1));

    // Fully shown, it still lets the world through, in its own colours; its owner's fade scales that down.
    EXPECT_LT(GhostPlayer::GHOST_ALPHA, 1);
    EXPECT_EQ(copy->Color(), float4(1, 0, 0, GhostPlayer::GHOST_ALPHA));
    EXPECT_TRUE(trousers.CastsShadows());
    player->SetOpacity(0.4f);
    EXPECT_NEAR(opacity, 0.4f, 1e-6);
    EXPECT_NEAR(copy->Color().w, 0.4f * GhostPlayer::GHOST_ALPHA, 1e-6);
    EXPECT_FALSE(trousers.CastsShadows()) << "a faint ghost casts no shadow";
    player->Destroy();
}

TEST_F(GhostPlayerTest, AFileThatClaimsAnEndlessRideStillFinishes) {
    // A length far beyond the last frame: the ghost rides its frames, holds its last pose while it fades out, and is
    // done half a second after it.
    const Ptr<GhostData> ghost = RecordedRide(120);  // 2 s, the last sample at step 117
    ghost->IncrementLength(1e30f);
    const auto rider = New<FakePlayer>();
    const auto player = New<GhostPlayer>(ghost, rider);
    int completed = 0;
    const Ptr<Object> token = player->OnCompleted.Subscribe([&] { ++completed; });
    float opacity = 1;
    const Ptr<Object> faded = player->OnOpacityChanged.Subscribe([&](float value) { opacity = value; });
    player->Play();
    player->Update(117 * STEP);
    EXPECT_NEAR(rider->position.x, RideAt(117).x, 1e-3f);
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(app.host.RunUntil([&] { return completed > 0; }, 5));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(opacity, 0);
    EXPECT_NEAR(rider->position.x, RideAt(117).x, 1e-3f);

    // Frames that themselves lie so far on that a step no longer moves the clock end the replay there.
    GhostData far(0, Sport::BMX);
    far.IncrementLength(2e30f);
    AddTwoFrames(far, 1e30f);
    const auto stalled = New<GhostPlayer>(GhostData::Deserialize(*far.Serialize()), New<FakePlayer>());
    bool ended = false;
    const Ptr<Object> endToken = stalled->OnCompleted.Subscribe([&] { ended = true; });
    stalled->Play();
    stalled->Update(1e9f);
    EXPECT_TRUE(app.host.RunUntil([&] { return ended; }, 1));
}

TEST_F(GhostPlayerTest, HoldsAValueThatTheNextFrameLacks) {
    GhostData data(0, Sport::BMX);
    data.IncrementLength(1);
    AddTwoFrames(data, 1);
    const std::array<float, 7> rig{1, 0, 0, 0, 0, 0, 1};
    data.AddValue(GhostKeys::RIG, data.AddParameter(std::span<const float>(rig)));
    const auto rider = New<FakePlayer>();
    const auto player = New<GhostPlayer>(GhostData::Deserialize(*data.Serialize()), rider);
    player->Play();
    player->Update(0.5f);
    EXPECT_EQ(rider->position.x, 1);
    EXPECT_EQ(rider->position.y, 2);
}

TEST_F(GhostPlayerTest, ReplaysAFileWhoseFramesHoldManyValuesInOnePass) {
    // A file from elsewhere may hold any number of values in a frame. Each one is matched with the next frame's
    // value of its key, which must not mean a search of that frame for every one of them.
    constexpr int VALUES = 100000;
    GhostData data(0, Sport::BMX);
    data.IncrementLength(2);
    const std::array<float, 6> pose{1, 2, 0, 0, 0, 1};
    const std::array<float, 7> rig{1, 0, 0, 0, 0, 0, 1};
    const int poseIndex = data.AddParameter(std::span<const float>(pose));
    const int rigIndex = data.AddParameter(std::span<const float>(rig));
    data.AddValue(GhostKeys::TIME, data.AddParameter(0.0f));
    for (int i = 0; i < VALUES; ++i) data.AddValue(GhostKeys::TRANSFORM, poseIndex);
    data.AddValue(GhostKeys::TIME, data.AddParameter(1.0f));
    for (int i = 0; i < VALUES; ++i) data.AddValue(GhostKeys::RIG, rigIndex);
    data.AddValue(GhostKeys::TIME, data.AddParameter(2.0f));

    const auto rider = New<FakePlayer>();
    const auto player = New<GhostPlayer>(GhostData::Deserialize(*data.Serialize()), rider);
    player->Play();
    player->Update(0.5f);
    EXPECT_EQ(rider->position.x, 1);
    EXPECT_EQ(rider->position.y, 2);
}

}  // namespace
}  // namespace Testing

/*
 * Poses a three-bone arm through animations and checks where the wrist ends up and which triangles
 * come out. A frame runs in a fixed order: the state's clock moves, its tracks are applied to the
 * skeleton, world transforms follow from the local ones, and the mesh is built from those. The
 * tests share one small JSON rig, whose numbers make the expected positions easy to work out by
 * hand.
 */
#include "engine/serialization/Json.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonMeshGenerator.h"

namespace engine {
namespace {

// At rest the arm sits at (1, 0) and the wrist 2 further along it, at (3, 0). Turning the arm
// therefore moves the wrist on a circle of radius 2 around (1, 0).
constexpr std::string_view ARM = R"({
    "regions": {"hand": [0, 0, 0.5, 1], "glove": [0.5, 0, 1, 1]},
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [1, 0]},
              {"name": "wrist", "parent": "arm", "position": [2, 0]}],
    "slots": [{"name": "window", "bone": "root"}, {"name": "hand", "bone": "wrist", "attachment": "hand"}],
    "skins": {"winter": {"hand": {"hand": {"image": "glove"}}},
              "default": {"hand": {"hand": {"size": [2, 1]}}, "window": {"window": {"clips": true, "size": [6, 6]}}}},
    "animations": {
        "wave": {"bones": {"arm": {"rotation": [[0, 0], [1, 180]]}}, "events": [[0.75, "up"]]},
        "hold": {"bones": {"arm": {"rotation": [[0, -90]]}}},
        "red": {"slots": {"hand": {"color": [[0, 1, 0, 0, 1, "step"], [1, 0, 0, 0, 0]]}}},
        "clip": {"slots": {"window": {"attachment": [[0, "window"]]}}}}})";

class Skeletons : public testing::Test {
protected:
    void Play(size_t track, std::string_view name, bool loop = true) {
        m_state.SetAnimation(track, *m_skeleton.Data().FindAnimation(name), loop);
    }

    /// True when the triangles changed.
    bool Advance(float seconds) {
        m_state.Update(seconds);
        m_state.Apply(m_skeleton);
        m_skeleton.UpdateWorldTransform();
        return m_mesh.Build(m_skeleton);
    }

    float WristFrom(float2 point) { return glm::distance(m_skeleton.FindBone("wrist")->WorldPosition(), point); }

    Skeleton m_skeleton{std::make_shared<SkeletonData>(SkeletonData::Parse(Json::Parse(ARM)))};
    SkeletonAnimationState m_state;
    SkeletonMeshGenerator m_mesh;
};

TEST_F(Skeletons, LoopOrHoldTheirEndAndRaiseEventsOnceALap) {
    int events = 0;
    const auto token = m_state.OnEvent.Subscribe([&](size_t, const std::string& name) { events += name == "up"; });
    Play(0, "wave");
    EXPECT_TRUE(Advance(0.5f));
    // Half of the one-second turn is 90 degrees, which takes the wrist's offset (2, 0) to (0, 2),
    // and so to (1, 2).
    EXPECT_LT(WristFrom({1, 2}), 1e-5f);
    // Exactly one lap later the pose is the same, so the mesh reports no change. The step from 0.5
    // to 1.5 still passes the event at 0.75 once.
    EXPECT_FALSE(Advance(1));
    EXPECT_LT(WristFrom({1, 2}), 1e-5f);
    Advance(0.1f);
    EXPECT_EQ(events, 1);
    Advance(0.2f);
    EXPECT_EQ(events, 2);

    Play(0, "wave", false);
    // Without a loop the long step raises the event once and the pose stays at 180 degrees, with
    // the wrist at (-1, 0).
    Advance(7.5f);
    Advance(1);
    EXPECT_LT(WristFrom({-1, 0}), 1e-5f);
    EXPECT_EQ(events, 3);
}

TEST_F(Skeletons, TracksLayerAndLeaveUnkeyedPropertiesAlone) {
    m_skeleton.FindBone("arm")->local.scale = float2(2);
    m_skeleton.SetColor({1, 1, 1, 0.2f});
    Play(0, "wave");
    Play(1, "hold");
    Advance(0.5f);
    // The higher track wins the rotation with -90 degrees. No track keys the scale, so the doubled
    // offset of 4 remains and points down.
    EXPECT_LT(WristFrom({1, -4}), 1e-5f);

    m_state.ClearTrack(0);
    Play(1, "red");
    Advance(0.5f);
    // Nothing keys the rotation any longer, so the arm returns to its setup angle, while the scale
    // set by hand stays: 1 + 4 = 5.
    EXPECT_LT(WristFrom({5, 0}), 1e-5f);
    // The "step" key holds red until the next key at 1. The skeleton's alpha of 0.2 gives 51 of
    // 255.
    EXPECT_EQ(m_mesh.Colors().at(0), (SkeletonMeshGenerator::VertexColor{255, 0, 0, 51}));
}

TEST_F(Skeletons, DrawTheirSkinAndAreClipped) {
    Play(0, "clip");
    Advance(0);
    // The window reaches to x = 3 and the hand spans 2 to 4, so its right half is cut off.
    EXPECT_EQ(m_mesh.Positions(), (std::vector<float2>{{2, -0.5f}, {2, 0.5f}, {3, 0.5f}, {3, -0.5f}}));
    EXPECT_EQ(m_mesh.UVs().at(2), float2(0.25f, 1));

    // Index 1 is the "winter" skin, although the text lists it first. Its glove starts at u = 0.5,
    // so the cut lies at 0.75.
    m_skeleton.SetSkin(&m_skeleton.Data().skins.at(1));
    m_skeleton.SetSlotsToSetupPose();
    Advance(0);
    EXPECT_EQ(m_mesh.UVs().at(2), float2(0.75f, 1));

    m_skeleton.FindBone("arm")->local.position.x = 9;
    EXPECT_TRUE(Advance(0));
    EXPECT_TRUE(m_mesh.Indices().empty());
}

TEST_F(Skeletons, RefuseDataThatDoesNotHoldTogether) {
    for (const auto& [right, wrong] :
         std::map<std::string, std::string>{{R"("parent": "root")", R"("parent": "wrist")"},
                                            {R"("image": "glove")", R"("image": "x")"},
                                            {"[[0, 0], [1, 180]]", "[[2, 0], [1, 180]]"},
                                            {"[[0, -90]]", "[[0, 1, 2]]"},
                                            {R"([0, "window"])", R"([0, "door"])"}}) {
        std::string text(ARM);
        // If the rig no longer contains the text to replace, find gives npos and replace throws,
        // so a stale case fails the test.
        const Json document = Json::Parse(text.replace(text.find(right), right.size(), wrong));
        EXPECT_THROW(SkeletonData::Parse(document), FormatError) << wrong;
    }
}

}  // namespace
}  // namespace engine

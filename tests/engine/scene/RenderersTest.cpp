#include "engine/animation/Animator.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Baker.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/TemplateDescription.h"
#include "support/engine/MemoryAssets.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

/// A strip one unit wide from y = -2 to y = 2 that faces the camera. Its upper half follows a bone at the origin.
MeshDescription Arm() {
    MeshDescription arm;
    arm.bindPoses = {TRS({0, 2, 0}, {}), float4x4(1)};
    arm.subMeshes = {{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}};
    for (const int bone : {0, 1}) {
        for (const float2& corner : {float2(-0.5f, 0), float2(-0.5f, 2), float2(0.5f, 2), float2(0.5f, 0)}) {
            arm.positions.emplace_back(corner.x, corner.y + (bone == 0 ? -2 : 0), 0);
            arm.normals.push_back(-FORWARD);
            arm.boneIndices.emplace_back(bone, 0, 0, 0);
            arm.boneWeights.emplace_back(1, 0, 0, 0);
        }
    }
    arm.blendShapes = {{"aside", std::vector(arm.positions.size(), float3(-2, 0, 0))}};
    return arm;
}

/// Shows x and y from -3 to 3 on black, lit by nothing but a white sun that shines straight into the picture.
class RenderersTest : public testing::Test {
protected:
    RenderersTest() {
        Camera& camera = *engine.Graphics().MainCamera();
        camera.position = {0, 0, -10};
        camera.rotation = {};
        camera.orthographic = true;
        camera.orthographicSize = 3;
        camera.clear = CameraClear::SOLID_COLOR;
        Environment& light = engine.Graphics().Environment();
        light.sunDirection = FORWARD;
        light.sunColor = float3(1);
        light.skyAmbient = light.groundAmbient = {};

        assets->Put("arm", Arm());
        assets->Put("red", MaterialDescription{.vectors = {{"_BaseColor", {1, 0, 0, 1}}}});
    }

    SceneObject& SpawnArm(quaternion elbowAfterASecond) {
        assets->Put("bend",
                    ClipDescription{.tracks = {{.target = "elbow", .rotations = {{0, {}}, {1, elbowAfterASecond}}}}});
        ControllerDescription controller;
        controller.states = {{.name = "bend", .clip = "bend"}};
        assets->Put("controller", controller);

        ObjectDescription rig{.name = "rig"};
        rig.Add(AnimatorDescription{"controller"});
        rig.AddChild("shoulder", {0, -2, 0}).AddChild("elbow", {0, 2, 0});
        rig.AddChild("model").Add(SkinnedMeshRendererDescription{{"arm", {"red"}, false}, {"shoulder", "elbow"}});
        assets->Put("rig", rig);
        return engine.Scene().Instantiate(*assets->Require<SceneTemplate>("rig"));
    }

    void PlayToTheEnd() {
        for (int frame = 0; frame < 61; ++frame) engine.Frame();
    }

    int RedAt(float x, float y) {
        const int2 pixel = engine.Graphics().MainCamera()->WorldToScreenPoint({x, y, 0});
        const int4 color = engine.TakePicture().At(pixel.x, pixel.y);
        EXPECT_LT(color.g, 40);
        return color.r;
    }

    static constexpr int LIT = 220;

    Testing::TestEngine engine{{.size = {96, 96}}};
    Ptr<Testing::MemoryAssets> assets = New<Testing::MemoryAssets>(engine.Behaviours());
};

TEST_F(RenderersTest, SkinnedMeshFollowsItsAnimatedBones) {
    SpawnArm(EulerDegrees({0, 0, -90}));
    EXPECT_GT(RedAt(0, 1.5f), LIT);
    EXPECT_EQ(RedAt(1.5f, 0), 0);

    PlayToTheEnd();
    EXPECT_EQ(RedAt(0, 1.5f), 0);
    EXPECT_GT(RedAt(1.5f, 0), LIT);
    EXPECT_GT(RedAt(0, -1.5f), LIT);
}

TEST_F(RenderersTest, SkinIsLitByItsAnimatedNormals) {
    SpawnArm(EulerDegrees({0, 70, 0}));
    PlayToTheEnd();
    EXPECT_GT(RedAt(0, -1), LIT);
    EXPECT_GT(RedAt(0, 1), 20);
    EXPECT_LT(RedAt(0, 1), LIT - 30);
}

TEST_F(RenderersTest, BlendShapeAndActivityChangeWhatIsDrawn) {
    SceneObject& model = *SpawnArm({}).FindChild("model");
    model.GetBehaviour<SkinnedMeshRenderer>()->SetBlendShapeWeight(0, 100);
    EXPECT_EQ(RedAt(0, 1), 0);
    EXPECT_GT(RedAt(-2, 1), LIT);

    model.SetActive(false);
    EXPECT_EQ(RedAt(-2, 1), 0);
}

TEST_F(RenderersTest, BakedMeshIsDrawnForInstancesButNotForTheTemplate) {
    MeshDescription rigid = Arm();
    rigid.boneIndices = {};
    rigid.boneWeights = {};
    rigid.bindPoses = {};
    assets->Put("post", rigid);
    ObjectDescription prop{.name = "prop"};
    prop.AddChild("post", {1, 0, 0}).Add(MeshRendererDescription{"post", {"red"}, false});
    EntityManager& entities = engine.World().Entities();
    const Entity prefab = Baker::Bake(entities, *New<SceneTemplate>(prop, *assets)->Build(), Baker::Mode::TEMPLATE);

    entities.Get<LocalTransform>(entities.Instantiate(prefab)).position.x = -3;
    engine.Frame();
    EXPECT_GT(RedAt(-2, 0), LIT);
    EXPECT_EQ(RedAt(1, 0), 0);

    engine.ResetWorld();
    EXPECT_EQ(RedAt(-2, 0), 0);
}

}  // namespace
}  // namespace engine

/*
 * These tests spawn rigs or bare entities, render small pictures and judge them by the colour of
 * single pixels and by the counts of draws and triangles. World points are mapped to pixels
 * through the camera, so expectations can be written in world units. The helpers register meshes,
 * clips and rigs under fixed names before instantiating them. Rendering a picture is itself a step
 * that the drawing code can react to, so the number and order of pictures matter where draws are
 * counted.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Baker.h"
#include "engine/scene/MergedRenderers.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/TemplateDescription.h"
#include "support/engine/MemoryAssets.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

/// Draws and triangles.
using Counts = std::pair<uint64_t, uint64_t>;

/// A strip one unit wide from y = -2 to y = 2 that faces the camera. Its upper half follows a bone at the origin.
MeshDescription Arm() {
    MeshDescription arm;
    // Each is the inverse of its bone's rest pose: the shoulder rests at y = -2, hence a shift of
    // +2, and the elbow at the origin.
    arm.bindPoses = {TRS({0, 2, 0}, {}), float4x4(1)};
    // Two quads of two triangles each, four in all. They share no vertices.
    arm.subMeshes = {{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}};
    for (const int bone : {0, 1}) {
        for (const float2& corner : {float2(-0.5f, 0), float2(-0.5f, 2), float2(0.5f, 2), float2(0.5f, 0)}) {
            // Bone 0 gets y from -2 to 0 and bone 1 from 0 to 2. The vertices at the elbow exist
            // twice, so each can follow a single bone with full weight.
            arm.positions.emplace_back(corner.x, corner.y + (bone == 0 ? -2 : 0), 0);
            arm.normals.push_back(-FORWARD);
            arm.boneIndices.emplace_back(bone, 0, 0, 0);
            arm.boneWeights.emplace_back(1, 0, 0, 0);
        }
    }
    // At full weight the whole arm moves two units to the left.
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
        // Half the height of the view. The picture is square, so the width spans the same range,
        // at 16 pixels a unit.
        camera.orthographicSize = 3;
        camera.clear = CameraClear::SOLID_COLOR;
        Environment& light = engine.Graphics().Environment();
        light.sunDirection = FORWARD;
        light.sunColor = float3(1);
        light.skyAmbient = light.groundAmbient = {};

        assets->Put("arm", Arm());
        assets->Put("red", MaterialDescription{.vectors = {{"_BaseColor", {1, 0, 0, 1}}}});
        assets->Put("green", MaterialDescription{.vectors = {{"_BaseColor", {0, 1, 0, 1}}}});
        // The same strip without bones, weights or shapes, so that a plain MeshRenderer can draw
        // it.
        MeshDescription post = Arm();
        post.boneIndices = {};
        post.boneWeights = {};
        post.bindPoses = {};
        post.blendShapes = {};
        assets->Put("post", post);
    }

    /// The arm, with a green post that hangs from its elbow at x = 2, both drawn as one mesh when `merged`.
    SceneObject& SpawnFigure(quaternion elbowAfterASecond, bool merged) {
        SceneObject& rig = SpawnArm(elbowAfterASecond);
        SceneObject& post = rig.Resolve("shoulder/elbow")->CreateChild("post");
        // The elbow rests at the origin, so this is also the world position at first. With the
        // scale below, the post is 0.5 wide and reaches from y = -2 to 0.
        post.SetLocalPosition({2, -1, 0});
        post.SetLocalScale({0.5f, 0.5f, 1});
        auto& renderer = post.AddBehaviour<MeshRenderer>();
        renderer.SetMesh(assets->Require<Mesh>("post"));
        renderer.SetMaterials({assets->Require<Material>("green")});
        renderer.SetCastsShadows(false);
        // Added last, when the arm and the post are both in place.
        if (merged) rig.AddBehaviour<MergedRenderers>();
        return rig;
    }

    /// The draws and the triangles of one picture.
    std::pair<uint64_t, uint64_t> Drawn() {
        const Graphics& graphics = engine.Graphics();
        // The counters keep running, so one picture's share is the difference across it.
        const uint64_t draws = graphics.SubmittedDraws(), triangles = graphics.SubmittedTriangles();
        engine.TakePicture();
        return {graphics.SubmittedDraws() - draws, graphics.SubmittedTriangles() - triangles};
    }

    SceneObject& SpawnArm(quaternion elbowAfterASecond) {
        // The elbow goes from no rotation at time 0 to the given one after a second. A later call
        // puts other content under the same names.
        assets->Put("bend",
                    ClipDescription{.tracks = {{.target = "elbow", .rotations = {{0, {}}, {1, elbowAfterASecond}}}}});
        ControllerDescription controller;
        controller.states = {{.name = "bend", .clip = "bend"}};
        assets->Put("controller", controller);

        ObjectDescription rig{.name = "rig"};
        rig.Add(AnimatorDescription{"controller"});
        // Puts the joints where the bind poses expect them, so the mesh shows undeformed until the
        // clip moves it.
        rig.AddChild("shoulder", {0, -2, 0}).AddChild("elbow", {0, 2, 0});
        // The bone names stand in the order of the mesh's bone indices: 0 is the shoulder, 1 the
        // elbow.
        rig.AddChild("model").Add(SkinnedMeshRendererDescription{{"arm", {"red"}, false}, {"shoulder", "elbow"}});
        assets->Put("rig", rig);
        return engine.Scene().Instantiate(*assets->Require<SceneTemplate>("rig"));
    }

    void PlayToTheEnd() {
        // Must carry the clip past its last key at one second, or the poses checked afterwards are
        // not reached.
        for (int frame = 0; frame < 61; ++frame) engine.Frame();
    }

    // Renders a new picture on each call and returns red from 0 to 255. It also fails the test if
    // the pixel has noticeable green, so it cannot be used on the green post.
    int RedAt(float x, float y) {
        const int2 pixel = engine.Graphics().MainCamera()->WorldToScreenPoint({x, y, 0});
        const int4 color = engine.TakePicture().At(pixel.x, pixel.y);
        EXPECT_LT(color.g, 40);
        return color.r;
    }

    // The least red that counts as fully lit.
    static constexpr int LIT = 220;

    Testing::TestEngine engine{{.size = {96, 96}}};
    // Needs the engine's behaviour registry, so it is declared after the engine.
    Ptr<Testing::MemoryAssets> assets = New<Testing::MemoryAssets>(engine.Behaviours());
};

TEST_F(RenderersTest, SkinnedMeshFollowsItsAnimatedBones) {
    // Turning by -90 degrees about z lays the upper half along +x, so what was at (0, 1.5) ends at
    // (1.5, 0) while the lower half stays.
    SpawnArm(EulerDegrees({0, 0, -90}));
    EXPECT_GT(RedAt(0, 1.5f), LIT);
    EXPECT_EQ(RedAt(1.5f, 0), 0);

    PlayToTheEnd();
    EXPECT_EQ(RedAt(0, 1.5f), 0);
    EXPECT_GT(RedAt(1.5f, 0), LIT);
    EXPECT_GT(RedAt(0, -1.5f), LIT);
}

TEST_F(RenderersTest, SkinIsLitByItsAnimatedNormals) {
    // Yawed by 70 degrees, the upper half still covers x = 0, but its normals meet the sun at a
    // cosine of about 0.34. It must come out dimmer than the lower half without going black.
    SpawnArm(EulerDegrees({0, 70, 0}));
    PlayToTheEnd();
    EXPECT_GT(RedAt(0, -1), LIT);
    EXPECT_GT(RedAt(0, 1), 20);
    EXPECT_LT(RedAt(0, 1), LIT - 30);
}

TEST_F(RenderersTest, BlendShapeAndActivityChangeWhatIsDrawn) {
    SceneObject& model = *SpawnArm({}).FindChild("model");
    // Weights run to 100, which applies the shape's whole offset: the strip leaves x = 0 for x =
    // -2.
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

    // The instance's root goes to -3 and its post sits 1 to the right, at -2. The template would
    // show at x = 1, which is checked to be black.
    entities.Get<LocalTransform>(entities.Instantiate(prefab)).position.x = -3;
    // Carries the changed root position into the child's world transform before the picture.
    engine.Frame();
    EXPECT_GT(RedAt(-2, 0), LIT);
    EXPECT_EQ(RedAt(1, 0), 0);

    engine.ResetWorld();
    EXPECT_EQ(RedAt(-2, 0), 0);
}

TEST_F(RenderersTest, AMergedFigureLooksAsItsPartsDoInOneDrawAndFollowsTheirChanges) {
    SceneObject& plain = SpawnFigure(EulerDegrees({0, 0, -90}), false);
    const Picture parts = engine.TakePicture();
    const auto [partDraws, partTriangles] = Drawn();
    // Removed so that the next picture holds the merged figure alone.
    plain.Destroy();

    SceneObject& figure = SpawnFigure(EulerDegrees({0, 0, -90}), true);
    const Picture merged = engine.TakePicture();
    // No frame has been played for either figure, so both show the rest pose and can be compared
    // pixel by pixel.
    EXPECT_EQ(merged.pixels, parts.pixels);
    const auto [draws, triangles] = Drawn();
    EXPECT_EQ(partDraws, 2u);
    EXPECT_EQ(draws, 1u);
    EXPECT_EQ(triangles, partTriangles);
    // Red and green parts fit into one mesh, so different colours do not split it.
    EXPECT_EQ(figure.GetBehaviour<MergedRenderers>()->MeshCount(), 1);

    // Its bones move the merged mesh, and the post moves with the elbow.
    PlayToTheEnd();
    EXPECT_GT(RedAt(1.5f, 0), LIT);
    SceneObject& post = *figure.Resolve("post");
    // A copy of the place after the swing: (2, -1) has turned to (-1, -2). The post's mesh is
    // centred on its origin, so this point lies within it.
    const float3 at = post.Position();
    const auto greenAt = [&] {
        const int2 pixel = engine.Graphics().MainCamera()->WorldToScreenPoint(at);
        return engine.TakePicture().At(pixel.x, pixel.y).g;
    };
    EXPECT_GT(greenAt(), LIT);

    // A part switched off, recoloured, or taken out of the figure.
    post.SetActive(false);
    EXPECT_LT(greenAt(), 40);
    post.SetActive(true);
    // RedAt also demands little green, so this proves that the old colour is gone from the merged
    // mesh.
    post.GetBehaviour<MeshRenderer>()->OwnMaterial().SetColor({1, 0, 0, 1});
    EXPECT_GT(RedAt(at.x, at.y), LIT);
    // The post keeps its local transform under the new parent, so it jumps back to (2, -1). It now
    // needs a draw of its own beside the merged arm.
    engine.Scene().Create("elsewhere").AddChild(&post);
    EXPECT_EQ(Drawn().first, 2u);
    EXPECT_GT(RedAt(2, -1), LIT);
}

TEST_F(RenderersTest, AMergedFigureFadesWithItsMaterials) {
    SceneObject& figure = SpawnFigure({}, true);
    std::vector<Ptr<Material>> faded;
    for (Renderer* renderer : figure.GetBehavioursInTree<Renderer>()) {
        Material& material = renderer->OwnMaterial();
        material.SetShader(*Shader::Find(shaders::TRANSPARENT_NO_OVERLAP));
        material.SetColor({1, 0, 0, 0.5f});
    }
    const int half = RedAt(0, 1);
    // Red at half opacity over black should land midway, within a wide margin.
    EXPECT_GT(half, 80);
    EXPECT_LT(half, 160);
    for (Renderer* renderer : figure.GetBehavioursInTree<Renderer>()) renderer->OwnMaterial().SetColor({1, 0, 0, 1});
    EXPECT_GT(RedAt(0, 1), LIT);
    // Neither the change of shader nor that of colour has split the figure.
    EXPECT_EQ(figure.GetBehaviour<MergedRenderers>()->MeshCount(), 1);
}

TEST_F(RenderersTest, EntitiesAtRestAreDrawnARowAtATimeAndOnlyAsFarAsTheyAreSeen) {
    MeshDescription rigid = Arm();
    rigid.boneIndices = {};
    rigid.boneWeights = {};
    rigid.bindPoses = {};
    rigid.blendShapes = {};
    const Ptr<Mesh> post = rigid.Build();
    const Ptr<Material> red = assets->Require<Material>("red");
    EntityManager& entities = engine.World().Entities();
    // A row of posts at x = -2, 0, 2 and on far to the right, and one on a row above.
    std::vector<Entity> row;
    // The view ends at x = 3, so the last two lie outside it. Gaps between the posts leave x = 1
    // black for the move below.
    for (const float x : {-2.0f, 0.0f, 2.0f, 40.0f, 80.0f}) {
        row.push_back(entities.CreateWith(
            MeshRendering{.mesh = post, .materials = {red}, .castShadows = false, .receiveShadows = false},
            LocalToWorld{TRS({x, 0, 0}, {}, {0.5f, 0.5f, 1})}));
    }
    entities.CreateWith(MeshRendering{.mesh = post, .materials = {red}, .castShadows = false},
                        LocalToWorld{TRS({0, 2 * EntityDrawer::ROW, 0}, {}, {0.5f, 0.5f, 1})});

    EXPECT_GT(RedAt(2, 0), LIT);
    EXPECT_EQ(RedAt(1, 0), 0);
    // The three in sight, in one draw; the others neither drawn nor counted.
    const uint64_t postTriangles = post->Triangles().size() / 3;
    // Four triangles for each post, so 12 from a single draw.
    EXPECT_EQ(Drawn(), Counts(1, 3 * postTriangles));

    // One that moves is drawn where it is, and by itself, until it has rested.
    entities.Get<LocalToWorld>(row[1]).value = TRS({1, 0, 0}, {}, {0.5f, 0.5f, 1});
    // This picture counts towards the rest: the moved post is still drawn by itself in the next
    // one and rejoins its row in the one after. An extra picture in between would upset the
    // counts.
    EXPECT_GT(RedAt(1, 0), LIT);
    EXPECT_EQ(Drawn().first, 2u);
    EXPECT_EQ(Drawn().first, 1u);
    EXPECT_GT(RedAt(1, 0), LIT);
    // The old place is empty, so rejoining the row has not brought back the former transform.
    EXPECT_EQ(RedAt(0, 0), 0);
}

}  // namespace
}  // namespace engine

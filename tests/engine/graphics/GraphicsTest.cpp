/*
 * Renders small scenes through the whole engine and checks single pixels, draw counts and log
 * messages. Tests fill a list of boxes, which the fixture feeds to the draw list whenever the
 * engine collects what to draw; others use scene objects, entities or direct blits. Expected
 * colours are worked out from lights, blending and geometry, so changing a position, size or
 * colour usually means working out the checks again. A logged error fails the test unless the test
 * clears the log.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/entities/EntityManager.h"
#include "engine/entities/MeshRendering.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "support/engine/LogCapture.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

/// Draws and triangles.
using Counts = std::pair<uint64_t, uint64_t>;

using Testing::IsNear;

constexpr float4 RED{1, 0, 0, 1};
constexpr float4 GREEN{0, 1, 0, 1};
constexpr float4 BLUE{0, 0, 1, 1};

/// A unit cube about the origin, with flat faces.
Ptr<Mesh> MakeCube() {
    std::vector<float3> positions;
    std::vector<int> indices;
    for (const float3& normal : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) {
        // Moving the components round by one gives an axis at right angles to the normal: (1, 0,
        // 0) becomes (0, 1, 0). The cross product supplies the third.
        const float3 up(normal.z, normal.x, normal.y);
        const float3 right = glm::cross(normal, up);
        // Must come before the corners are added, while the size is still the index of this face's
        // first corner. The second face thus gets 4, 5, 6, 6, 7, 4.
        for (const int index : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<int>(positions.size()) + index);
        for (const float3& corner : {-right - up, up - right, right + up, right - up}) {
            // Normal and corner together have components of 1 or -1, so halving them gives corners
            // at 0.5 and -0.5.
            positions.push_back((normal + corner) / 2.0f);
        }
    }
    auto cube = New<Mesh>();
    cube->SetVertices(positions);
    cube->SetTriangles(indices);
    // Faces share no vertices, 24 in all, so the normals are not averaged across the edges and the
    // faces stay flat.
    cube->RecalculateNormals();
    return cube;
}

Ptr<Material> MakeMaterial(std::string_view shader, float4 color) {
    auto material = New<Material>(shader);
    material->SetColor(color);
    return material;
}

/// A camera that looks along z from 5 units away, at black, without outlines.
class GraphicsTest : public testing::Test {
protected:
    GraphicsTest() {
        camera.position = {0, 0, -5};
        camera.clear = CameraClear::SOLID_COLOR;
        graphics.Pipeline().SetFeatureActive(RenderPipeline::OUTLINE, false);
    }
    // Tests that provoke an error on purpose have to count it and clear the log before they end.
    void TearDown() override { EXPECT_EQ(log.Text(LogLevel::ERROR), ""); }

    // Returns the stored item so that a test can set its layer, sub-mesh or shadows. The item
    // holds bare pointers, so the fixture keeps the mesh and material alive. Items sit in a deque,
    // which leaves earlier references valid as more are added.
    DrawItem& AddBox(float3 center, float3 size, float4 color, std::string_view shader = shaders::UNLIT) {
        const Ptr<Material>& material = materials.emplace_back(MakeMaterial(shader, color));
        return items.emplace_back(DrawItem{cube.Get(), 0, material.Get(), TRS(center, {}, size)});
    }

    // Projects with the camera as it is now, so a test must not move the camera between taking the
    // picture and reading it.
    int4 PixelAt(const Picture& picture, float3 point) const {
        const int2 pixel(camera.WorldToScreenPoint(point));
        return picture.At(pixel.x, pixel.y);
    }

    Testing::LogCapture log;
    Testing::TestEngine engine{{.size = {320, 240}}};
    Graphics& graphics = engine.Graphics();
    Camera& camera = *graphics.MainCamera();
    Ptr<Mesh> cube = MakeCube();
    std::vector<Ptr<Material>> materials;
    std::deque<DrawItem> items;
    int visibleCount = 0;
    // Declared last, so the subscription ends before the items it reads are destroyed.
    Ptr<Object> source = graphics.OnCollect.Subscribe([this](DrawList& list) {
        for (const DrawItem& item : items) list.Add(item);
        visibleCount = list.VisibleCount();
    });
};

TEST_F(GraphicsTest, ALitSkinnedMeshFollowsItsAnimatedBone) {
    graphics.Environment().sunDirection = FORWARD;
    graphics.Environment().sunColor = float3(0.5f);
    graphics.Environment().skyAmbient = graphics.Environment().groundAmbient = float3(0.25f);

    // The cube's top follows the second bone, which moves to the right.
    std::vector<int4> bones;
    // Upper corners belong wholly to bone 1 and lower ones to bone 0, so the sides slant when the
    // bone moves.
    for (const float3& position : cube->Vertices()) bones.emplace_back(position.y > 0 ? 1 : 0, 0, 0, 0);
    cube->SetBoneWeights(bones, std::vector(bones.size(), float4(1, 0, 0, 0)));
    // With identity bind poses a bone's own transform is applied to the vertices directly.
    cube->SetBindPoses({float4x4(), float4x4()});

    SceneObject& figure = engine.Scene().Create("figure");
    SceneObject& top = figure.CreateChild("top");
    auto& renderer = figure.AddBehaviour<SkinnedMeshRenderer>();
    renderer.SetMesh(cube);
    renderer.SetMaterials({MakeMaterial(shaders::LIT, {1, 0.5f, 0, 1})});
    renderer.SetBones({&figure, &top});
    auto& animator = figure.AddBehaviour<Animator>();
    animator.SetController(
        New<AnimatorController>(ControllerDescription{.states = {{.name = "lean", .slot = "lean"}}}, engine.Assets()));
    const ClipDescription lean{.tracks = {{.target = "top", .positions = {{0, {}}, {1, {2, 0, 0}}}}}};
    animator.SetOverride("lean", New<AnimationClip>("lean", lean));

    // At height 0.4 a point is 0.9 of the way up, so a bone moved by 2 shifts it by 1.8. The front
    // there goes from -0.5..0.5 to 1.3..2.3, which uncovers the left point and covers the right
    // one.
    const float3 upperLeft{-0.3f, 0.4f, -0.5f};
    const float3 upperRight{1.8f, 0.4f, -0.5f};
    // Sun 0.5 and ambient 0.25 make 0.75 on the face turned to the sun. Times the colour (1, 0.5,
    // 0) and 255 that is about 191, 96 and 0.
    const int3 litOrange{191, 96, 0};
    const Picture before = engine.Snapshot("skinned-before");
    EXPECT_TRUE(IsNear(PixelAt(before, upperLeft), litOrange));
    EXPECT_TRUE(IsNear(PixelAt(before, upperRight), {}));

    // Runs past the last key at 1 second, so the bone has reached its full 2 units.
    engine.RunFor(1.1);
    const Picture after = engine.Snapshot("skinned-after");
    EXPECT_TRUE(IsNear(PixelAt(after, upperLeft), {}));
    EXPECT_TRUE(IsNear(PixelAt(after, upperRight), litOrange));
    // Near the bottom the shift is only 0.05 * 2 = 0.1, so this point stays covered.
    EXPECT_TRUE(IsNear(PixelAt(after, {0.1f, -0.45f, -0.5f}), litOrange));
}

TEST_F(GraphicsTest, TheSceneHasSkyFogShadowsAndOutlines) {
    camera.clear = CameraClear::SKYBOX;
    camera.position = {-1, 2, -6};
    camera.LookAt({0, 1, 0});
    AddBox({0, -0.5f, 200}, {900, 1, 500}, {0.45f, 0.75f, 0.35f, 1}, shaders::LIT);
    AddBox({0, 1.5f, 0}, float3(1), {0.95f, 0.5f, 0.2f, 1}, shaders::LIT);
    AddBox({-3, 0.5f, 2}, {2, 1, 3}, {0.8f, 0.8f, 0.85f, 1}, shaders::LIT);
    const Environment& environment = graphics.Environment();
    // Follows the sun's ray from the middle of the floating box down to the floor at height 0.
    // With a direction of (0, -1, 1) the factor would be -1.5 and the point (0, 0, 1.5).
    const float3 shadowed = float3(0, 1.5f, 0) - environment.sunDirection * (1.5f / environment.sunDirection.y);

    const Picture plain = engine.Snapshot("scene-plain");
    EXPECT_LT(plain.At(160, 239).r, PixelAt(plain, {0, 8, 300}).r - 40) << "the sky pales towards the horizon";
    // So far away the floor has to have faded into the fog colour.
    EXPECT_TRUE(IsNear(PixelAt(plain, {80, 0, 240}), int3(environment.fogColor * 255.0f), 6));
    EXPECT_LT(PixelAt(plain, shadowed).g, PixelAt(plain, {3, 0, 0}).g - 40);

    graphics.Pipeline().SetFeatureActive(RenderPipeline::OUTLINE, true);
    for (const bool antiAliasing : {false, true}) {
        graphics.Pipeline().SetAntiAliasing(antiAliasing);
        const Picture outlined = engine.Snapshot(antiAliasing ? "scene-smooth" : "scene-outlined");
        const int2 edge(camera.WorldToScreenPoint({0.5f, 1.3f, -0.5f}));
        int darkest = 255;
        // The line may fall to either side of the projected edge, so the darkest of five pixels in
        // the row counts.
        for (int x = edge.x - 2; x <= edge.x + 2; ++x) darkest = std::min(darkest, outlined.At(x, edge.y).g);
        EXPECT_LT(darkest, 80);
        // Outlines and anti-aliasing may change edges only. Inside a face and on the open floor
        // the colour must be exactly that of the plain picture.
        EXPECT_EQ(PixelAt(outlined, {0, 1.5f, -0.5f}), PixelAt(plain, {0, 1.5f, -0.5f}));
        EXPECT_EQ(PixelAt(outlined, {3, 0, 0}), PixelAt(plain, {3, 0, 0}));
    }
}

TEST_F(GraphicsTest, WhatIsOutOfSightOrOnAHiddenLayerIsCulled) {
    // The negative size mirrors the box, which must still be counted and drawn.
    AddBox({-1, 0, 0}, {-1, 1, 1}, RED);
    AddBox({1, 0, 0}, float3(1), GREEN).layer = LAYER_WORLD;
    AddBox({0, 0, -2}, float3(1), BLUE).layer = LAYER_REWARDING;
    AddBox({0, 0, -9}, float3(1), BLUE);
    AddBox({40, 0, 0}, float3(1), BLUE);
    camera.cullingMask = ~LayerBit(LAYER_WORLD);
    graphics.Pipeline().SetRenderScale(0.5f);

    const Picture picture = engine.TakePicture();
    // Only the red box remains. One box is masked out, one is on a layer this camera leaves to
    // others although its mask allows it, one is behind the camera and one is far off to the side.
    EXPECT_EQ(visibleCount, 1);
    EXPECT_TRUE(IsNear(PixelAt(picture, {-1, 0, 0}), {255, 0, 0}));
    EXPECT_TRUE(IsNear(PixelAt(picture, {1, 0, 0}), {}));
}

TEST_F(GraphicsTest, EveryDrawOfAMeshIsCountedWithItsTriangles) {
    const auto counted = [&] {
        // The counters keep running, so a picture's share is the difference between before and
        // after.
        const uint64_t draws = graphics.SubmittedDraws(), triangles = graphics.SubmittedTriangles();
        engine.TakePicture();
        return std::pair(graphics.SubmittedDraws() - draws, graphics.SubmittedTriangles() - triangles);
    };
    // In view, and in the shadow map.
    AddBox({0, 0, 0}, float3(1), RED, shaders::LIT);
    // One draw in view and one in the shadow map, of 12 triangles each. The box behind the camera
    // adds only a shadow draw, giving 3 and 36, and the last one adds two draws in view, giving 5
    // and 60.
    EXPECT_EQ(counted(), Counts(2, 24));
    // Only in the shadow map, behind the camera.
    AddBox({0, 0, -7}, float3(1), RED, shaders::LIT);
    EXPECT_EQ(counted(), Counts(3, 36));
    // A figure's surface lays down its depth before it is blended.
    AddBox({2, 0, 0}, float3(1), {1, 0, 0, 0.5f}, shaders::TRANSPARENT_NO_OVERLAP).castShadows = false;
    EXPECT_EQ(counted(), Counts(5, 60));
}

TEST_F(GraphicsTest, EntitiesAtRestLeaveOutTheFacesThatTurnAwayFromTheCameraAndTheSun) {
    // A lit cube on a floor, seen from above and in front; the sun shines down and away from the camera.
    Environment& environment = graphics.Environment();
    environment.sunDirection = glm::normalize(float3(0, -1, 1));
    environment.sunColor = float3(1);
    environment.skyAmbient = environment.groundAmbient = {};
    camera.position = {0, 10, -5};
    camera.LookAt({0, 0, 0});
    const Ptr<Material> red = MakeMaterial(shaders::LIT, RED);
    EntityManager& entities = engine.World().Entities();
    // The second box is the floor: 0.2 thick about -1.1, so its top lies at -1.
    for (const float4x4& placement : {TRS({}, {}), TRS({0, -1.1f, 0}, {}, {10, 0.2f, 10})}) {
        entities.CreateWith(MeshRendering{.mesh = cube, .materials = {red}}, LocalToWorld{placement});
    }

    const uint64_t triangles = graphics.SubmittedTriangles();
    const Picture picture = engine.Snapshot("facing");
    // Of each box: its top and front in view, and all but its bottom and back in the shadow map.
    EXPECT_EQ(graphics.SubmittedTriangles() - triangles, 2 * (4 + 8));
    EXPECT_GT(PixelAt(picture, {0, 0.5f, 0}).r, 150);
    EXPECT_GT(PixelAt(picture, {0, 0, -0.5f}).r, 150);
    // Going back against the sun from here, (0, -1, 1.5) leads to (0, 0, 0.5) on the cube. The
    // next point lies 3 to the side, clear of the shadow. With no ambient light the shadow is
    // nearly black, while lit faces get about 0.7 of the sun.
    EXPECT_LT(PixelAt(picture, {0, -1, 1.5f}).r, 40) << "the cube's shadow";
    EXPECT_GT(PixelAt(picture, {3, -1, 1.5f}).r, 150);
}

TEST_F(GraphicsTest, SeeThroughSurfacesBlendFromFarToNearAndAGhostOnlyOnce) {
    graphics.Environment().sunColor = {};
    graphics.Environment().skyAmbient = graphics.Environment().groundAmbient = float3(1);
    // Without perspective the far box lies exactly behind the near one.
    camera.orthographic = true;
    // The near box is added first, so drawing in the order of adding would blend the wrong way
    // round.
    AddBox({-2, 0, 0}, float3(1), {1, 0, 0, 0.5f}, shaders::UNLIT_TRANSPARENT);
    AddBox({-2, 0, 2}, float3(1), {0, 0, 1, 0.5f}, shaders::UNLIT_TRANSPARENT);
    AddBox({2, 0, 0}, float3(1), {1, 0, 0, 0.5f}, shaders::TRANSPARENT_NO_OVERLAP);
    AddBox({2, 0, 2}, float3(1), {0, 0, 1, 0.5f}, shaders::TRANSPARENT_NO_OVERLAP);

    const Picture picture = engine.TakePicture();
    // Over black, the far blue gives (0, 0, 0.5), and the near red over it gives (0.5, 0, 0.25),
    // or 128, 0, 64.
    EXPECT_TRUE(IsNear(PixelAt(picture, {-2, 0, 0}), {128, 0, 64}));
    // With this shader only the nearest surface is blended, so the blue box behind leaves no
    // trace.
    EXPECT_TRUE(IsNear(PixelAt(picture, {2, 0, 0}), {128, 0, 0}));
}

TEST_F(GraphicsTest, SubMeshesBeyondSixteenBitsDrawAndABrokenMeshIsRefused) {
    // Beyond 65,535, the largest index that sixteen bits can hold. Cut to sixteen bits, the
    // indices would pick unused vertices at the origin and nothing would show.
    constexpr int FIRST = 70'000;
    std::vector<float3> positions(FIRST);
    positions.insert(positions.end(), {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
    cube->Clear();
    cube->SetVertices(positions);
    cube->SetTriangles(std::array{FIRST, FIRST + 1, FIRST + 2}, 1);
    AddBox({}, float3(1), GREEN, shaders::LIT).subMesh = 1;
    const Environment& light = graphics.Environment();
    const float sunlit = light.sunColor.g * glm::normalize(light.sunDirection).z;
    // An upright surface gets the average of sky and ground light, plus the sun by how directly it
    // shines along z.
    const int expected = static_cast<int>(255 * ((light.skyAmbient.g + light.groundAmbient.g) / 2 + sunlit));
    EXPECT_TRUE(IsNear(engine.TakePicture().At(160, 120), {0, expected, 0}));

    // One past the last vertex, which is FIRST + 2. The whole mesh is refused, including sub-mesh
    // 1, which the item draws and whose own indices are still valid.
    cube->SetTriangles(std::array{0, 1, FIRST + 3});
    EXPECT_TRUE(IsNear(engine.TakePicture().At(160, 120), {}));
    EXPECT_EQ(log.Count("cannot be drawn"), 1);
    log.Clear();
}

TEST_F(GraphicsTest, WorkRecordedBeforeOpenGlStartsDrawsWhatWasAskedForThen) {
    const auto texture = New<Texture2D>(TextureDescription{{1, 2}, TextureFormat::RGB24}, Bytes{255, 0, 0, 0, 255, 0});
    const auto copy = New<RenderTexture>(int2(1, 2));
    graphics.Blit(*texture, *copy);
    // Changes the source after the blit was requested. The copy must show the red and green of
    // that moment, while reading the texture itself gives the new 9s.
    texture->SetPixels(Bytes(6, 9));

    AddBox({}, float3(1), BLUE);
    camera.targetTexture = New<RenderTexture>(int2(32));
    camera.Render();
    // The render before this must keep the blue material and the whole cube, although both change
    // before the work is carried out.
    materials[0]->SetColor(RED);
    cube->Clear();
    const auto gray = New<RenderTexture>(int2(32));
    graphics.Blit(*camera.targetTexture, *gray, New<Material>(shaders::GRAYSCALE).Get());
    // Released after the blit that reads it, so the recorded work still needs its contents.
    camera.targetTexture->Release();

    // Guards the point of the test: up to here everything was only recorded. Reading pixels below
    // is what makes it run.
    ASSERT_FALSE(graphics.HasDevice());
    EXPECT_EQ(graphics.ReadPixels(*copy).pixels, (Bytes{255, 0, 0, 255, 0, 255, 0, 255}));
    // Blue with the common weight of 0.114 gives 29. The later red, at 0.299, would give 76.
    EXPECT_TRUE(IsNear(graphics.ReadPixels(*gray).At(16, 16), int3(29)));
    EXPECT_TRUE(IsNear(graphics.ReadPixels(*texture).At(0, 0), int3(9), 0));
}

TEST_F(GraphicsTest, RecordedWorkThatNobodyCanSeeIsDropped) {
    const auto kept = New<RenderTexture>(int2(8));
    // Each round covers the kept texture completely and releases its scratch texture, so only the
    // last round can be seen. Kept in full, the 500 rounds would leave a thousand clears and blits
    // waiting.
    for (int i = 0; i < 500; ++i) {
        const auto scratch = New<RenderTexture>(int2(8));
        graphics.Clear(*scratch, GREEN);
        graphics.Blit(*scratch, *kept);
        scratch->Release();
    }
    EXPECT_LT(graphics.PendingPassCount(), 30u);
    EXPECT_TRUE(IsNear(graphics.ReadPixels(*kept).At(4, 4), {0, 255, 0}));
}

TEST_F(GraphicsTest, BlurSpreadsAnEdgeEvenly) {
    const auto edge = New<Texture2D>(TextureDescription{{2, 1}, TextureFormat::R8}, Bytes{0, 255});
    // Without smoothing, the two texels stretch to a hard edge between columns 31 and 32.
    edge->SetFilter(FilterMode::POINT);
    auto from = New<RenderTexture>(int2(64)), to = New<RenderTexture>(int2(64));
    graphics.Blit(*edge, *from);
    const auto blur = New<Material>(shaders::GAUSSIAN_BLUR);
    blur->SetFloat("_BlurSize", 1.6f);
    // Each pass reads what the last one wrote. The swap also follows the final pass, so the result
    // is in from, not in to.
    for (int pass = 0; pass < 10; ++pass, std::swap(from, to)) graphics.Blit(*from, *to, blur.Get());

    const Picture picture = graphics.ReadPixels(*from);
    EXPECT_GT(picture.At(28, 32).r, 25);
    // Columns 28 and 35 lie equally far from the edge, so an even blur makes them add up to about
    // 255.
    EXPECT_NEAR(picture.At(28, 32).r + picture.At(35, 32).r, 255, 8);
    EXPECT_EQ(picture.At(0, 32).r, 0);
}

TEST_F(GraphicsTest, AnOffScreenCameraSeesOnlyItsLayerOverAClearBackground) {
    AddBox({}, float3(1), GREEN).layer = LAYER_REWARDING;
    // Larger and nearer, so it would hide the green box if the second camera drew its layer.
    AddBox({0, 0, -2}, float3(3), RED);
    const auto second = New<Camera>();
    second->position = camera.position;
    second->renderer = CameraRenderer::OFF_SCREEN;
    second->clear = CameraClear::SOLID_COLOR;
    second->backgroundColor = {};
    second->targetTexture = New<RenderTexture>(int2(64));

    engine.TakePicture();
    const Picture picture = graphics.ReadPixels(*second->targetTexture);
    EXPECT_EQ(picture.At(32, 32), int4(0, 255, 0, 255));
    // The background is empty down to its alpha, whereas the drawn box has full alpha.
    EXPECT_EQ(picture.At(2, 2), int4());
}

TEST_F(GraphicsTest, DebugLinesLastOneFrame) {
    // At 10.5 the line runs through the middle of pixel row 10, so it can be read there exactly.
    graphics.Debug().ScreenLine({0, 10.5f}, {320, 10.5f}, RED);
    graphics.Debug().SolidCircle({}, {}, 0.5f, GREEN);
    graphics.Debug().WireRectangle({0, 0, 1}, {}, {3, 2}, BLUE);
    graphics.Debug().Line({-2, -1.5f, 0}, {2, -1.5f, 0}, RED);
    const Picture picture = engine.TakePicture();
    // A line may fall on either of two rows of pixels.
    const auto lineNear = [&](float3 point, int3 color) {
        const int2 pixel(camera.WorldToScreenPoint(point));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (IsNear(picture.At(pixel.x + dx, pixel.y + dy), color)) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(IsNear(picture.At(100, 10), {255, 0, 0}));
    EXPECT_TRUE(IsNear(picture.At(162, 123), {0, 255, 0}));
    // The rectangle is 3 by 2 about its centre, so its edges lie at x = 1.5 and -1.5 and y = 1 and
    // -1. One point is taken on each.
    for (const float3& edge : {float3(0, 1, 1), float3(0, -1, 1), float3(1.5f, 0.7f, 1), float3(-1.5f, -0.3f, 1)}) {
        EXPECT_TRUE(lineNear(edge, {0, 0, 255})) << edge.x << " " << edge.y;
    }
    EXPECT_TRUE(IsNear(PixelAt(picture, {1, 0.8f, 1}), {})) << "a wire rectangle is not filled";
    EXPECT_TRUE(lineNear({1.7f, -1.5f, 0}, {255, 0, 0}));
    // Nothing is drawn again for the new frame, so the earlier shapes must be gone.
    engine.Frame();
    const Picture next = engine.TakePicture();
    EXPECT_TRUE(IsNear(next.At(100, 10), {}));
    EXPECT_TRUE(IsNear(PixelAt(next, {0, 0, 0}), {}));

    // Hidden, as a game keeps them from its players: drawn into, but not shown.
    graphics.Debug().SetShown(false);
    graphics.Debug().ScreenLine({0, 10.5f}, {320, 10.5f}, RED);
    graphics.Debug().SolidCircle({}, {}, 0.5f, GREEN);
    const Picture hidden = engine.TakePicture();
    EXPECT_EQ(graphics.Debug().ScreenLines().size(), 2u);
    EXPECT_TRUE(IsNear(hidden.At(100, 10), {}));
    EXPECT_TRUE(IsNear(hidden.At(162, 123), {}));
}

TEST_F(GraphicsTest, ARegisteredShaderIsFoundByNameAndABrokenOneIsLoggedOnce) {
    Shader stripes = Shader::Surface("Test/Stripes", "return v_position.x > _Split ? vec4(1.0) : BaseColor();",
                                     "#define UNLIT\nuniform float _Split;");
    // The material does not set _Split, so this default has to reach the shader.
    stripes.values.push_back({"_Split", float4(0.25f)});
    Shader::Register(stripes);
    Shader::Register(Shader::Surface("Test/Broken", "return nonsense;"));
    AddBox({}, float3(2), RED, "Test/Stripes");
    // Stands in front of the striped box, so the checks below also show that a shader that failed
    // to compile draws nothing.
    AddBox({0, 0, -2}, float3(1), RED, "Test/Broken").castShadows = false;

    // The second picture uses the broken shader again, yet the message may appear only once.
    engine.TakePicture();
    const Picture picture = engine.TakePicture();
    // The split is at 0.25 in world units, between 0.1 and 0.4. In the box's own units, at size 2,
    // 0.4 would be 0.2 and stay red.
    EXPECT_TRUE(IsNear(PixelAt(picture, {0.1f, 0, -1}), {255, 0, 0}));
    EXPECT_TRUE(IsNear(PixelAt(picture, {0.4f, 0, -1}), int3(255)));
    EXPECT_EQ(log.Count("Test/Broken does not compile"), 1);
    log.Clear();
}

TEST_F(GraphicsTest, ARayThroughAProjectedPointPassesThroughThePoint) {
    camera.rotation = EulerDegrees({15, 10, 0});
    // A turned camera with a view that starts a quarter of the way across, so that an offset or
    // scale missing from either conversion would show.
    camera.rect = {0.25f, 0, 0.75f, 1};
    const float3 point{1, -1, 2};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
        // Walks along the ray for the distance to the point. It arrives there only if the ray's
        // direction has length 1 and aims at the point.
        EXPECT_LT(glm::distance(ray.GetPoint(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

}  // namespace
}  // namespace engine

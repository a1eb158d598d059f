/*
 * Runs the classes that connect the UI to the engine against a test engine and checks what they
 * draw, load and report. Drawing tests go through the real shaders into a small target or the 200
 * by 100 screen and read single pixels back, so the expected colours and coordinates can be worked
 * out by hand. The other tests cover buffer limits, assets, device data and input. The fixture
 * keeps one engine and one core alive for the whole test, and a test that builds a second core
 * destroys it itself.
 */
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TouchKeyboard.h"
#include "support/engine/LogCapture.h"
#include "support/engine/MemoryAssets.h"
#include "support/engine/TestEngine.h"
#include "ui/core/engine/EngineAssets.h"
#include "ui/core/engine/EngineCamera.h"
#include "ui/core/engine/EngineIntegration.h"
#include "ui/core/engine/EngineMaterial.h"
#include "ui/core/engine/EngineMesh.h"
#include "ui/core/engine/EngineRenderTexture.h"
#include "ui/core/engine/EngineRenderer.h"
#include "ui/core/engine/EngineServices.h"
#include "ui/core/engine/EngineTexture.h"
#include "ui/core/engine/EngineTouchKeyboard.h"
#include "ui/core/engine/PolledInputDevices.h"
#include "ui/core/input/Touch.h"
#include "ui/core/runtime/PravixBuilder.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/layout/Rulers.h"

namespace Pravix {
namespace {

using engine::int3;
using engine::int4;
using Testing::IsNear;

constexpr int4 RED{255, 0, 0, 255};
constexpr int4 GREEN{0, 255, 0, 255};

class EngineBridgeTest : public testing::Test {
protected:
    /// A core, without which the UI's logger has nowhere to write.
    EngineBridgeTest() { core->Use(); }
    ~EngineBridgeTest() override { core->Destroy(); }

    Ptr<IRenderTexture> MakeTarget(int size) {
        return factory->CreateRenderTexture(size, size, TextureFilterMode::BILINEAR, false);
    }

    /// Red on the left, green on the right.
    Ptr<ITexture> MakeRedGreen() {
        // Three bytes per pixel and two pixels make the six bytes written next.
        auto texture = factory->CreateTexture(2, 1, TextureFormat::RGB24, TextureFilterMode::BILINEAR, false);
        texture->Write(Bytes{255, 0, 0, 0, 255, 0});
        return texture;
    }

    engine::Picture Read(ITexture& texture) { return host.Graphics().ReadPixels(*texture.EngineObject()); }

    /// The colour that one quad leaves over a grey of 100, where the texture is the given single pixel.
    int4 Shade(std::string_view shader, int4 texel, VertexData vertex) {
        // The pointer range reads r, g, b and a as neighbouring ints and narrows each to a byte,
        // so the values must lie between 0 and 255.
        const auto texture = New<engine::Texture2D>(engine::TextureDescription(), Bytes(&texel.r, &texel.r + 4));
        const auto mesh = New<EngineMesh>();
        // One triangle that reaches past the corners covers the whole clip square from -1 to 1, so
        // the pixel is shaded once, with no seam.
        std::ranges::copy(std::array<Float2, 3>{{{-1, -1}, {-1, 3}, {3, -1}}}, mesh->VertexPositionBuffer().begin());
        std::ranges::fill(mesh->VertexDataBuffer().first(3), vertex);
        std::ranges::copy(std::array{0, 1, 2}, mesh->IndexBuffer().begin());
        mesh->SetVertexCount(3);
        mesh->IncreaseIndexCount(3, true);
        mesh->SetSubMesh(0, 0, 3);
        // The buffers filled above have to be uploaded before the engine mesh is drawn.
        mesh->Update();

        const auto target = New<engine::RenderTexture>(engine::int2(1));
        host.Graphics().Clear(*target, {engine::float3(100 / 255.0f), 1});
        const auto material = New<EngineMaterial>(shader);
        // Set on the engine's material, since the wrapper logs an error for shaders without this
        // property. The same texture is also bound globally below, for shaders that read the
        // atlas.
        material->EngineObject()->SetTexture("_Texture", texture);
        const auto buffer = New<engine::CommandBuffer>();
        buffer->SetRenderTarget(target);
        buffer->SetGlobalTexture("_AtlasTexture", texture);
        buffer->DrawMesh(mesh->EngineObject(), {}, material->EngineObject());
        host.Graphics().Execute(*buffer);
        return host.Graphics().ReadPixels(*target).At(0, 0);
    }

    // Members are built in this order and destroyed in reverse. The engine has to come before the
    // core, which is built on top of it, and has to outlive it.
    Testing::LogCapture log;
    Testing::TestEngine host{{.size = {200, 100}}};
    Ptr<PravixCore> core = PravixBuilder::ForEngine().Build();
    Ptr<EngineEngineIntegration> factory = New<EngineEngineIntegration>();
};

VertexData Vertex(Color fill, Color outline = Color::Zero, Float4 field = {}) {
    VertexData vertex(Color256(fill), Color256(outline), {0.5f, 0.5f});
    vertex.sdf0 = field.x;
    vertex.sdf1 = field.y;
    vertex.sdf2 = field.z;
    vertex.sdf3 = field.w;
    return vertex;
}

TEST_F(EngineBridgeTest, EachShaderShadesAndBlendsAsItsNameSays) {
    const VertexData tinted = Vertex({1, 0.5f, 1});
    // A white fill with a blue outline. The texel's alpha acts as the distance: the outline starts
    // at 0.3 with an edge 0.1 wide, and 200 / 255 = 0.78 lies inside the fill. Alpha 89 is 0.349,
    // about half way through the edge, so half blue over grey 100 gives 51, 51, 176.
    const VertexData glyph = Vertex({1, 1, 1}, {0, 0, 1}, {1, 0.3f, 0.1f, 0.6f});
    const int4 halfOrange{200, 100, 0, 128};
    // Texel times tint is 200, 50, 0 at an alpha of 128 / 255, about 0.5. Plain blending over 100
    // gives 100 + 50 = 150 for red, 25 + 50 = 75 for green and 50 for blue. TextureRGB ignores
    // alpha, and Additive keeps the whole background: 100 + 100 = 200. Multiply gives 100 * 100 /
    // 255 + 50 = 89 for red, and Screen 100 + 100 * (1 - 100 / 255) = 161.
    const std::tuple<std::string_view, int4, VertexData, int3> cases[] = {
        {"Pravix/UI", halfOrange, tinted, {150, 75, 50}},
        {"Pravix/UI-SDF", halfOrange, tinted, {150, 75, 50}},
        {"Pravix/UI-Pattern", halfOrange, tinted, {150, 75, 50}},
        {"Pravix/UI-Texture", halfOrange, tinted, {150, 75, 50}},
        {"Pravix/UI-TextureRGB", halfOrange, tinted, {200, 50, 0}},
        {"Pravix/UI-Additive", halfOrange, tinted, {200, 125, 100}},
        {"Pravix/UI-Multiply", halfOrange, tinted, {89, 60, 50}},
        {"Pravix/UI-Screen", halfOrange, tinted, {161, 115, 100}},
        {"Pravix/UI-GrayScale-SDF", halfOrange, tinted, int3(95)},
        {"Pravix/UI-SDF", {0, 0, 0, 50}, glyph, int3(100)},
        {"Pravix/UI-SDF", {0, 0, 0, 89}, glyph, {51, 51, 176}},
        {"Pravix/UI-SDF", {0, 0, 0, 128}, glyph, {0, 0, 255}},
        {"Pravix/UI-SDF", {0, 0, 0, 200}, glyph, int3(255)}};
    for (const auto& [shader, texel, vertex, expected] : cases) {
        const int4 pixel = Shade(shader, texel, vertex);
        EXPECT_TRUE(IsNear(pixel, expected)) << fmt::format("{} gave {} {} {}", shader, pixel.r, pixel.g, pixel.b);
        EXPECT_EQ(pixel.a, 255);
    }
}

TEST_F(EngineBridgeTest, ARenderTextureIsFilledAndComesBackEmptyOnceLost) {
    const Ptr<IRenderTexture> target = MakeTarget(20);
    // The size comes before the position, so the square covers pixels 5 to 14 in both directions.
    target->Fill({0, 1, 0}, {10, 10}, {5, 5});
    // Both copies are made before the target is lost and must keep their pixels without it.
    const Ptr<ITexture> copies[] = {target->ToTexture(false), target->ToTexture(true)};
    EXPECT_EQ(target->Recover(), 0);
    target->Release();
    EXPECT_FALSE(target->IsAlive());
    // The result tells whether the texture had to be made anew: 0 while it was alive, 1 now. The
    // pixels are not restored, so whoever filled it has to draw again.
    EXPECT_EQ(target->Recover(), 1);
    EXPECT_EQ(Read(*target).At(5, 5), int4());
    EXPECT_THROW(target->ApplyData(), NotSupportedError);

    for (const Ptr<ITexture>& copy : copies) {
        const engine::Picture picture = Read(*copy);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(picture.At(i, i), i >= 5 && i <= 14 ? GREEN : int4());
    }
}

TEST_F(EngineBridgeTest, ACopyIsPaddedWithItsEdgesAndTurnsThereAndBack) {
    const Ptr<ITexture> source = MakeRedGreen();
    const Ptr<IRenderTexture> page = MakeTarget(8), back = MakeTarget(8);
    // The 2 by 1 source is turned into a 1 by 2 rectangle at 3, 3, with one pixel of padding
    // around it. Columns 2 to 4 and rows 2 to 5 are written, so 2, 2 repeats the red edge, 4, 5
    // the green one, and 5, 5 stays empty.
    page->Draw(source.Get(), {0, 0, 2, 1}, {3, 3, 1, 2}, 1, -1);
    back->Draw(page.Get(), {3, 3, 1, 2}, {0, 0, 2, 1}, 0, 1);
    // Drawing must leave the filter mode of the source as it was.
    EXPECT_EQ(source->GetFilterMode(), TextureFilterMode::BILINEAR);
    source->Unload();

    const engine::Picture stored = Read(*page);
    EXPECT_EQ(stored.At(3, 3), RED);
    EXPECT_EQ(stored.At(2, 2), RED);
    EXPECT_EQ(stored.At(3, 4), GREEN);
    EXPECT_EQ(stored.At(4, 5), GREEN);
    EXPECT_EQ(stored.At(5, 5), int4());
    EXPECT_EQ(Read(*back).At(0, 0), RED);
    EXPECT_EQ(Read(*back).At(1, 0), GREEN);
}

TEST_F(EngineBridgeTest, AMaterialsUnitRangeCoversTheRectangleWithoutItsPadding) {
    // Writes the coordinates as red and green, so a pixel shows which part of the unit range it
    // received.
    const auto coordinates = engine::Shader::Effect("Test/Coordinates", "void main() { o_color = vec4(v_uv, 0, 1); }");
    const auto material = New<EngineMaterial>(New<engine::Material>(engine::Shader::Register(coordinates)));
    const Ptr<IRenderTexture> target = MakeTarget(16);
    target->Draw(material.Get(), {2, 2, 2, 8}, 2, 0);
    target->Draw(material.Get(), {10, 2, 2, 8}, 2, -1);
    // The centre of the first pixel inside a 2 by 8 rectangle lies at 0.5 / 2 = 0.25 and 0.5 / 8 =
    // 0.0625, which gives 64 and 16. If the padding were counted, both would be larger. The turned
    // copy swaps the axes and flips one: 0.0625 and 1 - 0.25 = 0.75, or 16 and 191.
    EXPECT_TRUE(IsNear(Read(*target).At(2, 2), {64, 16, 0}));
    EXPECT_TRUE(IsNear(Read(*target).At(10, 2), {16, 191, 0}));
}

TEST_F(EngineBridgeTest, MisuseIsLoggedAndHarmless) {
    const Ptr<ITexture> texture = MakeRedGreen();
    texture->SetName("flag");
    factory->CreateMaterial("Pravix/UI")->SetTexture("_Texture", texture.Get());
    // A missing shader still yields a material object, which logs an error instead of failing when
    // it is used.
    factory->CreateMaterial("Nowhere")->SetVector("_Frame", {});
    texture->Unload();
    EXPECT_TRUE(texture->GetWriteBuffer().empty());
    MakeTarget(1)->Draw(texture.Get(), {}, {}, 0, 0);

    for (const char* error :
         {"Material doesn't have texture property: _Texture Shader: Pravix/UI",
          "Failed to create material. Missing shader: Nowhere", "Material is invalid: Material-Nowhere",
          "Texture is invalid: flag", "Texture is null!"}) {
        EXPECT_TRUE(log.Contains(error, engine::LogLevel::ERROR)) << error;
    }
}

TEST_F(EngineBridgeTest, ColourBleedsIntoTransparentPixelsWithTwoFilledNeighbours) {
    std::vector<engine::float4> pixels(5 * 4);
    pixels[1] = {1, 0, 0, 1};
    pixels[2] = {0, 0, 1, 1};
    // In rows of five, pixel 6 lies below the red pixel and diagonally below the blue one, so the
    // first pass gives it their average and leaves its alpha at 0. The second pass reaches pixel
    // 11 from pixels 6 and 7. Pixel 16 would need a third pass.
    EngineTexture::FillTransparentPixels(pixels, 5, 2);
    EXPECT_EQ(pixels[6], engine::float4(0.5f, 0, 0.5f, 0));
    EXPECT_EQ(pixels[11], engine::float4(0.5f, 0, 0.5f, 0));
    EXPECT_EQ(pixels[16], engine::float4());
}

TEST_F(EngineBridgeTest, AMeshGrowsInStepsAndKeepsToItsLimits) {
    const auto mesh = New<EngineMesh>();
    mesh->SetVertexCount(20000);
    // The buffer grows past the request, here to 3 * 8192, so that small additions do not each
    // cause a new allocation. At the limit of 65535 it stops short of a full step.
    EXPECT_EQ(mesh->VertexBufferSize(), 24576);
    mesh->SetVertexCount(65535);
    EXPECT_EQ(mesh->VertexBufferSize(), 65535);
    EXPECT_TRUE(log.Contains("VERTEX BUFFER REACHED MAXIMUM SIZE"));

    // Setting index 3 on a new mesh also brings the three before it into being. The maximum count
    // is itself no valid index.
    mesh->SetSubMesh(3, 0, 0);
    EXPECT_EQ(mesh->SubMeshCount(), 4);
    EXPECT_THROW(mesh->SetSubMesh(IMesh::MAX_SUB_MESH_COUNT, 0, 0), std::out_of_range);
    EXPECT_THROW(mesh->IncreaseIndexCount(IMesh::MAX_INDEX_COUNT + 1, true), std::out_of_range);
}

TEST_F(EngineBridgeTest, OnlyAScreenRendererCorrectsALinearColourSpace) {
    const auto device = New<EngineIntegration>();
    device->device = {.windowWidth = 1920, .windowHeight = 1080, .colorSpace = ColorSpace::LINEAR};
    PravixBuilder builder = PravixBuilder::ForEngine();
    // The same object serves as integration and as device, so the linear colour space set above
    // reaches the new core.
    builder.integration = device;
    builder.device = device;
    const Ptr<PravixCore> linear = builder.Build();

    const auto onScreen = New<EngineRenderer>(*linear);
    const auto offScreen = New<EngineRenderer>(*linear, MakeTarget(512));
    EXPECT_EQ(onScreen->ShaderKeywords(), std::vector<std::string>{"APPLY_GAMMA_CORRECTION"});
    EXPECT_TRUE(offScreen->ShaderKeywords().empty());
    EXPECT_EQ(onScreen->Viewport().Rect(), Rect(0, 0, 1920, 1080));
    // Clip space is 2 units wide, so one of the 512 pixels measures 2 / 512.
    EXPECT_EQ(offScreen->Viewport().Scale(), Float3(2.0f / 512, 2.0f / 512, 1));
    linear->Destroy();
}

TEST_F(EngineBridgeTest, ARootIsDrawnOnceOverItsCameraAndSharpAtAnyRenderScale) {
    const Ptr<engine::Camera>& camera = host.Graphics().MainCamera();
    camera->clear = engine::CameraClear::SOLID_COLOR;
    const Ptr<UIRoot> root = core->UI().CreateRoot(Ptr<ICamera>(New<EngineCamera>(camera)));
    const auto screen = UIElement::Create(*root, ContainerSize(), ContainerSize());
    // Half transparent on purpose: drawn once over black it leaves 128, while a second pass would
    // raise it to about 191.
    UIElement::Create(screen, FixedSize(50), FixedSize(50)).CreateGraphics<Geometry>(Color(1, 0, 0, 0.5f));
    // At 0.75 the edge at x = 75 would fall on 56.25, between two pixels, and blur if the UI were
    // drawn at the reduced scale.
    host.Graphics().Pipeline().SetRenderScale(0.75f);
    root->Renderer()->SetRenderScale(0.75f);
    core->Update();
    core->UpdateUI();

    const engine::Picture picture = host.TakePicture();
    EXPECT_TRUE(IsNear(picture.At(74, 50), {}));
    // The 50 pixel square is centred on a width of 200, so it covers columns 75 to 124.
    EXPECT_TRUE(IsNear(picture.At(75, 50), {128, 0, 0}));
    EXPECT_TRUE(IsNear(picture.At(124, 50), {128, 0, 0}));
    EXPECT_TRUE(IsNear(picture.At(125, 50), {}));

    camera->targetTexture = New<engine::RenderTexture>(host.Screen().Size());
    // Rendering the camera into a texture must give the same pixels as the screen did.
    camera->Render();
    EXPECT_EQ(host.Graphics().ReadPixels(*camera->targetTexture).pixels, picture.pixels) << "a capture shows the UI";
}

TEST_F(EngineBridgeTest, RootsWithoutACameraAndDebugLinesAreDrawnWithTheScreen) {
    const Ptr<IRenderTexture> target = MakeTarget(16);
    const Ptr<UIRoot> onScreen = core->UI().CreateRoot(), offScreen = core->UI().CreateRoot(target);
    UIElement::Create(*onScreen, ContainerSize(), ContainerSize()).CreateGraphics<Geometry>(Color(1, 0, 0));
    UIElement::Create(*offScreen, ContainerSize(), ContainerSize()).CreateGraphics<Geometry>(Color(0, 1, 0));
    core->Update();
    core->UpdateUI();
    const auto lines = New<EngineDebugDraw>();
    lines->Begin();
    lines->SetColor(0, 1, 0, 1);
    // A height of 10.5 is the centre of pixel row 10, so the line fills that row alone.
    lines->AddLines(std::array<Float2, 2>{{{0, 10.5f}, {200, 10.5f}}});
    lines->End();

    const engine::Picture picture = host.TakePicture();
    EXPECT_EQ(picture.At(199, 99), RED);
    // Green here means the lines are drawn after the red root that fills the screen.
    EXPECT_EQ(picture.At(50, 10), GREEN);
    EXPECT_EQ(Read(*target).At(15, 15), GREEN);
}

TEST_F(EngineBridgeTest, ABlitGivesThirtyTwoBitPixels) {
    const auto mask = New<engine::Texture2D>(engine::TextureDescription{{1, 1}, engine::TextureFormat::A8}, Bytes{77});
    // The source has only an alpha channel; the missing colour channels come out as 255.
    EXPECT_TRUE(std::ranges::equal(EngineIntegration::Blit(*mask)->Pixels(), Bytes{255, 255, 255, 77}));
}

TEST_F(EngineBridgeTest, DocumentsAndTypefacesLoadAsAssets) {
    const auto assets = New<Testing::MemoryAssets>(host.Behaviours());
    assets->PutBytes("sample", ToBytes("text"));
    // The same bytes are loaded as three asset types. The typeface takes its name from the asset
    // path, not from its content.
    EXPECT_EQ(assets->Require<UIAssemblyAsset>("sample")->Data(), "text");
    EXPECT_EQ(assets->Require<TextStyleAsset>("sample")->Data(), "text");
    EXPECT_EQ(assets->Require<TypefaceAsset>("sample")->Name(), "sample");
}

TEST_F(EngineBridgeTest, TheDeviceDescribesTheScreen) {
    const auto device = New<EngineDevice>();
    EXPECT_EQ(device->ScreenOrientation(), ScreenOrientation::LANDSCAPE_LEFT);
    host.Screen().SetSize({1000, 2000});
    // The area gives x, y, width and height, with y counted from the bottom. The margins are
    // fractions of the screen: 10 / 1000 on the left, 100 / 2000 below, and (2000 - 100 - 1700) /
    // 2000 = 0.1 above.
    host.Screen().SetSafeArea(engine::ScreenRect{10, 100, 990, 1700});
    EXPECT_EQ(device->ScreenOrientation(), ScreenOrientation::PORTRAIT);
    const Bounds margin = device->ScreenSafeMargin();
    EXPECT_NEAR(margin.left, 0.01f, 1e-6f);
    EXPECT_NEAR(margin.right, 0, 1e-6f);
    EXPECT_NEAR(margin.bottom, 0.05f, 1e-6f);
    EXPECT_NEAR(margin.top, 0.1f, 1e-6f);
}

TEST_F(EngineBridgeTest, ThePolledDevicesAnswerFromTheEnginesInput) {
    host.Send({engine::KeyEvent{Key::A, true}, engine::MouseButtonEvent{15, true},
               engine::TouchEvent{9, engine::TouchPhase::BEGAN, {3, 4}}});
    EXPECT_TRUE(New<EngineKeyboard>()->IsKeyPressed(Key::A));
    // A key code that the engine does not know counts as released.
    EXPECT_TRUE(New<EngineKeyboard>()->IsKeyUp(static_cast<Key>(400)));
    EXPECT_TRUE(New<EngineMouse>()->GetMouseButtonRetain());
    // Starts with five stale entries to show that GetTouches replaces the list instead of adding
    // to it.
    std::vector<Touch> touches(5);
    New<EngineTouches>()->GetTouches(touches);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, Touch::Phase::PRESSED);
    EXPECT_EQ(touches[0].position, Float2(3, 4));

    const Ptr<ITouchKeyboard> keyboard = New<EngineTouches>()->OpenTouchKeyboard();
    keyboard->SetText("abcdef");
    // The arguments are start and end, and an end past the text is cut to its length, so cdef is
    // selected. The reversed range on the next line is ignored, which is why typing X leaves abX.
    keyboard->Select(2, 10);
    keyboard->Select(5, 1);
    host.Type("X");
    EXPECT_EQ(keyboard->Text(), "abX");
}

}  // namespace
}  // namespace Pravix

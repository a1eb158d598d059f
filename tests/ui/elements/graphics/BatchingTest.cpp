/*
 * Checks how graphics become quads in the root's mesh and how these are split into batches, along
 * with the registers, roots, render targets and debug drawing around them. Most tests change the
 * element tree, let a frame pass and read the mesh or the batch list. Quads are told apart by
 * colour: Marked gives each element its own red value, and DrawnReds steps one frame and reads
 * those values back in drawing order. The later tests reach the limits of the mesh and the batch
 * list, and objects that are destroyed while others still refer to them.
 */
#include "support/ui/GraphicsFixture.h"
#include "ui/core/engine/IMesh.h"
#include "ui/core/engine/ITexture.h"
#include "ui/elements/graphics/DepthHandler.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/graphics/RawImage.h"
#include "ui/elements/graphics/RenderTarget.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/text/Text.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {
namespace {

struct Batching : GraphicsFixture {
    /// The red byte of each quad that is drawn, in drawing order.
    std::vector<int> DrawnReds() {
        ui.Step();
        IMesh& mesh = ui.Root().Mesh();
        std::vector<int> reds;
        // A quad takes six indices, so the first of each six leads to one of its vertices, and the
        // red of that vertex names the quad.
        for (int i = 0; i < mesh.IndexCount(); i += 6)
            reds.push_back(mesh.VertexDataBuffer()[mesh.IndexBuffer()[i]].rgba0.r);
        return reds;
    }

    UIElement Marked(uint8_t red) {
        const UIElement element = Box(10, 10);
        element.CreateGraphics<Geometry>(Color256(red, 0, 0));
        return element;
    }

    Image& Tiles(UIElement element) {
        auto& image = element.CreateGraphics<Image>();
        image.SetFrame("1x1");
        image.SetMode(Image::Mode::REPEAT);
        return image;
    }
};

TEST_F(Batching, DrawsByLayerThenInTreeOrderAndFollowsChanges) {
    const UIElement first = Marked(1);
    Marked(2).Data().SetLayer(LayerOrigin::PARENT, 2);
    Marked(3).Data().SetLayer(LayerOrigin::PARENT, -1);
    const UIElement last = Marked(4);
    // Layer -1 comes first, then 1 and 4 on the default layer in tree order, then layer 2. The
    // second call has no changes to take in and must give the same result.
    EXPECT_EQ(DrawnReds(), (std::vector{3, 1, 4, 2}));
    EXPECT_EQ(DrawnReds(), (std::vector{3, 1, 4, 2}));

    // The hidden one's indices are overwritten meanwhile, so they must not be taken as still in place.
    first.Data().SetVisibleSelf(false);
    EXPECT_EQ(DrawnReds(), (std::vector{3, 4, 2}));
    first.Data().SetVisibleSelf(true);
    EXPECT_EQ(DrawnReds(), (std::vector{3, 1, 4, 2}));

    last.Destroy();
    EXPECT_EQ(DrawnReds(), (std::vector{3, 1, 2}));
    EXPECT_EQ(ui.Root().QuadCount(), 3);
}

TEST_F(Batching, DrawsWhatGainsGraphicsOrMovesBetweenFrames) {
    const UIElement first = Marked(1);
    const UIElement hit = Box(10, 10);
    hit.SetConsumePointer(true);  // in the draw list, with nothing to draw
    EXPECT_EQ(DrawnReds(), (std::vector{1}));
    // The element already has its place in the draw list, so its first graphics must be picked up
    // without any change to the tree.
    hit.CreateGraphics<Geometry>(Color256(2, 0, 0));
    EXPECT_EQ(DrawnReds(), (std::vector{1, 2}));
    ui.Screen().AttachChild(first, 1);
    EXPECT_EQ(DrawnReds(), (std::vector{2, 1}));
}

TEST_F(Batching, BreaksOnlyForATextureMaterialOrViewport) {
    Marked(1);
    Box(10, 10).CreateGraphics<Image>().SetFrame("8x8");
    Box(10, 10).CreateGraphics<Text>().SetContent("a");
    Marked(2);
    ui.Step();
    // Four graphics make two batches, so neighbours of different kinds do share one.
    EXPECT_EQ(ui.Root().Batches().size(), 2u);

    for (const float x : {0.f, 5000.f}) {
        const UIElement view = Box(50, 50, {x, 0});
        view.Data().SetViewportMode(ViewportMode::ON);
        BoxIn(view, 10, 10).CreateGraphics<Geometry>();
    }
    ui.Step();
    EXPECT_EQ(ui.Root().Batches().size(), 3u) << "a viewport off the screen adds none";
}

TEST_F(Batching, GraphicsFollowAViewportThatIsSwitchedAboveThem) {
    const UIElement frame = Box(50, 50);
    const UIElement middle = BoxIn(frame, 40, 40);
    BoxIn(middle, 10, 10).CreateGraphics<Geometry>();
    const auto drawnIn = [this] {
        ui.Step();
        // A null result means that there was not exactly one batch, so it cannot pass for a
        // viewport in the checks below.
        return ui.Root().Batches().size() == 1 ? ui.Root().Batches()[0].viewport : nullptr;
    };
    const Viewport* screen = drawnIn();
    ASSERT_NE(screen, nullptr);

    frame.Data().SetViewportMode(ViewportMode::ON);
    // The nearest viewport above the graphics counts: first the frame's, then the middle's, and
    // the frame's again once the middle is off.
    EXPECT_EQ(drawnIn(), frame.Data().Viewport());
    middle.Data().SetViewportMode(ViewportMode::ON);
    EXPECT_EQ(drawnIn(), middle.Data().Viewport());
    middle.Data().SetViewportMode(ViewportMode::OFF);
    EXPECT_EQ(drawnIn(), frame.Data().Viewport());

    // Switched while the frame is inactive, and so without marking anything.
    frame.Data().SetActiveSelf(false);
    frame.Data().SetViewportMode(ViewportMode::OFF);
    frame.Data().SetActiveSelf(true);
    EXPECT_EQ(drawnIn(), screen);
}

TEST_F(Batching, MultipliesColoursAndSpreadsGradients) {
    const UIElement element = Box(10, 10);
    element.Data().SetColor({1, 1, 1, 0.5f});
    auto& geometry = element.CreateGraphics<Geometry>(Color::Red);
    ui.Step();
    // The element's colour is multiplied into the geometry's: an alpha of 0.5 gives 127.5, rounded
    // to 128.
    EXPECT_EQ(geometry.Quads()[0].Data(0).rgba0, Color256(255, 0, 0, 128));

    geometry.SetGradient(Color::Red, Color::Blue, Axle::HORIZONTAL, true);
    ui.Step();
    // Corners 1 and 2 are at the same height and differ only from side to side, so they show the
    // two ends of a horizontal gradient. The element's alpha still applies to both.
    EXPECT_EQ(geometry.Quads()[0].Data(1).rgba0, Color256(255, 0, 0, 128));
    EXPECT_EQ(geometry.Quads()[0].Data(2).rgba0, Color256(0, 0, 255, 128));
}

TEST_F(Batching, AGeometryPaintsItsGradientAlongItsAxleAndKeepsItsColourAside) {
    auto& geometry = Box(10, 10).CreateGraphics<Geometry>(Color::Green);
    const auto corners = [&] {
        ui.Step();
        std::vector<Color256> colors;
        for (int corner = 0; corner < Quad::VERTEX_COUNT; ++corner)
            colors.push_back(geometry.Quads()[0].Data(corner).rgba0);
        return colors;
    };
    const Color256 red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0), white(255, 255, 255);
    geometry.SetUseGradient(true);
    // Until its colours are set, the gradient runs from black to white. Corners 0 and 3 are at its
    // start, 1 and 2 at its end.
    EXPECT_EQ(corners(), (std::vector{black, white, white, black}));
    geometry.SetGradient(Color::Red, Color::Blue, Axle::VERTICAL);
    EXPECT_EQ(corners(), (std::vector{red, blue, blue, red}));

    // A colour set while the gradient is on changes nothing on screen but is remembered: switching
    // the gradient off shows this red, not the first green.
    geometry.SetColor(Color::Red);
    EXPECT_EQ(corners(), (std::vector{red, blue, blue, red}));
    geometry.SetUseGradient(false);
    EXPECT_EQ(corners(), (std::vector{red, red, red, red}));
}

TEST_F(Batching, SkipsWhatTheMeshHasNoRoomFor) {
    for (int i = 0; i < 17; ++i) Tiles(Box(100, 100));
    ui.Step(2);
    // Each image is cut off at the largest tile count, and 15 of the 17 fit. The other two are
    // left out whole, with one warning over both frames.
    EXPECT_EQ(ui.Root().QuadCount(), 15 * Image::MAX_TILE_COUNT);
    EXPECT_EQ(log.Count("run out of vertices"), 1);
}

TEST_F(Batching, SkipsWhatThereIsNoBatchFor) {
    // The batch list ends at 512, so 8 of the 520 images are not drawn, and the warning comes
    // once, not once a frame.
    for (int i = 0; i < 520; ++i) Box(10, 10).CreateGraphics<Pravix::RawImage>().SetTexture("2x2");
    ui.Step(2);
    EXPECT_EQ(ui.Root().Batches().size(), 512u);
    EXPECT_EQ(log.Count("run out of batches"), 1);
}

TEST_F(Batching, AnElementOutlivesTheRootThatItWasDrawnIn) {
    // The element starts with no parent and is drawn in another root first. That root is destroyed
    // after the element is detached, and the element must then draw in the main root as if new.
    // The 255 is the untinted image.
    const UIElement element = BoxIn({}, 10, 10);
    element.CreateGraphics<Geometry>(Color256(7, 0, 0));
    element.CreateGraphics<Image>().SetFrame("8x8");
    {
        const Ptr<UIRoot> other = ui.Core().UI().CreateRoot();
        const UIElement top = UIElement::Create(*other, ContainerSize(), ContainerSize());
        top.Data().AttachChild(element.Data(), 0);
        ui.Step();
        top.Data().DetachChild(element.Data());
        other->Destroy();
    }
    ui.Step();
    ui.Screen().Data().AttachChild(element.Data(), 0);
    EXPECT_EQ(DrawnReds(), (std::vector{7, 255}));
    EXPECT_EQ(ui.Root().QuadCount(), 2);
}

TEST_F(Batching, VertexSetsReserveABlockMoreThanTheyNeed) {
    UIRoot& root = ui.Root();
    // The counts follow whole blocks of 64 plus one more: 63 needs 0 + 1 = 1, 64 needs 1 + 1 = 2
    // and 128 needs 2 + 1 = 3. Expanding to 0 does not shrink what was reserved.
    for (const auto& [reserved, expanded, blocks] : {std::tuple(15, 65, 2), {15, 128, 3}, {63, 0, 1}, {64, 0, 2}}) {
        MeshVertices vertices = root.ReserveMeshVertices(reserved);
        vertices.Expand(expanded);
        EXPECT_EQ(vertices.MaxVertexCount(), blocks * UIRoot::BLOCK_SIZE) << reserved << " then " << expanded;
        vertices.Destroy();
    }
}

TEST_F(Batching, ARootWithoutRendererLaysOutItsTreesUpToTheFirstThatIsOff) {
    const Ptr<UIRoot> root = New<UIRoot>(ui.Core());
    const UIElement first = UIElement::Create(*root, FixedSize(10), FixedSize(10));
    const UIElement second = UIElement::Create(*root, FixedSize(10), FixedSize(10));
    first.SetActivity(false);
    root->Update();
    // The update stops at the first tree that is off, so the second one is still waiting for its
    // layout although it is active itself.
    EXPECT_TRUE(second.Data().IsDirty(Axle::HORIZONTAL));
    first.SetActivity(true);
    root->Update();
    EXPECT_FALSE(second.Data().IsDirty(Axle::HORIZONTAL));
    root->Destroy();
}

TEST_F(Batching, AHandlerInItsPlaceAlreadyIsNotMoved) {
    const UIElement a = Marked(1), b = Marked(2);
    auto& second = b.CreateGraphics<Geometry>(Color256(3, 0, 0));
    DepthHandler& first = *a.Data().Handler();
    DepthHandler& next = *b.Data().Handler();
    EXPECT_EQ(next.GraphicsFirst(), b.Data().Graphics().front().Get());
    // The handler of an element spans all of its graphics, from the first created to the last.
    EXPECT_EQ(next.GraphicsLast(), &second);

    const uint64_t revision = DepthHandler::Revision();
    first.InsertBefore(next);
    next.InsertAfter(first);
    // The revision is shared by all handlers, so it must stay the same when an insert asks for the
    // order that is already there.
    EXPECT_EQ(DepthHandler::Revision(), revision);
    // A handler moves with all its graphics, so 2 and 3 both go ahead of 1.
    next.InsertBefore(first);
    EXPECT_EQ(DrawnReds(), (std::vector{2, 3, 1}));
}

TEST_F(Batching, RegistersFindElementsWhateverTheCase) {
    UISystem& system = ui.Core().UI();
    const UIElement a = Box(1, 1);
    const UIElement b = Box(1, 1);
    EXPECT_TRUE(system.RegisterElementIdentifier("Play", a));
    EXPECT_FALSE(system.RegisterElementIdentifier("play", b));
    // Only the element that holds the name can give it up, so this attempt by b is logged and a
    // stays registered.
    system.UnregisterElementIdentifier("play", b);
    EXPECT_EQ(system.FindElement("PLAY"), a);
    EXPECT_EQ(log.Count("Failed to register Element Identifier. Element with same identifier already exists: play"), 1);
    EXPECT_EQ(log.Count("Failed to unregister Element Identifier: play"), 1);

    for (const UIElement element : {a, b, a}) system.RegisterElementTag("Row", element);
    // One removal is enough although a was added twice.
    system.UnregisterElementTag("row", a);
    EXPECT_EQ(system.FindElements("ROW"), std::vector{b});
}

TEST_F(Batching, ARenderTargetsViewportCoversItsTexture) {
    const auto texture = ui.Core().Integration().CreateRenderTexture(200, 100, TextureFilterMode::POINT, false);
    RenderTarget target(Box(1, 1), texture);
    EXPECT_TRUE(target.Viewport().IsVisible());
    // Clip space is 2 wide and 2 high, so the scale is 2 / 200 = 0.01 and 2 / 100 = 0.02, whatever
    // the size of the element.
    EXPECT_EQ(target.Viewport().Scale(), Float3(0.01f, 0.02f, 1));
    target.Destroy();
    // Destroying the target destroys its texture as well, even though this test still holds a
    // pointer to it.
    EXPECT_FALSE(texture->IsAlive());
}

// Keeps the lines of the latest drawing only, as Begin clears them. The points are copied because
// a span does not own what it points to.
struct LineRecorder final : Object, IDebugDraw {
    void Begin() override { lines.clear(); }
    void SetColor(float, float, float, float) override {}
    void AddLines(std::span<const Float2> points) override { lines.emplace_back(points.begin(), points.end()); }
    void End() override {}

    std::vector<std::vector<Float2>> lines;
};

TEST(PointerOverlay, DrawsTwoClosedCirclesRoundThePointer) {
    const auto recorder = New<LineRecorder>();
    // This test makes its own context, since the recorder and the radius have to be given to the
    // builder before the system exists.
    Testing::UITestContext ui({.configure = [&](PravixBuilder& builder) {
        builder.debugDraw = recorder;
        builder.pointerRadius = 10;
    }});
    UISystem& system = ui.Core().UI();
    system.SetEnableDebugDraw(true);
    system.SetEnablePointerDebugDraw(true);
    ui.Press({100, 50});
    system.DrawDebug();

    // The test must stop here on a wrong count, or the index below could run past the end.
    ASSERT_EQ(recorder->lines.size(), 2u);
    const std::vector<Float2>& circle = recorder->lines[1];
    // The first point is repeated at the end, which closes the circle.
    EXPECT_EQ(circle.front(), circle.back());
    for (const Float2 point : circle) EXPECT_NEAR(Float2::Distance(point, {100, 50}), 10, 1e-3f);
}

}  // namespace
}  // namespace Pravix

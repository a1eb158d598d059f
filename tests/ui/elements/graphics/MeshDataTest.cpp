/*
 * Tests how quads write to a mesh and how roots, materials, atlases and raw images manage what
 * they hold. A quad is a handle onto vertices of the mesh it was reserved from, so tests reserve
 * quads first and can recognise one by the address of its vertex data. A raw image gets its custom
 * material during a step of the fixture, so the test steps before looking for it.
 */
#include "support/ui/GraphicsFixture.h"
#include "ui/core/engine/IMaterial.h"
#include "ui/core/engine/IMesh.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/elements/graphics/RawImage.h"
#include "ui/elements/graphics/UISystem.h"

namespace Pravix {
namespace {

using MeshSpace = GraphicsFixture;

TEST_F(MeshSpace, QuadsTurnTheirTextureAndEmitOnlyWhatIsVisible) {
    std::vector<Quad> quads;
    ASSERT_TRUE(ui.Root().ReserveQuads(3, quads));
    Quad& quad = quads[0];
    quad.SetUVs(Bounds::UV01, 1);
    const auto uvs = [&] {
        std::vector<Float2> corners;
        for (int corner = 0; corner < Quad::VERTEX_COUNT; ++corner)
            corners.emplace_back(quad.Data(corner).u, quad.Data(corner).v);
        return corners;
    };
    const std::vector<Float2> turned{{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    EXPECT_EQ(uvs(), turned);
    for (const int rotation : {4, -1}) {
        // These bounds contain no 0, so corners that still equal the turned ones show that
        // rotations 4 and -1 were ignored outright, not wrapped to a valid turn.
        quad.SetUVs(Lbrt(0.5f, 0.5f, 1, 1), rotation);
        EXPECT_EQ(uvs(), turned) << rotation;
    }

    QuadMeshData meshData;
    meshData.SetQuads(quads);
    // Hidden after SetQuads, yet the counts follow: they are taken from the caller's quads when
    // asked. Three quads keep 3 * 4 = 12 vertices, while the two visible ones give 2 * 6 = 12
    // indices.
    quads[1].isVisible = false;
    std::array<uint16_t, 18> indices{};
    EXPECT_EQ(meshData.VertexCount(), 12);
    EXPECT_EQ(meshData.IndexCount(), 12);
    EXPECT_EQ(meshData.PushIndices(indices.data()), 12);

    meshData.SetIndexBufferOffset(6);
    meshData.SetQuads({});
    EXPECT_FALSE(meshData.IsVisible());
    EXPECT_EQ(meshData.IndexBufferOffset(), -1);
    ui.Root().ReleaseQuads(quads);

    IMesh& mesh = ui.Root().Mesh();
    const auto last = static_cast<uint16_t>(mesh.VertexPositionBuffer().size() - Quad::VERTEX_COUNT);
    EXPECT_NO_THROW(Quad(mesh, last));
    EXPECT_THROW(Quad(mesh, last + 1), std::out_of_range);
}

TEST_F(MeshSpace, ABlendOfVertexDataLeavesTheOutlineOut) {
    VertexData a(Color256(0, 0, 0, 0), Color256(0, 0, 0, 0), {0, 0});
    VertexData b(Color256(200, 100, 0, 255), Color256(100, 0, 0, 255), {1, 2});
    a.sdf3 = b.sdf3 = 2;
    b.sdf1 = 4;
    // Halfway, alpha 127.5 rounds to 128, but sdf3 drops to 0 although both ends hold 2. A factor
    // of 1.5 is held at 1 and yields b's values, sdf3 included.
    const VertexData half = VertexData::Lerp(a, b, 0.5f);
    EXPECT_EQ(std::tuple(half.u, half.v, half.sdf1, half.sdf3), std::tuple(0.5f, 1.0f, 2.0f, 0.0f));
    EXPECT_EQ(half.rgba0, Color256(100, 50, 0, 128));
    const VertexData beyond = VertexData::Lerp(a, b, 1.5f);
    EXPECT_EQ(std::tuple(beyond.u, beyond.sdf3, beyond.rgba1), std::tuple(1.0f, 2.0f, b.rgba1));
}

TEST_F(MeshSpace, ARootCarvesQuadsFromBlocksAndTakesReleasedOnesFirst) {
    const Ptr<UIRoot> root = ui.Core().UI().CreateRoot();
    std::vector<Quad> quads;
    ASSERT_TRUE(root->ReserveQuads(20, quads));
    EXPECT_EQ(root->QuadCapacity(), 32);
    EXPECT_EQ(root->QuadCount(), 20);

    quads.back().SetColors(Color256(9, 9, 9));
    root->ReleaseQuads(std::span(quads).last(3));
    EXPECT_EQ(root->QuadCount(), 17);
    std::vector<Quad> again;
    ASSERT_TRUE(root->ReserveQuads(1, again));
    // At a capacity of 32 there are still unused quads, yet the last one released comes back
    // first: the same vertices, with the colour cleared and visibility restored.
    EXPECT_EQ(&again[0].Data(0), &quads.back().Data(0));
    EXPECT_EQ(again[0].Data(0).rgba0, Color256(0, 0, 0, 0));
    EXPECT_TRUE(again[0].isVisible);
    root->Destroy();
}

TEST_F(MeshSpace, TheSystemCountsMaterialsAndKeepsAtlasesInOrder) {
    UISystem& system = ui.Core().UI();
    const Ptr<IMaterial> material = system.CreateMaterial("Pravix/UI");
    system.ReferenseMaterial(material.Get());
    // More releases than references leave the count at 0, not below it.
    for (int i = 0; i < 3; ++i) system.ReleaseMaterial(material.Get());
    EXPECT_EQ(system.MaterialReferenceCount(material.Get()), 0);

    const Ptr<TextureAtlas> second = system.CreateTextureAtlas("second");
    const Ptr<TextureAtlas> third = system.CreateTextureAtlas("third");
    EXPECT_EQ(system.CreateTextureAtlas("Third"), nullptr);
    EXPECT_EQ(log.Count("Texture atlas with same ID already exists: third"), 1);
    // Removing an atlas closes the gap, so the third moves down to index 1 and indices held from
    // before are stale.
    system.DestroyTextureAtlas(*second);
    EXPECT_EQ(system.TextureAtlases()[1], third);
    system.DestroyTextureAtlas(system.DefaultTextureAtlas());
    EXPECT_EQ(log.Count("Default Texture Atlas cannot bee destroyed!"), 1);

    Frame& frame = system.GetFrame("");
    EXPECT_EQ(&frame, &system.DefaultTextureAtlas().DefaultFrame());
    EXPECT_EQ(log.Count("Failed to get frame. Frame not found: "), 1);
    system.GetFrame(sID<TextureAtlas>("missing"), "");
    EXPECT_EQ(log.Count("Failed to get frame. Texture atlas does not exist: missing"), 1);
}

TEST_F(MeshSpace, ARawImageIsAsWideAsItsTextureAtTheHeightItIsGiven) {
    const UIElement element = UIElement::Create(ui.Screen(), GraphicsSize(), FixedSize(100));
    auto& image = element.CreateGraphics<RawImage>();
    const Ptr<ITexture> texture =
        ui.Core().Integration().CreateTexture(300, 200, TextureFormat::RGBA32, TextureFilterMode::POINT, false);
    image.SetTexture(texture);
    EXPECT_FLOAT_EQ(element.Width(), 150);

    ui.Step();
    IMaterial* opaque = image.GetCustomMaterial();
    ASSERT_NE(opaque, nullptr);
    image.SetUseAlpha(true);
    // Changing the alpha setting gives up the old material at once, but its replacement comes with
    // the next step; in between the getter returns null.
    EXPECT_EQ(ui.Core().UI().MaterialReferenceCount(opaque), 0);
    EXPECT_EQ(image.GetCustomMaterial(), nullptr);
    ui.Step();
    EXPECT_NE(image.GetCustomMaterial(), nullptr);
    EXPECT_EQ(ui.Core().UI().MaterialReferenceCount(image.GetCustomMaterial()), 1);
}

}  // namespace
}  // namespace Pravix

/*
 * Checks how textures and fonts are found by name, how rectangles are packed and how pictures get
 * into a texture atlas. The packer is tested by itself, with exact numbers and with a long run of
 * sizes. The atlas is then tested through the UI system, which packs a frame when it is first
 * asked for and answers with a default frame when there is no such picture. The last test draws a
 * picture, releases its page and reads the pixels again after the page has been refilled.
 */
#include "support/ui/GraphicsFixture.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/FontManager.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/resources/StaticTextureAtlas.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/images/Image.h"

namespace Pravix {
namespace {

using UIResources = GraphicsFixture;

TEST_F(UIResources, PathsChooseAProviderAndStayInItsFolder) {
    ResourceManager& resources = ui.Core().Resources();
    // The first colon splits the path and the provider is put in lower case, so later colons
    // belong to the path. With nothing before the colon the whole text stays the path.
    EXPECT_EQ(ResourceManager::ParsePath("A:b:c").providerIdentifier, "a");
    EXPECT_EQ(ResourceManager::ParsePath("A:b:c").relativePath, "b:c");
    EXPECT_EQ(ResourceManager::ParsePath(":foo").relativePath, ":foo");
    EXPECT_TRUE(resources.LoadTexture("RESOURCES:4x4"));

    EXPECT_FALSE(resources.LoadTexture("bundle:4x4"));
    EXPECT_TRUE(log.Contains("Failed to get resource provider: bundle:4x4"));
    // Three ways out of the folder: a step up at the start, one more step up than down, and an
    // absolute path. Each is refused with a message of its own.
    for (const char* path : {"../4x4", "resources:a/../../4x4", "/4x4"}) resources.LoadTexture(path);
    EXPECT_EQ(log.Count("leaves its folder"), 3);
}

TEST_F(UIResources, FontsAreCachedAndFallBackToTheDefault) {
    FontManager& fonts = ui.Core().Fonts();
    // The second request must return the font made by the first. Unknown and empty names both give
    // the default font.
    EXPECT_EQ(fonts.GetFont("boxes"), fonts.GetFont("boxes"));
    EXPECT_EQ(fonts.GetFont("nope"), fonts.GetDefaultFont());
    EXPECT_EQ(fonts.GetFont(""), fonts.GetDefaultFont());
    EXPECT_TRUE(log.Contains("Font doesn't exist: nope"));
}

TEST(RectanglePacker, TakesTheSmallestAreaThatFits) {
    RectanglePacker packer(2048, 4);
    EXPECT_FALSE(packer.Place({68, 68}, true)->rotated);
    // The first rectangle leaves a strip 68 high to its right and the large area above. The strip
    // is the smaller one and takes 104 x 54 as it is; turned, it would be 104 high and not fit.
    const auto second = packer.Place({104, 54}, true);
    EXPECT_EQ(second->corner, Int2(68, 0));
    EXPECT_FALSE(second->rotated);

    std::vector<IntRect> areas;
    for (const auto& area : packer.EmptyAreas()) areas.emplace_back(area.x, area.y, area.Width(), area.Height());
    // Left over are 68 - 54 = 14 above the second rectangle, 2048 - 172 = 1876 to its right and
    // 2048 - 68 = 1980 above both. The order counts too, as vectors are compared.
    EXPECT_EQ(areas, (std::vector<IntRect>{{68, 54, 104, 14}, {172, 0, 1876, 68}, {0, 68, 2048, 1980}}));
}

TEST(RectanglePacker, NeverOverlapsOrOverhangs) {
    for (const bool allowRotation : {true, false}) {
        RectanglePacker packer(256, 0);
        std::vector<IntRect> placed;
        for (int i = 0; i < 300; ++i) {
            // Widths run from 1 to 31 and heights from 1 to 37. For i = 10 that is 1 + 70 % 31 = 9
            // and 1 + 130 % 37 = 20. Both moduli are prime, so no size comes twice within 300
            // rounds.
            const Int2 size(1 + i * 7 % 31, 1 + i * 13 % 37);
            const auto spot = packer.Place(size, allowRotation);
            // A full page is no failure, and a later, smaller size may still find room.
            if (!spot) continue;
            ASSERT_TRUE(allowRotation || !spot->rotated);
            // The spot keeps the size that was asked for, so a turned rectangle needs its sides
            // swapped before it is compared.
            const IntRect a(spot->corner, spot->rotated ? Int2(size.y, size.x) : size);
            ASSERT_TRUE(a.Right() <= 256 && a.Top() <= 256);
            for (const IntRect& b : placed) {
                // Two rectangles overlap when they do so on both axes. The strict comparison lets
                // them share an edge.
                ASSERT_FALSE(a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top());
            }
            placed.push_back(a);
        }
        // Without this, a packer that refuses everything would pass.
        EXPECT_GT(placed.size(), 100u);
    }
}

TEST_F(UIResources, AtlasPacksOnDemandAndStandsInForWhatIsMissing) {
    UISystem& system = ui.Core().UI();
    TextureAtlas& atlas = *system.CreateTextureAtlas("extra");
    const Frame& tall = system.GetFrame(atlas, sID<Frame>("50x100"));
    EXPECT_TRUE(tall.Rotated());
    // The picture of 50 x 100 lies turned on the page, 2 in from the edges, and the rectangle
    // gives its sides as stored. The width of the frame is still that of the upright picture.
    EXPECT_EQ(tall.Rect(), IntRect(2, 2, 100, 50));
    EXPECT_EQ(tall.Width(), 50);
    EXPECT_EQ(TempFrame(tall).ToFrame()->UV(), tall.UV());
    // An id can be packed just once.
    EXPECT_THROW(atlas.Pack(tall.Id(), Color::Red, {1, 1}), std::invalid_argument);

    // The caller gets the default frame itself, and the missing name is not entered in the atlas.
    EXPECT_EQ(&system.GetFrame(atlas, sID<Frame>("nope")), &atlas.DefaultFrame());
    EXPECT_FALSE(atlas.HasFrame("nope"));
    EXPECT_TRUE(log.Contains("Frame not found: nope"));

    atlas.SetSizeMultiplier(0.333f);
    // 100 * 0.333 = 33.3, which becomes 33. The multiplier applies to frames packed after it was
    // set.
    EXPECT_EQ(atlas.GetFrame(sID<Frame>("100x100"))->Width(), 33);

    const Ptr<StaticTextureAtlas> copy = atlas.ToStatic(false);
    EXPECT_EQ(copy->GetFrame(tall.Id())->UV(), tall.UV());
    EXPECT_EQ(copy->GetFrame(tall.Id())->Width(), 50);
    // The copy already has this id, so defining it again gives null.
    EXPECT_EQ(copy->GetPage(0).DefineFrame(tall), nullptr);
    copy->Destroy();
}

struct SmallAtlas : GraphicsFixture {
    SmallAtlas() : GraphicsFixture(Testing::TestResources::Options(128)) {}
};

TEST_F(SmallAtlas, StoresAnOversizedPictureScaledDownAndRecoversEveryLostPage) {
    TextureAtlas& atlas = ui.Core().UI().DefaultTextureAtlas();
    // Called for its effect: the default frame is in the atlas before the picture, which then goes
    // to page 1.
    atlas.DefaultFrame();
    auto& image = Box(200, 200).CreateGraphics<Image>();
    image.SetFrame("400x400");
    ui.Step();
    // The frame still reports the size of the picture, although it is stored smaller.
    EXPECT_EQ(image.FrameWidth(), 400);
    EXPECT_EQ(image.GetFrame()->Page(), 1);
    EXPECT_EQ(Quarters(Lbrt(0, 0, 200, 200)), "RGBW");

    // Drops the texture behind the atlas's back. The next frame has to notice this and refill the
    // page, once, with the same colours.
    atlas.GetTexture(1)->Release();
    ui.Step();
    EXPECT_EQ(log.Count("RECOVERING TEXTURE ATLAS: default / 1"), 1);
    EXPECT_EQ(Quarters(Lbrt(0, 0, 200, 200)), "RGBW");
}

}  // namespace
}  // namespace Pravix

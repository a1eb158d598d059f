/*
 * Tests how an image turns its mode, seams, rotation, scale and fill into quads, and what then
 * appears on screen. The ImageQuads tests look at geometry, UVs, measured sizes and dirty marks,
 * while the ImagePixels tests read back colours, so that errors in UVs and in positions cannot
 * cancel out unseen. Setters leave the mesh to be rebuilt by the next step, which is why a step
 * stands between a change and the look at quads or pixels. Getters, measured sizes and a pattern's
 * frame can be read without one.
 */
#include <limits>

#include "engine/graphics/Material.h"
#include "support/ui/CountingGraphics.h"
#include "support/ui/GraphicsFixture.h"
#include "ui/core/engine/IMaterial.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/elements/graphics/RawImage.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/images/Pattern.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {
namespace {

using Mode = Image::Mode;
using Rotation = Image::Rotation;

Image& ImageOn(UIElement element, std::string_view frame, Mode mode) {
    auto& image = element.CreateGraphics<Image>();
    image.SetFrame(frame);
    image.SetMode(mode);
    return image;
}

using ImageQuads = GraphicsFixture;

// The picture is 200x100 in a 100x100 box. FIT scales it by 0.5 to 100x50 and centres it, leaving
// 25 below and above. FILL keeps it at 200x100, so 50 hangs out on either side until clipping cuts
// it to the box.
TEST_F(ImageQuads, FitsFillsAndClips) {
    auto& image = ImageOn(Box(100, 100), "200x100", Mode::FIT);
    ui.Step();
    EXPECT_TRUE(Covers(image.Quads()[0], Lbrt(0, 25, 100, 75)));
    image.SetMode(Mode::FILL);
    ui.Step();
    EXPECT_TRUE(Covers(image.Quads()[0], Lbrt(-50, 0, 150, 100)));
    image.SetClipping(true);
    ui.Step();
    EXPECT_TRUE(Covers(image.Quads()[0], Lbrt(0, 0, 100, 100)));

    // The pivot is not held to 0..1. The spare width is 100 - 200 = -100, so a pivot of 0.5 starts
    // the picture at -50 and 5 starts it at -500, wholly outside the box. The clipped quad then
    // stays in the list but is invisible.
    image.SetPivot(5, 5);
    ui.Step();
    EXPECT_FALSE(image.Quads()[0].isVisible);
    image.SetMode(Mode::STRETCH);
    image.SetSeams(1);
    ui.Step();
    EXPECT_EQ(image.MeshData().IndexCount(), 9 * 6);
}

TEST_F(ImageQuads, SlicesFollowTheSeams) {
    auto& image = ImageOn(Box(40, 100), "100x100", Mode::STRETCH);
    // Left and right seams of 40 need 80 where the box has 40, so both are halved to 20. The UV
    // shrinks along with them: the left slice ends at 20 / 100 = 0.2 of the frame, so the border
    // is cut short and not squeezed.
    image.SetSeams(40, 0);
    image.SetOnlyEdges(true);
    ui.Step();
    ASSERT_EQ(image.Quads().size(), 2u);
    EXPECT_TRUE(Covers(image.Quads()[0], Lbrt(0, 0, 20, 100)));
    const Bounds uv = image.GetFrame()->UV();
    EXPECT_NEAR(image.Quads()[0].Data(2).u, uv.left + 0.2f * uv.Width(), 1e-6f);

    // Seams belong to the picture and turn with it: after a clockwise quarter turn the left seam
    // of 8 lies along the top, from 92 to 100. The centre is still left out, which leaves one
    // quad.
    image.SetSeams(Lbrt(8, 0, 0, 0));
    image.SetFrameRotation(Rotation::CLOCKWISE_90);
    ui.Step();
    ASSERT_EQ(image.Quads().size(), 1u);
    EXPECT_TRUE(Covers(image.Quads()[0], Lbrt(0, 92, 40, 100)));
}

TEST_F(ImageQuads, SlicesNeedTheirSeams) {
    using I = Image;
    // A slice exists when the seams that bound it do, so left and bottom seams alone also bring
    // the corner between them. Seams of 0.0005 count as none, and with no border left the centre
    // is kept even when just the edges are asked for.
    const struct {
        Bounds seams;
        bool onlyEdges;
        uint16_t slices;
    } cases[]{{Lbrt(10, 0, 10, 0), true, I::SLICE_L | I::SLICE_R},
              {Lbrt(10, 0, 10, 0), false, I::SLICE_L | I::SLICE_R | I::SLICE_C},
              {Lbrt(0, 10, 0, 10), false, I::SLICE_B | I::SLICE_T | I::SLICE_C},
              {Lbrt(10, 10, 0, 0), true, I::SLICE_L | I::SLICE_LB | I::SLICE_B},
              {Lbrt(0.0005f, 0.0005f, 0.0005f, 0.0005f), true, I::SLICE_C},
              {Lbrt(1, 1, 1, 1), false, I::SLICE_ALL},
              {Lbrt(1, 1, 1, 1), true, I::SLICE_ALL & ~I::SLICE_C}};

    auto& image = ImageOn(Box(10, 10), "8x8", Mode::STRETCH);
    for (const auto& [seams, onlyEdges, slices] : cases) {
        image.SetOnlyEdges(onlyEdges);
        int count = 0;
        EXPECT_EQ(image.PrepareSlicing(seams, count), slices) << seams.ToString();
        // The count must equal the number of bits set in the mask, for example 9 for SLICE_ALL and
        // 8 without the centre.
        EXPECT_EQ(count, std::popcount(slices)) << seams.ToString();
    }
}

TEST_F(ImageQuads, TilesAreAnchoredAndCut) {
    auto& image = ImageOn(Box(100, 30), "30x30", Mode::REPEAT);
    ui.Step();
    // One tile sits in the centre at 35..65 and the rest follow outwards: 5..35 and 65..95 whole,
    // then strips of 5 at both ends. The left strip shows the last 5 of 30 pixels, so its u starts
    // at 25 / 30 of the frame.
    ASSERT_EQ(image.Quads().size(), 5u);
    EXPECT_TRUE(Covers(image.Quads()[0], Lbrt(0, 0, 5, 30)));
    EXPECT_TRUE(Covers(image.Quads()[4], Lbrt(95, 0, 100, 30)));
    const Bounds uv = image.GetFrame()->UV();
    EXPECT_NEAR(image.Quads()[0].Data(0).u, uv.left + uv.Width() * 25 / 30, 1e-6f);
}

TEST_F(ImageQuads, TilesTooLargeToMeasureAreLeftOut) {
    auto& image = ImageOn(Box(100, 30), "30x30", Mode::REPEAT);
    // 30 * 3e38 is beyond the range of a float and becomes infinite, so no tile can be placed; the
    // result is an empty list of quads.
    image.SetPixelScale(3e38f);
    ui.Step();
    EXPECT_EQ(image.Quads().size(), 0u);
}

TEST_F(ImageQuads, GivesItsElementItsSize) {
    const UIElement element = UIElement::Create(ui.Screen(), GraphicsSize(), FixedSize(50));
    auto& image = ImageOn(element, "200x100", Mode::FIT);
    EXPECT_FLOAT_EQ(element.Data().Width(), 100);
    image.SetFrameRotation(Rotation::CLOCKWISE_90);
    // Turned, the picture is 100x200, so a height of 50 gives a width of 50 * 100 / 200 = 25.
    EXPECT_FLOAT_EQ(element.Data().Width(), 25);
    image.SetPixelScale(-1, 1);
    // A negative scale mirrors but must not make the size negative: a width of 50 still gives the
    // turned picture a height of 100. The second call gets no room to work from and returns the
    // turned picture's own height, 200.
    EXPECT_FLOAT_EQ(image.GraphicsSize(Axle::VERTICAL, false, 50, 50), 100);
    EXPECT_FLOAT_EQ(image.GraphicsSize(Axle::VERTICAL, true, 0, 0), 200);

    image.Destroy();
    element.CreateGraphics<Pravix::RawImage>().SetTexture("300x200");
    EXPECT_FLOAT_EQ(element.Data().Width(), 75);
}

TEST_F(ImageQuads, FrameFollowsTheElementsAtlas) {
    const UIElement element = Box(10, 10);
    auto& image = ImageOn(element, "8x8", Mode::FIT);
    const Ptr<Frame> shared = image.GetFrame();
    const Ptr<TextureAtlas> extra = ui.Core().UI().CreateTextureAtlas("extra");
    element.Data().SetPreferredTextureAtlas(extra->Id());
    ui.Step();
    EXPECT_EQ(image.GetFrame()->Atlas(), extra.Get());
    // The test still holds the frame through its Ptr, so the count of 0 covers users such as the
    // image and not the pointers to the frame.
    EXPECT_EQ(shared->ReferenceCount(), 0);

    extra->Destroy();
    ui.Step();
    // With its preferred atlas gone, the image goes back to the very frame it had at first.
    EXPECT_EQ(image.GetFrame(), shared.Get());

    image.SetUseTextureAtlas(false);
    EXPECT_EQ(image.GetFrame(), shared.Get()) << "a held frame stays until another is named";
    image.SetFrame("9x9");
    // Without an atlas the frame spans its whole texture, hence UVs from 0 to 1.
    EXPECT_EQ(image.GetFrame()->UV(), Bounds::UV01);
}

using CountingImage = CountingGraphics<Image>;

TEST_F(ImageQuads, SettersMarkWhatTheyChange) {
    // For each setter, wholly says whether the image is dirty right after the call, and measured
    // whether the next step measures it again. The order of rows matters: a row named "the same"
    // repeats the call before it on the same image. It marks the image again because the raw
    // argument, such as -5, differs from the stored 0.
    const struct {
        std::string what;
        std::function<void(Image&)> set;
        bool wholly;
        bool measured;
    } cases[]{
        {"clipping", [](Image& i) { i.SetClipping(true); }, true, true},
        {"seams", [](Image& i) { i.SetSeams(-5); }, true, true},
        {"the same clamped seams", [](Image& i) { i.SetSeams(-5); }, true, true},
        {"fill mode", [](Image& i) { i.SetFillMode(FillMode::RADIAL); }, true, false},
        {"fill angle", [](Image& i) { i.SetFillAngle(-10); }, true, false},
        {"the same clamped fill angle", [](Image& i) { i.SetFillAngle(-10); }, true, false},
        {"fill amount", [](Image& i) { i.SetFillAmount(2); }, true, false},
        {"the same clamped fill amount", [](Image& i) { i.SetFillAmount(2); }, true, false},
        {"pivot", [](Image& i) { i.SetPivot(0, 0); }, false, false},
        {"only edges", [](Image& i) { i.SetOnlyEdges(true); }, false, false},
    };

    const UIElement element = UIElement::Create(ui.Screen(), GraphicsSize(), GraphicsSize());
    auto& image = element.CreateGraphics<CountingImage>();
    image.SetFrame("200x100");
    for (const auto& [what, set, wholly, measured] : cases) {
        // This step uses up the marks left by the previous row, and the counters are zeroed after
        // it, so what follows comes from this setter alone.
        ui.Step();
        image.measures = image.recalculations = 0;
        set(image);
        EXPECT_EQ(image.IsDirty(), wholly) << what;
        ui.Step();
        EXPECT_EQ(image.measures > 0, measured) << what;
        EXPECT_GT(image.recalculations, 0) << what;
    }
    EXPECT_EQ(image.GetSeams(), Bounds::Zero);
    EXPECT_EQ(image.GetFillAngle(), 0);
    EXPECT_EQ(image.GetFillAmount(), 1);
    image.SetSeams(-5, 3);
    // The first value goes to left and right, the second to bottom and top, and each is clamped by
    // itself: -5 becomes 0 while 3 stays.
    EXPECT_EQ(image.GetSeams(), Lbrt(0, 3, 0, 3));
}

TEST_F(ImageQuads, PatternHasItsMaterialOnceAttachedAndItsFrameAsSoonAsSet) {
    auto& pattern = Box(10, 10).CreateGraphics<Pattern>();
    // No step has run yet: creating the pattern is enough to give it a material with one
    // reference.
    ASSERT_NE(pattern.GetCustomMaterial(), nullptr);
    EXPECT_EQ(ui.Core().UI().MaterialReferenceCount(pattern.GetCustomMaterial()), 1);

    const auto frame = [&] { return pattern.GetCustomMaterial()->EngineObject()->GetVector("_Frame"); };
    EXPECT_EQ(frame(), engine::float4(0));
    pattern.SetPatternFrame("20x40");
    // The shader takes the frame as position and size, not as four edges, so the bounds are turned
    // into a Rect first. The vector is written by the setter itself, without a step.
    const Kandrel::Rect uv = pattern.GetPatternFrame()->UV();
    EXPECT_EQ(frame(), engine::float4(uv.x, uv.y, uv.width, uv.height));
}

using ImagePixels = GraphicsFixture;

TEST_F(ImagePixels, TurnsAndMirrorsAlikeHoweverTheAtlasStoresIt) {
    // The letters run left bottom, left top, right top, right bottom, so RGBW has red at the left
    // bottom. A clockwise turn moves each colour on by one corner and gives WRGB. Mirroring works
    // on the screen's axes after the turn: WRGB with its left and right swapped is BGRW.
    const struct {
        Rotation rotation;
        Float2 scale;
        std::string quarters;
    } cases[]{{Rotation::ORIGINAL, {1, 1}, "RGBW"},      {Rotation::CLOCKWISE_90, {1, 1}, "WRGB"},
              {Rotation::CLOCKWISE_180, {1, 1}, "BWRG"}, {Rotation::ORIGINAL, {-1, 1}, "WBGR"},
              {Rotation::ORIGINAL, {1, -1}, "GRWB"},     {Rotation::CLOCKWISE_90, {-1, 1}, "BGRW"}};

    for (const bool storedRotated : {false, true}) {
        const UIElement element = Box(100, 100);
        element.Data().SetPreferredTextureAtlas(ui.Core().UI().CreateTextureAtlas(storedRotated ? "a" : "b")->Id());
        auto& image = ImageOn(element, storedRotated ? "40x60" : "60x40", Mode::STRETCH);
        // The two sizes are chosen so that one frame is stored turned in its atlas and the other
        // is not. Without this check both passes could cover the same case.
        ASSERT_EQ(image.GetFrame()->Rotated(), storedRotated);
        for (const auto& [rotation, scale, quarters] : cases) {
            for (const float seams : {0.f, 10.f}) {
                image.SetFrameRotation(rotation);
                image.SetPixelScale(scale);
                image.SetSeams(seams);
                ui.Step();
                EXPECT_EQ(Quarters(Lbrt(0, 0, 100, 100)), quarters) << storedRotated << ' ' << seams;
            }
        }
        // The next pass puts its box in the same place, so this one has to go or it could show up
        // in the pixels read there.
        element.Destroy();
    }
}

// A border three quarters of the picture wide, sampled near its inner edge, shows the far quarter of the picture: the
// seam keeps its side of the picture however the frame is turned, mirrored or stored.
TEST_F(ImagePixels, ABorderShowsItsOwnSideOfThePicture) {
    for (const bool storedRotated : {false, true}) {
        const UIElement element = Box(100, 100);
        element.Data().SetPreferredTextureAtlas(ui.Core().UI().CreateTextureAtlas(storedRotated ? "a" : "b")->Id());
        auto& image = ImageOn(element, storedRotated ? "40x60" : "60x40", Mode::STRETCH);
        ASSERT_EQ(image.GetFrame()->Rotated(), storedRotated);
        // The sample lies at 0.75 * 8 / 9 = 2/3 of the picture, past its middle but still inside
        // the border. For a width of 60 the border is 45 wide and the sample is at x = 40, which a
        // plain stretch over 100 would draw from the left half.
        const int nearLeftSeam = static_cast<int>(0.75f * image.GetFrame()->Width() * 8 / 9);
        const int nearBottomSeam = static_cast<int>(0.75f * image.GetFrame()->Height() * 8 / 9);
        const auto seeAt = [&](int x, int y) {
            ui.Step();
            return ColorAt(x, y);
        };

        image.SetSeams(Lbrt(0.75f * image.GetFrame()->Width(), 0, 0, 0));
        EXPECT_EQ(seeAt(nearLeftSeam, 25), 'W') << storedRotated;
        image.SetFrameRotation(Rotation::CLOCKWISE_90);
        // The clockwise turn carries the left border to the top, so the distance is now counted
        // down from 100.
        EXPECT_EQ(seeAt(25, 100 - nearLeftSeam), 'W') << storedRotated;
        EXPECT_EQ(seeAt(75, 100 - nearLeftSeam), 'B') << storedRotated;

        image.SetFrameRotation(Rotation::ORIGINAL);
        image.SetSeams(Lbrt(0, 0.75f * image.GetFrame()->Height(), 0, 0));
        EXPECT_EQ(seeAt(25, nearBottomSeam), 'G') << storedRotated;
        // Mirroring sideways leaves the bottom seam at the bottom but swaps left and right, so the
        // same pixel changes from G to B.
        image.SetPixelScale(-1, 1);
        EXPECT_EQ(seeAt(25, nearBottomSeam), 'B') << storedRotated;
        element.Destroy();
    }
}

TEST_F(ImagePixels, FillsKeepTheirPart) {
    // A dot marks a quarter the fill leaves bare. A linear fill starts at the left for angle 0, at
    // the top for 90, and a negative amount starts from the opposite side. A radial fill starts
    // upwards and sweeps clockwise, or the other way for a negative amount: 90 with 0.5 goes from
    // the right through the bottom to the left, which keeps R and W.
    const struct {
        FillMode mode;
        float angle;
        float amount;
        std::string quarters;
    } cases[]{{FillMode::LINEAR, 0, 0.5f, "RG.."},   {FillMode::LINEAR, 0, -0.5f, "..BW"},
              {FillMode::LINEAR, 90, 0.5f, ".GB."},  {FillMode::LINEAR, 180, 0.5f, "..BW"},
              {FillMode::LINEAR, 270, 0.5f, "R..W"}, {FillMode::LINEAR, 0, 0, "...."},
              {FillMode::RADIAL, 0, 0.25f, "..B."},  {FillMode::RADIAL, 0, -0.25f, ".G.."},
              {FillMode::RADIAL, 90, 0.5f, "R..W"},  {FillMode::RADIAL, 0, 0.75f, "R.BW"},
              {FillMode::RADIAL, 0, 1, "RGBW"}};

    auto& image = ImageOn(Box(100, 100), "40x40", Mode::STRETCH);
    // The sliced mesh has to give the same picture as the single quad, so every case runs with and
    // without seams.
    for (const float seams : {0.f, 10.f}) {
        image.SetSeams(seams);
        for (const auto& [mode, angle, amount, quarters] : cases) {
            image.SetFillMode(mode);
            image.SetFillAngle(angle);
            image.SetFillAmount(amount);
            ui.Step();
            EXPECT_EQ(Quarters(Lbrt(0, 0, 100, 100)), quarters) << angle << ' ' << amount;
        }
    }
}

// A fill angle worked out from a bad quotient must not leave the image unable to build its mesh.
TEST_F(ImagePixels, ANanFillAngleFillsAsAngleZero) {
    auto& image = ImageOn(Box(100, 100), "40x40", Mode::STRETCH);
    // Starting from 90 shows that the NaN really replaces the angle: had it been ignored, the top
    // half .GB. would show and not the left half.
    image.SetFillAngle(90);
    image.SetFillAmount(0.5f);
    image.SetFillAngle(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image.GetFillAngle(), 0);
    ui.Step();
    EXPECT_EQ(Quarters(Lbrt(0, 0, 100, 100)), "RG..");
}

TEST_F(ImagePixels, PatternsRepeatAndRawImagesStretch) {
    auto& pattern = Box(100, 100).CreateGraphics<Pattern>();
    pattern.SetPatternFrame("20x40");
    // Aligned to 0, the 20x40 tiles start at the left bottom corner, so the area from 60, 40 to
    // 80, 80 is exactly one whole tile.
    pattern.SetPatternAlign(0);
    Box(100, 100, {200, 0}).CreateGraphics<Pravix::RawImage>().SetTexture("30x30");
    ui.Step();
    EXPECT_EQ(Quarters(Lbrt(60, 40, 80, 80)), "RGBW");
    EXPECT_EQ(Quarters(Lbrt(200, 0, 300, 100)), "RGBW");

    // 10 is half a tile's width, so the same area now shows the right half of one tile followed by
    // the left half of the next.
    pattern.SetPatternOffset({10, 0});
    ui.Step();
    EXPECT_EQ(Quarters(Lbrt(60, 40, 80, 80)), "WBGR");
}

}  // namespace
}  // namespace Pravix

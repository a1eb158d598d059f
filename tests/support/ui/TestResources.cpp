/*
 * Supplies a UI with resources computed on the spot, so tests need no files and can work out each
 * pixel beforehand. A texture's path gives its size, and the fonts draw each visible character as
 * the same box. Options plugs these resources into the builder, and both loaders upload their
 * pixels through MakeTexture, which requires a running PravixCore.
 */
#include "support/ui/TestResources.h"

#include "foundation/math/Color256.h"
#include "foundation/text/Strings.h"
#include "ui/core/engine/ITexture.h"

namespace Testing {

using namespace Pravix;

namespace {

Ptr<ITexture> MakeTexture(int width, int height, TextureFormat format, ByteSpan pixels) {
    auto texture = PravixCore::Require().CreateTexture(width, height, format, TextureFilterMode::BILINEAR, false);
    texture->Write(pixels);
    return texture;
}

}  // namespace

UITestContext::Options TestResources::Options(int pageSize) {
    // The page size is captured by value, because the function runs after this one has returned.
    return {.width = 800, .height = 600, .configure = [=](PravixBuilder& builder) {
                builder.resources = New<TestResources>();
                builder.defaultTextureAtlasSettings.size = pageSize;
            }};
}

BakedFont TestResources::BoxFont(std::string name) {
    constexpr int WIDTH = 20;
    constexpr int HEIGHT = 30;
    constexpr int PADDING = 5;

    BakedFont font;
    font.name = std::move(name);
    font.face = {.pointSize = 50, .ascentLine = 40, .descentLine = -10, .lineHeight = 60};
    font.atlasPadding = PADDING;
    font.atlasWidth = 32;
    font.atlasHeight = 40;
    for (int y = 0; y < font.atlasHeight; ++y) {
        for (int x = 0; x < font.atlasWidth; ++x) {
            // Distance in texels from the nearest edge of the box: 0 on its outermost texels,
            // negative outside.
            const int inside = std::min({x - PADDING, y - PADDING, PADDING + WIDTH - 1 - x, PADDING + HEIGHT - 1 - y});
            // Puts 128 on the box's edge, between two texels: the last one inside gets 128 + 64 /
            // 5 = 140, the first one outside 116. Deep inside and far outside, the clamp holds it
            // to 0..255.
            font.atlas.push_back(static_cast<uint8_t>(std::clamp(128 + (2 * inside + 1) * 64 / PADDING, 0, 255)));
        }
    }

    // A space only advances and has no box.
    font.glyphs.push_back({.index = ' ', .advance = 25});
    for (uint32_t code = '!'; code <= '~'; ++code) {
        // All share one rectangle of the atlas. The box is 20 wide and starts 2.5 in, which leaves
        // 2.5 after it within the advance of 25, so four characters take 100 at the font's own
        // size.
        font.glyphs.push_back({code, PADDING, PADDING, WIDTH, HEIGHT, WIDTH, HEIGHT, 25, 2.5f, HEIGHT});
    }
    for (const auto& glyph : font.glyphs) font.characters.push_back({glyph.index, glyph.index});
    return font;
}

// A path such as "64x32" gives 64 by 32 pixels. Anything that is not two positive numbers around
// one "x" gives null, which lets a test ask for a missing texture.
Ptr<ITexture> TestResources::LoadTexture(const std::string& path) {
    const auto sides = Split(path, 'x');
    const int width = sides.size() == 2 ? ParseInt(sides[0]).value_or(0) : 0;
    const int height = sides.size() == 2 ? ParseInt(sides[1]).value_or(0) : 0;
    if (width <= 0 || height <= 0) return nullptr;

    constexpr Color256 QUARTERS[2][2]{{Color256::Red, Color256::White}, {Color256::Green, Color256::Blue}};
    Bytes pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division picks the half: in a height of 5, rows 0 to 2 give 0 and rows 3 and
            // 4 give 1. The first rows written are red and white, the later ones green and blue.
            const Color256 color = QUARTERS[2 * y / height][2 * x / width];
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    return MakeTexture(width, height, TextureFormat::RGBA32, pixels);
}

Ptr<Font> TestResources::LoadLegacyFont(const std::string& path) {
    // Both names give the same boxes, and any other counts as missing.
    if (path != "Arial" && path != "boxes") return nullptr;
    const BakedFont font = BoxFont(path);
    return CreateFont(font, path, MakeTexture(font.atlasWidth, font.atlasHeight, TextureFormat::A8, font.atlas));
}

}  // namespace Testing

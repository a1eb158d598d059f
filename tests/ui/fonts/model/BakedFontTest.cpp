/*
 * Sends a baked font through writing and parsing and expects an equal one back, then expects a
 * FormatError for shortened and altered files. The other tests leave the file format for the
 * loaded font's measures and frames, a character listed twice, and a manager that answers null for
 * a path. Each damage starts from a fresh box font, so none adds to another.
 */
#include "support/ui/GraphicsFixture.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/FontManager.h"
#include "ui/core/resources/Frame.h"
#include "ui/fonts/model/FontManager.h"

namespace Pravix {
namespace {

using Testing::TestResources;

TEST(BakedFont, SurvivesItsFile) {
    const BakedFont font = TestResources::BoxFont("boxes");
    EXPECT_TRUE(ParseBakedFont(WriteBakedFont(font)) == font);
}

TEST(BakedFont, RefusesDamagedFiles) {
    const Bytes file = WriteBakedFont(TestResources::BoxFont("boxes"));
    // Begins with an empty file and samples prefixes 97 bytes apart; the full length is left out
    // because it must parse.
    for (size_t length = 0; length < file.size(); length += 97) {
        EXPECT_THROW(ParseBakedFont(ByteSpan(file).first(length)), FormatError) << length;
    }

    // Each change is made before the font is written, so the file is not cut short and the refusal
    // has to come from checking its values.
    const std::function<void(BakedFont&)> damages[]{
        [](BakedFont& font) { font.atlasWidth += 1; },
        [](BakedFont& font) { font.face.pointSize = 0; },
        [](BakedFont& font) { font.glyphs[1].x = 1000; },
        [](BakedFont& font) { font.glyphs.push_back(font.glyphs[0]); },
        [](BakedFont& font) { font.characters[0].glyphId = 9999; },
        [](BakedFont& font) {
            font.characters.push_back({font.characters[0].unicode, font.characters[1].glyphId});
        }};
    for (const auto& damage : damages) {
        BakedFont font = TestResources::BoxFont("boxes");
        damage(font);
        EXPECT_THROW(ParseBakedFont(WriteBakedFont(font)), FormatError);
    }
}

using FontModel = GraphicsFixture;

TEST_F(FontModel, GrowsGlyphFramesByThePadding) {
    IFont& font = *ui.Core().Fonts().GetFont("boxes");
    EXPECT_EQ(font.PixelsPerEm(), 50);
    EXPECT_EQ(font.LineGap(), 10);
    EXPECT_FLOAT_EQ(font.SDFRange(), 0.1f);
    EXPECT_EQ(font.GetGlyph(u'A')->frame->Rect(), IntRect(0, 0, 30, 40));
    EXPECT_EQ(font.GetGlyph(u'A')->frame->Name(), "boxes_65");
    EXPECT_EQ(font.GetGlyph(u'é'), nullptr);

    // No file is parsed here: the duplicate reaches CreateFont itself, which answers with
    // invalid_argument instead of FormatError.
    BakedFont twice = TestResources::BoxFont("twice");
    twice.characters.push_back(twice.characters[0]);
    const Ptr<ITexture> sheet = ui.Core().CreateTexture(4, 4, TextureFormat::A8, TextureFilterMode::POINT, false);
    EXPECT_THROW(CreateFont(twice, "twice", sheet), std::invalid_argument);
}

TEST(BakedFont, TheSmallFontManagerFindsNoFontAtAnyPath) {
    const Fonts::FontManager manager;
    for (const char* path : {"", "fonts/ZelvaneSans-Bold", "boxes"}) EXPECT_EQ(manager.GetFont(path), nullptr) << path;
}

}  // namespace
}  // namespace Pravix

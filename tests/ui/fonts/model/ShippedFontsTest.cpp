/*
 * Draws sample lines in several fonts and scripts on one screen, checks that chosen characters
 * have glyphs and that no warning was logged, then takes a snapshot. Line places each text below
 * the previous one through the shared top, so the order of calls sets the layout.
 */
#include "support/ui/GraphicsFixture.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/text/Text.h"
#include "ui/fonts/model/IFont.h"

namespace Pravix {
namespace {

struct ShippedFonts : GraphicsFixture {
    ShippedFonts() : GraphicsFixture({}) { ui.Screen().CreateGraphics<Geometry>(Color("#3A4668")); }

    Text& Line(std::string_view font, std::string_view content, float size) {
        // Takes the height and a gap of 6 off before placing the line. One font's three lines use
        // 24 + 62 + 126 = 212, so four fonts and the 86 of the names bring 1080 down to 146.
        top -= size + 6;
        auto& text = Box(1880, size, {20, top}).CreateGraphics<Text>();
        text.SetFont(font);
        text.SetContent(content);
        text.SetSize(size);
        text.SetAlignment(Text::HorizontalAlignment::LEFT, Text::VerticalAlignment::MIDDLE);
        return text;
    }

    float top = 1080;
};

TEST_F(ShippedFonts, DrawEveryScriptWithOutlineAndUnderlay) {
    for (const char* path :
         {"Arial", "fonts/ZelvaneSans-Medium", "ChakraPetch-Bold SDF", "fonts/ZelvaneSans-CondBold"}) {
        Line(path, "Chain tricks, grinds & flips into combos to beat the ghosts: 1,234,567 points in 0:42.", 18);
        Line(path, "€4.99 × 2 • “Ride” – now… @#%&?! ÇçØøÐđŁłĄęÅßŒœȘț¤ Русский Їґ №½", 56);
        Text& title = Line(path, "Scrimlands 360° KICKFLIP W&@", 120);
        title.SetOutline(0.16f, Color::Black);
        title.SetUnderlayEnabled(true);
        title.SetUnderlay(Color::Red, 0.03f, -0.04f);
        title.SetUnderlayWeight(1);
        for (const char16_t character : std::u16string_view(u" ?é€×•–…“’őЯ"))
            EXPECT_TRUE(title.Font()->GetGlyph(character)) << path << int{character};
    }
    constexpr std::u16string_view NAMES = u"日本語한국어简体中文繁體";
    Text& names = Line("fonts/language_names", "日本語 한국어 简体中文 繁體中文 Português", 80);
    for (const char16_t character : NAMES) EXPECT_TRUE(names.Font()->GetGlyph(character)) << int{character};

    // The steps come before the log is read, so that warnings raised in them count too.
    ui.Step(2);
    EXPECT_EQ(log.Text(engine::LogLevel::WARNING), "");
    ui.Engine().Snapshot("fonts");
}

}  // namespace
}  // namespace Pravix

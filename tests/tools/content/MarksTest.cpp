// The small marks that the menus set side by side, as the art step is told to draw them.

#include <set>

#include "engine/files/Files.h"
#include "engine/serialization/Json.h"

namespace Content {
namespace {

std::filesystem::path Art() {
    return engine::ProgramPath().parent_path().parent_path().parent_path().parent_path() / "content/art";
}

engine::Json ReadArt(std::string_view file) {
    return engine::Json::Parse(engine::ReadTextFile(Art() / file));
}

/// The glyph a picture is drawn with, through its aliases; empty for one drawn without a glyph.
std::string GlyphOf(const engine::Json& pictures, const std::string& name) {
    std::string at = name;
    for (int hops = 0; hops < 8; ++hops) {
        const engine::Json* picture = pictures.Find(at);
        if (!picture) return "";
        if (const engine::Json* icon = picture->Find("icon")) return icon->AsString();
        const engine::Json* alias = picture->Find("alias");
        if (!alias) return "";
        at = alias->AsString();
    }
    return "";
}

TEST(Marks, AMentorsLinkButtonSharesNoGlyphWithAStylesMark) {
    // A mentor's page shows the style's mark by the mentor's name and one round button per link of the mentor. The
    // style marks are what a player learns to read on every card, so a link's button drawn with the flame of the
    // wild style reads as that style's mark beside a mentor of another style.
    const engine::Json stickers = ReadArt("stickers.json");
    std::set<std::string> styleGlyphs;
    for (const auto& [name, picture] : stickers.AsObject()) {
        if (name.starts_with("images/style/")) styleGlyphs.insert(GlyphOf(stickers, name));
    }
    styleGlyphs.erase("");
    ASSERT_EQ(styleGlyphs.size(), 3u);

    const engine::Json brands = ReadArt("brands.json");
    for (const char* link : {"social_icon_zelvane", "social_icon_instagram", "social_icon_tiktok"}) {
        const std::string glyph = GlyphOf(brands, link);
        ASSERT_FALSE(glyph.empty()) << link;
        EXPECT_FALSE(styleGlyphs.contains(glyph)) << link << " is drawn with \"" << glyph << "\"";
    }
}

}  // namespace
}  // namespace Content

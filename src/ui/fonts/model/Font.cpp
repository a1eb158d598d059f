/*
 * Maps characters to glyphs and answers lookups from that map. The constructor indexes the glyphs
 * by id, then resolves each character to a pointer into `m_glyphs`, so that vector must not change
 * afterwards.
 */
#include "ui/fonts/model/Font.h"

#include "ui/core/resources/ITextureAtlas.h"

namespace Pravix {

Font::Font(std::string name, std::string assetPath, float sdfRange, Ptr<ITextureAtlas> textureAtlas,
           const Metrics& metrics, std::vector<Glyph> glyphs, std::span<const Fonts::Character> characters)
    : m_name(std::move(name)),
      m_assetPath(std::move(assetPath)),
      m_sdfRange(sdfRange),
      m_metrics(metrics),
      m_glyphs(std::move(glyphs)),
      m_textureAtlas(std::move(textureAtlas)) {
    // Uses `m_name`, as the parameter `name` has been moved from by now.
    const auto refuse = [this](std::string_view problem, uint32_t number) {
        throw std::invalid_argument(fmt::format("Font {}: {} {}", m_name, problem, number));
    };

    std::unordered_map<uint32_t, const Glyph*> glyphsById;
    for (const Glyph& glyph : m_glyphs) {
        if (!glyphsById.emplace(glyph.id, &glyph).second) refuse("repeated glyph", glyph.id);
    }
    for (const auto [unicode, glyphId] : characters) {
        const auto glyph = glyphsById.find(glyphId);
        if (glyph == glyphsById.end()) refuse("no glyph for character", unicode);
        // Several characters may share a glyph, but no character may have two.
        if (!m_cmap.emplace(unicode, glyph->second).second) refuse("repeated character", unicode);
    }
}

const Glyph* Font::GetGlyph(char16_t unicode) {
    // A single UTF-16 unit never matches a mapped character above 0xFFFF.
    const auto found = m_cmap.find(unicode);
    return found == m_cmap.end() ? nullptr : found->second;
}

void Font::Dispose() {
    // The exchange leaves null behind, so a second call does nothing.
    if (const auto atlas = std::exchange(m_textureAtlas, nullptr)) atlas->Destroy();
}

}  // namespace Pravix

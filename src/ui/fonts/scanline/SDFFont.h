#pragma once

#include "ui/fonts/model/IFont.h"

namespace Pravix {

class FontData;
class GlyphOutline;
class ITexture;
class StaticTextureAtlas;

/// A font that reads a typeface through the current core, and renders each character into a texture of its own when
/// it is first asked for. Without the typeface, its measures are 0 and it has no glyphs.
class SDFFont final : public IFont {
public:
    explicit SDFFont(std::string assetPath);

    const std::string& Name() const override { return m_name; }
    const std::string& AssetPath() const override { return m_assetPath; }
    float PixelsPerEm() const override { return PIXELS_PER_EM; }
    float SDFRange() const override { return float{RANGE_PIXELS} / PIXELS_PER_EM; }
    float CapHeight() const override { return 0; }
    float xHeight() const override { return 0; }
    float Ascent() const override;
    float Descent() const override;
    float LineHeight() const override;
    float LineGap() const override;
    const Glyph* GetGlyph(char16_t unicode) override;
    int GlyphCount() const;

    /// Made once and kept. Null for a glyph that is missing or damaged.
    ITexture* GetTexture(char16_t unicode);
    /// Made anew for the caller. Null also when the field cannot be generated in full.
    Ptr<ITexture> GetTextureByIndex(uint16_t glyphIndex) const;

    /// Releases the textures. The font must not be used afterwards.
    void Dispose();

private:
    static constexpr int PIXELS_PER_EM = 70;
    static constexpr int RANGE_PIXELS = 6;

    static Ptr<ITexture> Render(const GlyphOutline* outline, bool acceptPartial);
    Glyph MakeGlyph(char16_t unicode, ITexture& texture);

    std::string m_name;
    std::string m_assetPath;
    Ptr<FontData> m_fontData;
    std::unordered_map<char16_t, Ptr<ITexture>> m_textures;
    std::unordered_map<char16_t, Glyph> m_glyphs;
    std::vector<Ptr<StaticTextureAtlas>> m_atlases;
};

}  // namespace Pravix

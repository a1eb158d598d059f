#pragma once

#include "ui/fonts/model/IFont.h"

namespace Pravix {

class ITextureAtlas;

namespace Fonts {

/// An entry of a font's character map.
struct Character {
    uint32_t unicode = 0;
    uint32_t glyphId = 0;

    bool operator==(const Character&) const = default;
};

}  // namespace Fonts

/// A font whose glyphs all lie ready in an atlas.
class Font final : public IFont {
public:
    struct Metrics {
        float em = 0;
        float capHeight = 0;
        float xHeight = 0;
        float ascent = 0;
        float descent = 0;
        float lineHeight = 0;
        float lineGap = 0;
        float superscriptOffset = 0;
        float superscriptSize = 0;
        float subscriptOffset = 0;
        float subscriptSize = 0;
        float tabWidth = 0;
    };

    /// Throws `std::invalid_argument` for a glyph or a character that occurs twice, and for a character without a
    /// glyph.
    Font(std::string name, std::string assetPath, float sdfRange, Ptr<ITextureAtlas> textureAtlas,
         const Metrics& metrics, std::vector<Glyph> glyphs, std::span<const Fonts::Character> characters);

    const std::string& Name() const override { return m_name; }
    const std::string& AssetPath() const override { return m_assetPath; }
    float PixelsPerEm() const override { return m_metrics.em; }
    float SDFRange() const override { return m_sdfRange; }
    float CapHeight() const override { return m_metrics.capHeight; }
    float xHeight() const override { return m_metrics.xHeight; }
    float Ascent() const override { return m_metrics.ascent; }
    float Descent() const override { return m_metrics.descent; }
    float LineHeight() const override { return m_metrics.lineHeight; }
    float LineGap() const override { return m_metrics.lineGap; }
    const Glyph* GetGlyph(char16_t unicode) override;
    bool HasCharacter(char16_t unicode) const { return m_cmap.contains(unicode); }

    ITextureAtlas* TextureAtlas() const { return m_textureAtlas.Get(); }

    /// Destroys the atlas. The font must not be used afterwards.
    void Dispose();

private:
    std::string m_name;
    std::string m_assetPath;
    float m_sdfRange;
    Metrics m_metrics;
    std::vector<Glyph> m_glyphs;
    std::unordered_map<uint32_t, const Glyph*> m_cmap;
    Ptr<ITextureAtlas> m_textureAtlas;
};

}  // namespace Pravix

#pragma once

#include "ui/fonts/model/Font.h"

namespace Pravix {

class ITexture;

/// A pre-baked distance-field font, as the content holds it in one file. All measures are pixels of its sheet.
///
/// A texel of the sheet is 0.5 on a glyph's edge, falls to 0 at `atlasPadding` pixels outside and rises likewise
/// inside.
struct BakedFont {
    static constexpr const char* EXTENSION = ".font";
    /// A text file that holds the path of a font, so that many paths can share one.
    static constexpr const char* ALIAS_EXTENSION = ".fontalias";

    struct Face {
        float pointSize = 0;  ///< Pixels per em of the typeface.
        float ascentLine = 0;
        float descentLine = 0;  ///< Negative below the baseline.
        float lineHeight = 0;
        float capLine = 0;
        float meanLine = 0;
        float superscriptOffset = 0;
        float superscriptSize = 0;
        float subscriptOffset = 0;
        float subscriptSize = 0;
        float tabWidth = 0;

        bool operator==(const Face&) const = default;
    };

    struct GlyphEntry {
        uint32_t index = 0;

        /// Its rectangle on the sheet, without the padding, from the bottom left. Centred on the box below when drawn.
        int32_t x = 0;
        int32_t y = 0;
        int32_t rectWidth = 0;
        int32_t rectHeight = 0;

        float width = 0;
        float height = 0;
        float advance = 0;
        float bearingX = 0;
        float bearingY = 0;  ///< From the baseline up to the top.
        float scale = 1;

        bool operator==(const GlyphEntry&) const = default;
    };

    bool operator==(const BakedFont&) const = default;

    std::string name;
    Face face;
    int32_t atlasPadding = 0;
    std::vector<GlyphEntry> glyphs;
    std::vector<Fonts::Character> characters;

    int32_t atlasWidth = 0;
    int32_t atlasHeight = 0;
    Bytes atlas;  ///< One byte a texel, the bottom row first.
};

/// The contents of a font's file.
Bytes WriteBakedFont(const BakedFont& font);

/// Throws `FormatError` for anything but a whole, consistent font.
BakedFont ParseBakedFont(ByteSpan file);

/// The font that draws from `atlasTexture`, which holds the sheet in its alpha channel.
Ptr<Font> CreateFont(const BakedFont& baked, const std::string& path, Ptr<ITexture> atlasTexture);

}  // namespace Pravix

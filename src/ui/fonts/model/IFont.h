#pragma once

#include "foundation/math/Float2.h"

namespace Pravix {

class Frame;

enum class FontStyle { NORMAL = 0, BOLD = 2, ITALIC = 4 };

/// One shape of a font. Its measures are in the pixels of its picture.
struct Glyph {
    uint32_t id = 0;

    /// The picture, centred on the glyph's box and grown by the distance field's falloff. A runtime atlas tells glyphs
    /// apart by the ids of their frames, so these must be unique among all fonts.
    Ptr<Frame> frame;

    float width = 0;
    float height = 0;
    float advanceWidth = 0;
    float advanceHeight = 0;
    Float2 horizontalBearing{};  ///< From the pen to the left and top edges.
    Float2 verticalBearing{};
    Float2 scale{};  ///< Of the picture.
};

/// What a text needs of a distance-field font. A measure divided by `PixelsPerEm` is in ems.
class IFont : public Object {
public:
    virtual const std::string& Name() const = 0;
    virtual const std::string& AssetPath() const = 0;

    /// The height from the descent line to the ascent line.
    virtual float PixelsPerEm() const = 0;

    /// How far the distance field reaches, as a fraction of an em.
    virtual float SDFRange() const = 0;
    virtual float CapHeight() const = 0;
    virtual float xHeight() const = 0;
    virtual float Ascent() const = 0;

    /// Negative below the baseline.
    virtual float Descent() const = 0;
    virtual float LineHeight() const = 0;
    virtual float LineGap() const = 0;

    /// The glyph of a UTF-16 code unit, good for the life of the font; null when it has none.
    virtual const Glyph* GetGlyph(char16_t unicode) = 0;
};

}  // namespace Pravix

#pragma once

#include "foundation/outline/IOutline.h"

namespace Pravix {

class GlyphOutline;

/// An outline and the grid of pixels on which its distances are wanted. Pixel (0, 0) samples the origin of glyph space.
class ISDFConfig {
public:
    virtual ~ISDFConfig() = default;

    /// The distance, in glyph space, at which the field saturates.
    virtual double Range() const = 0;
    double SqrRange() const { return Range() * Range(); }
    virtual int PixelRange() const = 0;
    virtual int TotalHeight() const = 0;
    virtual int TotalWidth() const = 0;
    virtual Double2 PixelToGlyphScale() const = 0;
    /// At least as many as `BuildOutline` sends.
    virtual int ContourCount() const = 0;
    virtual bool BuildOutline(IOutline& output) const = 0;
};

/// A glyph stretched to a whole number of pixels, with the field's range as a margin all round.
class SDFGlyphConfig final : public ISDFConfig {
public:
    /// `pixelSize` is the font's height from descent to ascent.
    SDFGlyphConfig(const GlyphOutline& glyphOutline, int pixelSize, int rangePixels);

    double Range() const override { return m_range; }
    int PixelRange() const override { return m_rangePixels; }
    int TotalHeight() const override { return m_totalHeight; }
    int TotalWidth() const override { return m_totalWidth; }
    Double2 PixelToGlyphScale() const override { return m_pixelToGlyphScale; }
    int ContourCount() const override;
    bool BuildOutline(IOutline& output) const override;

private:
    const GlyphOutline& m_glyphOutline;
    int m_rangePixels;
    double m_range;
    int m_totalWidth;
    int m_totalHeight;
    Double2 m_glyphScale;
    Bounds m_glyphBounds;
    Double2 m_pixelToGlyphScale;
};

}  // namespace Pravix

/*
 * Works out the pixel grid for one glyph and the transform that places its outline there. The
 * constructor fixes all sizes, and BuildOutline later applies them to the outline, which is held
 * by reference and must outlive this object.
 */
#include "ui/fonts/scanline/SDFConfig.h"

#include "ui/fonts/files/GlyphOutline.h"

namespace Pravix {

SDFGlyphConfig::SDFGlyphConfig(const GlyphOutline& glyphOutline, int pixelSize, int rangePixels)
    : m_glyphOutline(glyphOutline),
      m_rangePixels(rangePixels),
      m_range(static_cast<float>(rangePixels) / static_cast<float>(pixelSize)),
      m_glyphBounds(glyphOutline.GetNormalizedBounds()) {
    const Float2 size = m_glyphBounds.Size() * static_cast<float>(pixelSize);
    // A glyph without ink, such as a space, has no length to snap, and would be scaled by 0 / 0.
    const auto snappingScale = [](float length) { return length > 0 ? std::round(length) / length : 1.0f; };
    // A width of 30.4 pixels is scaled by 30 / 30.4 to fill exactly 30; with a range of 6, the
    // total is 42.
    m_glyphScale = {snappingScale(size.x), snappingScale(size.y)};
    m_glyphBounds.Multiply(m_glyphScale);

    m_totalWidth = static_cast<int>(std::lround(size.x)) + 2 * rangePixels;
    m_totalHeight = static_cast<int>(std::lround(size.y)) + 2 * rangePixels;
    // Dividing by one less than the pixel count puts the first and last samples on the outer edges
    // of the margin.
    m_pixelToGlyphScale = (Double2(m_glyphBounds.Size()) + 2 * m_range) / Double2(m_totalWidth - 1, m_totalHeight - 1);
}

int SDFGlyphConfig::ContourCount() const {
    return m_glyphOutline.ContourCount();
}

bool SDFGlyphConfig::BuildOutline(IOutline& output) const {
    return m_glyphOutline.BuildOutline(output, m_glyphScale * m_glyphOutline.NormalizeMultiplier(),
                                       Double2(m_range) - Double2(m_glyphBounds.Position()));
}

}  // namespace Pravix

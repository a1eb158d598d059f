// How a text turns its characters into quads.

#include "foundation/math/M.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/text/Text.h"
#include "ui/elements/text/TextLayout.h"
#include "ui/elements/tree/UIRect.h"
#include "ui/fonts/model/IFont.h"

namespace Pravix {

namespace {

/// Edges keep this far from both ends of the distance field's values, which leaves them `SDF_RANGE` to move in.
constexpr float SDF_MARGIN = 0.1f;
constexpr float SDF_RANGE = 0.8f;

/// The width of an edge's transition, in screen pixels.
constexpr float ANTIALIASING = 0.5f;

/// The edge's value for the thinnest and the boldest weight, and the span between them.
constexpr float THINNEST_EDGE = 1 - SDF_MARGIN;
constexpr float EDGE_SPAN = THINNEST_EDGE - SDF_MARGIN;

/// How much of the transition lies outside the glyph's edge.
constexpr float OUTER_SHARE = 0.333f;

constexpr float MIN_OUTLINE_WIDTH = 0.001f;

/// By how much, in ems, a glyph may stick out before it is truncated.
constexpr float TRUNCATION_TOLERANCE = 0.001f;

SDFValues CalculateSDFValues(float weight, float outlineWidth, float softness) {
    const float thickness = std::max(outlineWidth, (weight + outlineWidth + 1) / 2);
    const float edge = thickness <= 0   ? THINNEST_EDGE
                       : thickness >= 1 ? SDF_MARGIN
                                        : (1 - thickness) * EDGE_SPAN + SDF_MARGIN;
    const float outerOffset = edge - softness * OUTER_SHARE;
    return {outerOffset, outerOffset + std::clamp(outlineWidth, 0.f, 1.f) * SDF_RANGE, softness};
}

SDFValues UnderlaySDFValues(const SDFValues& glyph, float weight, float softness) {
    const float outerOffset = glyph.outerOffset - softness / 2 - weight * SDF_RANGE;
    return {std::clamp(outerOffset, SDF_MARGIN, 1 - SDF_MARGIN), 0, std::min(glyph.softness + softness, 1.f)};
}

/// The element's edges on each axis whose overflow is `mode`, and no limit on the other.
Bounds LimitsFor(TextOverflow mode, const Text& text, const Bounds& element) {
    const Bounds& x = text.GetHorizontalOverflow() == mode ? element : Bounds::Max;
    const Bounds& y = text.GetVerticalOverflow() == mode ? element : Bounds::Max;
    return Lbrt(x.left, y.bottom, x.right, y.top);
}

}  // namespace

/// One drawing pass, with all that is the same for every character.
class Text::Painter {
public:
    using Character = TextLayout::Character;

    Painter(const Text& text, const Bounds& block) : m_text(text), m_rect(*text.m_uiRect), m_block(block) {}

    void PaintGlyph(Quad& quad, const Character& character) const {
        Bounds rect = PictureOf(character);
        if (!Place(quad, character, rect)) return;

        if (character.isSprite) {
            quad.SetColors(m_rect.RenderColor());
            quad.RemoveSDF();
            return;
        }
        quad.SetSDF(character.markup.bold ? m_bold : m_regular);
        if (character.markup.color && !m_useGradient) {
            quad.SetColors(m_text.ToFinalColor(*character.markup.color));
        } else {
            m_text.PaintQuad(quad, rect, m_block);
        }
        if (m_outlineWidth > MIN_OUTLINE_WIDTH) quad.SetColor1(m_outlineColor);
    }

    void PaintUnderlay(Quad& quad, const Character& character) const {
        const Bounds glyph = PictureOf(character);
        const Float2 size = glyph.Size() * m_underlayScale;
        Bounds rect = Kandrel::Rect(glyph.Center() + m_underlayOffset - size / 2, size);
        if (!Place(quad, character, rect)) return;

        quad.isVisible = !character.isSprite;
        quad.SetColors(m_underlayColor);
        quad.SetSDF(m_underlay);
    }

private:
    /// The edge's transition in values of the distance field, which follows the size of an em on the screen.
    float Softness() const {
        const float pixelsPerEm =
            m_text.Core()->Device().WindowContentScale() *
            std::min(m_rect.ToScreenScale({m_size, 0}).Magnitude(), m_rect.ToScreenScale({0, m_size}).Magnitude());
        const float rangeInPixels = pixelsPerEm * m_text.m_font->SDFRange();
        return rangeInPixels > ANTIALIASING ? ANTIALIASING / rangeInPixels : 1;
    }

    Bounds PictureOf(const Character& character) const {
        return Kandrel::Rect(character.penPosition + character.picture.Position() * m_size,
                             character.picture.Size() * m_size);
    }

    bool IsTruncated(const Character& character) const {
        const Float2 pen = character.penPosition;
        const TextLayout& layout = *m_text.m_layout;
        const float tolerance = TRUNCATION_TOLERANCE * m_size;
        return pen.x + tolerance < m_truncation.left ||
               pen.x + character.glyphAdvance * m_size - tolerance > m_truncation.right ||
               pen.y + layout.Descent() * m_size + tolerance < m_truncation.bottom ||
               pen.y + layout.Ascent() * m_size - tolerance > m_truncation.top;
    }

    /// Clips `rect` and lays the quad over it. False, with the quad hidden, when nothing of it shows.
    bool Place(Quad& quad, const Character& character, Bounds& rect) const {
        quad.isVisible = false;
        quad.page = 0;
        const Frame* frame = character.frame.Get();
        if (!frame || IsTruncated(character)) return false;
        UVMap uvs = UVMap::Turned(frame->UV(), frame->Rotated());
        if (m_clip != Bounds::Max && !uvs.Clip(rect, m_clip)) return false;

        // Italics lean about their baseline.
        const float baseline = character.penPosition.y;
        quad.SetPositions(
            rect, character.markup.italic ? m_matrix * Matrix2x3(1, m_lean, -m_lean * baseline, 0, 1, 0) : m_matrix);
        quad.SetUVs(uvs);
        quad.page = static_cast<uint16_t>(frame->Page());
        quad.isVisible = true;
        return true;
    }

    const Text& m_text;
    UIRect& m_rect;
    const Bounds m_block;
    const float m_size = m_text.m_currentSize;
    const Matrix2x3 m_matrix = m_rect.MatrixLayoutToMesh();
    const float m_lean = std::tan(M::ToRadians(s_italicAngle));
    const Bounds m_truncation = LimitsFor(Overflow::TRUNCATE, m_text, m_rect.Bounds());
    const Bounds m_clip = LimitsFor(Overflow::CLIP, m_text, m_rect.Bounds());

    const bool m_useGradient = m_text.UseGradient();
    const float m_outlineWidth = m_text.GetOutlineWidth();
    const Color256 m_outlineColor = m_text.ToFinalColor(m_text.GetOutlineColor());
    const SDFValues m_regular = CalculateSDFValues(m_text.GetWeight(), m_outlineWidth, Softness());
    const SDFValues m_bold = CalculateSDFValues(m_text.GetWeight() + s_boldWidth, m_outlineWidth, m_regular.softness);

    const Float2 m_underlayScale = m_text.GetUnderlayScale();
    const Float2 m_underlayOffset = m_text.GetUnderlayOffset() * m_size;
    const Color256 m_underlayColor = m_text.ToFinalColor(m_text.GetUnderlayColor());
    const SDFValues m_underlay = UnderlaySDFValues(m_regular, m_text.GetUnderlayWeight(), m_text.GetUnderlaySoftness());
};

void Text::UpdateText() {
    const std::optional<Bounds> block = Arrange();
    const auto characters = m_layout->Characters().first(block ? m_layout->Characters().size() : 0);
    const size_t count = characters.size();
    if (!CreateQuads(static_cast<int>(GetUnderlayEnabled() ? 2 * count : count)) || count == 0) return;

    // The underlays come first, so that they lie beneath every glyph.
    const std::span<Quad> underlays = MutableQuads().first(Quads().size() - count);
    const std::span<Quad> glyphs = MutableQuads().last(count);
    const Painter painter(*this, *block);
    for (size_t i = 0; i < underlays.size(); ++i) painter.PaintUnderlay(underlays[i], characters[i]);
    for (size_t i = 0; i < count; ++i) painter.PaintGlyph(glyphs[i], characters[i]);

    const TextureAtlas& atlas = *m_layout->Atlas();
    m_texture = atlas.GetTexture(0);
    if (std::ranges::any_of(Quads(), [](const Quad& quad) { return quad.page != 0; })) {
        std::ranges::sort(underlays, {}, &Quad::page);
        std::ranges::sort(glyphs, {}, &Quad::page);
        SplitQuadsByPage(atlas);
    }
}

}  // namespace Pravix

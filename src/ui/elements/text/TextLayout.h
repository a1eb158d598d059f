#pragma once

#include "foundation/math/Bounds.h"
#include "foundation/math/Color.h"
#include "ui/elements/text/TextEnums.h"

namespace Pravix {

class Frame;
class IFont;
class TextStyle;
class TextureAtlas;

/// The characters of a text, grouped into words, lines and rows. All measures but the pen positions are in ems. Its
/// lists keep their storage, so laying a text out again allocates nothing.
class TextLayout {
public:
    /// What the tags in front of a character ask for.
    struct Markup {
        std::optional<Color> color;
        bool bold = false;
        bool italic = false;
    };

    struct Character {
        Ptr<Frame> frame;    ///< In the element's atlas. Null for a blank.
        Bounds picture;      ///< Where the frame goes, measured from the pen.
        float glyphAdvance;  ///< The font's own advance.
        float emWidth;       ///< The advance with spacing.
        bool isSprite;
        Markup markup;

        // Set by `PlaceCharacters`, in layout units.
        Float2 penPosition{};
        float advance = 0;
        int rowIndex = 0;
    };

    /// A word, or a run of separators.
    struct Segment {
        bool isSeparator;
        int firstCharacter;
        int characterCount = 0;
        float emWidth = 0;
    };

    /// The segments between two line breaks, or those that wrapping leaves together.
    struct Row {
        int firstSegment;
        int segmentCount = 0;
        float emWidth = 0;    ///< Without the separators at its end.
        float interWord = 1;  ///< By how much justifying stretches its separators.
    };

    /// Interprets the tags, and finds each character's glyph. Frames are packed into the atlas as they are needed.
    void Parse(std::u16string_view content, const TextStyle& style, IFont& font, TextureAtlas& atlas);

    /// Breaks the lines into rows. A word is never split, so a row of one word may be wider than the limit.
    void UpdateRows(TextWrapMode wrapping, float maxRowWidth);

    /// Gives each character its pen position inside `element`, and answers the rectangle of the whole block.
    Bounds PlaceCharacters(const TextStyle& style, const Bounds& element, float size, Float2 offset);

    std::span<const Character> Characters() const { return m_characters; }
    TextureAtlas* Atlas() const { return m_atlas.Get(); }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    float WidestLine() const { return Widest(m_lines); }
    float WidestRow() const { return Widest(m_rows); }

    float Ascent() const { return m_ascent; }
    float Descent() const { return m_descent; }
    float LineHeight() const { return m_lineHeight; }

    /// The height of so many rows.
    float HeightOf(int rowCount) const;

private:
    class Parser;

    static float Widest(std::span<const Row> rows);
    std::span<const Segment> SegmentsOf(const Row& row) const;
    float WidthOf(const Row& row) const;
    void BreakLine(const Row& line, TextWrapMode wrapping, float maxRowWidth);

    std::vector<Character> m_characters;
    std::vector<Segment> m_segments;
    std::vector<Row> m_lines;
    std::vector<Row> m_rows;
    std::vector<Color> m_colorStack;
    Weak<TextureAtlas> m_atlas;
    float m_ascent = 0;
    float m_descent = 0;
    float m_lineHeight = 0;
    float m_lineSpace = 0;
};

}  // namespace Pravix

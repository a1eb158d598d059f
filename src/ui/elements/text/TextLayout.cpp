/*
 * Turns text content into characters with pen positions, in three steps that build on one another.
 * Parse reads the content once, through Parser, into characters, segments and lines; UpdateRows
 * groups the same segments into rows for a given width; PlaceCharacters walks those rows and sets
 * the pens. Lines, rows and segments refer to their parts by index and count, so the rows of an
 * earlier parse mean nothing after a new one. Widths stay in ems until the last step multiplies
 * them by a size, which lets one parse serve many trial widths.
 */
#include "ui/elements/text/TextLayout.h"

#include "foundation/math/Rect.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/core/values/TextUtils.h"
#include "ui/elements/text/TextStyle.h"
#include "ui/elements/text/TextTags.h"
#include "ui/fonts/model/IFont.h"

namespace Pravix {

namespace {

/// Lets a row hold what was measured to fit it exactly.
constexpr float FIT_TOLERANCE = 1.00001f;

/// A justified row takes one more word if its separators need not shrink below this share of their width.
constexpr float MIN_SEPARATOR_SHARE = 0.93f;

/// The spaces of Unicode, with its line and paragraph separators.
bool IsSeparator(char16_t unit) {
    // The lower bound keeps out control characters that count as white space, such as tab and line
    // feed, so ReadUnit can still test those for a line break.
    return IsWhiteSpace(unit) && unit >= TextUtils::SPACE && unit != TextUtils::NEXT_LINE;
}

/// A decimal digit of any script of the Basic Multilingual Plane, whose digits come in runs of ten.
bool IsDigit(char16_t unit) {
    static constexpr char16_t FIRST_DIGITS[]{
        0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
        0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
        0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    // For example, 0x0665 is a digit because it lies in the run from 0x0660 to 0x0669.
    return std::ranges::any_of(FIRST_DIGITS, [unit](char16_t first) { return unit >= first && unit < first + 10; });
}

}  // namespace

/// One pass over the content.
class TextLayout::Parser {
public:
    Parser(TextLayout& layout, const TextStyle& style, IFont& font, TextureAtlas& atlas)
        : m_layout(layout), m_style(style), m_font(font), m_atlas(atlas), m_pixelsPerEm(font.PixelsPerEm()) {}

    void Read(std::u16string_view content) {
        const bool tagsEnabled = m_style.Get(&TextProperties::tagsEnabled);
        // The first line must exist before anything is added, because Add writes to the last line.
        // Empty content therefore still has one line, without segments.
        NewLine();
        while (!content.empty()) {
            const char16_t unit = content.front();
            // A '<' that does not begin a valid tag falls through and is drawn as a character.
            const auto tag = unit == u'<' && tagsEnabled ? ParseTag(content) : std::nullopt;
            if (tag) {
                ApplyTag(*tag);
            } else {
                ReadUnit(unit == LITERAL_TAG_START ? u'<' : unit);
            }
            content.remove_prefix(tag ? tag->length : 1);
        }
    }

private:
    void ApplyTag(const TextTag& tag) {
        const int step = tag.end ? -1 : 1;
        switch (tag.type) {
            case TagType::SPRITE: AddSprite(*m_atlas.GetFrame(sID<Frame>(ToUtf8(tag.value)))); break;
            case TagType::LINE_BREAK: NewLine(); break;
            // Counting lets tags nest: after two opening tags and one closing tag the count is 1,
            // and the text stays bold.
            case TagType::BOLD: m_markup.bold = (m_boldCount += step) > 0; break;
            case TagType::ITALIC: m_markup.italic = (m_italicCount += step) > 0; break;
            case TagType::COLOR: ApplyColorTag(tag); break;
            case TagType::NONE: break;
        }
    }

    // The innermost colour applies, and closing it brings back the one around it. With the stack
    // empty the markup has no colour, and the painter uses the text's own.
    void ApplyColorTag(const TextTag& tag) {
        std::vector<Color>& stack = m_layout.m_colorStack;
        if (tag.end) {
            if (!stack.empty()) stack.pop_back();
        } else if (Color color; Color::TryParse(ToUtf8(tag.value), color)) {
            stack.push_back(color);
        }
        m_markup.color = stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    // The order of the tests decides the class of a unit: digits must be caught before the
    // letters, since IsLetterOrDigit accepts both and each class has its own fixed advance.
    void ReadUnit(char16_t unit) {
        // These leave no character behind, so a carriage return with a line feed does not break
        // the line twice.
        if (unit == 0 || TextUtils::IsCR(unit)) return;
        if (IsSeparator(unit)) return AddGlyph(unit, true, m_otherMonospace);
        if (TextUtils::IsLineSeparator(unit)) return NewLine();
        if (IsDigit(unit)) return AddGlyph(unit, false, m_digitMonospace);
        if (!IsLetterOrDigit(unit)) return AddGlyph(unit, false, m_otherMonospace);

        if (m_caseConversion == CaseConversion::UPPERCASE) unit = static_cast<char16_t>(ToUpper(unit));
        if (m_caseConversion == CaseConversion::LOWERCASE) unit = static_cast<char16_t>(ToLower(unit));
        AddGlyph(unit, false, m_letterMonospace);
    }

    void AddGlyph(char16_t unit, bool isSeparator, float monospace) {
        const Glyph* glyph = m_font.GetGlyph(unit);
        // A missing glyph falls back to a blank or a question mark. If the font lacks that too,
        // the unit is dropped, so character indices need not match positions in the content.
        if (!glyph) glyph = m_font.GetGlyph(isSeparator ? u' ' : u'?');
        if (!glyph) return;

        const Float2 box = Float2(glyph->width, glyph->height) / m_pixelsPerEm;
        const float advance = glyph->advanceWidth / m_pixelsPerEm;
        // A monospace of 0 or less means the font's own advance. Word space comes on top of
        // either: a separator of 0.6 with a word space of 0.1 is 0.7 ems wide.
        const float emWidth = (monospace > 0 ? monospace : advance) + (isSeparator ? m_wordSpace : 0);
        Character character{nullptr, {}, advance, emWidth, false, m_markup};

        if (glyph->frame && box.Area() > 0) {
            // A fixed advance centres the ink in its cell: the font's own side bearing would shift a narrow glyph
            // such as "1" off the middle and open a gap on one side of it.
            const Float2 bearing = glyph->horizontalBearing / m_pixelsPerEm;
            // In a cell of 0.6 ems, ink 0.2 wide starts at 0.2 and has its centre at 0.3.
            const float left = monospace > 0 ? (monospace - box.x) / 2 : bearing.x;
            const Float2 center(left + box.x / 2, bearing.y - box.y / 2);
            character.frame = &m_atlas.GetFrame(*glyph->frame);
            // The picture has the frame's size, not the ink's, and shares the ink's centre, so any
            // border in the frame spreads evenly around the glyph.
            const Float2 size = Float2(glyph->frame->Width(), glyph->frame->Height()) * glyph->scale / m_pixelsPerEm;
            character.picture = Rect(center - size / 2, size);
        }
        Add(std::move(character), isSeparator);
    }

    /// A picture in the text is one em high, and hangs from the ascent line.
    void AddSprite(Frame& frame) {
        // Only the proportions count: a frame of 64 by 32 is 2 ems wide. Zero height gives zero
        // width instead of a division by zero.
        const float width = frame.Height() > 0 ? frame.Width() / frame.Height() : 0;
        // A sprite counts as part of a word, so wrapping does not separate it from letters that
        // touch it.
        Add({&frame, Lbrt(0, m_layout.m_ascent - 1, width, m_layout.m_ascent), width, width, true, m_markup}, false);
    }

    void Add(Character character, bool isSeparator) {
        auto& characters = m_layout.m_characters;
        auto& segments = m_layout.m_segments;
        Row& line = m_layout.m_lines.back();
        // Kinds alternate within a line, because equal neighbours share a segment. The count is
        // tested first, since the last segment may belong to the line before or not exist at all.
        if (line.segmentCount == 0 || segments.back().isSeparator != isSeparator) {
            segments.push_back({isSeparator, static_cast<int>(characters.size())});
            ++line.segmentCount;
        } else if (!isSeparator) {
            // Character space goes to the preceding character once another follows in the same
            // word, so the last one has none. Three characters of 0.5 with a space of 0.1 make 1.7
            // ems. Character and segment grow together, which keeps a segment's width the sum of
            // its characters'.
            characters.back().emWidth += m_characterSpace;
            segments.back().emWidth += m_characterSpace;
        }
        segments.back().emWidth += character.emWidth;
        ++segments.back().characterCount;
        // The character goes in last, because a new segment takes the list's size as the index of
        // its first character.
        characters.push_back(std::move(character));
    }

    // The new line starts at the segment that comes next. Two breaks in a row leave an empty line,
    // which still takes up height.
    void NewLine() { m_layout.m_lines.push_back({static_cast<int>(m_layout.m_segments.size())}); }

    TextLayout& m_layout;
    const TextStyle& m_style;
    IFont& m_font;
    TextureAtlas& m_atlas;
    const float m_pixelsPerEm;
    // These initializers read the style, so m_style has to stay declared above them.
    const CaseConversion m_caseConversion = m_style.Get(&TextProperties::caseConversion);
    const float m_characterSpace = m_style.Get(&TextProperties::characterSpace);
    const float m_wordSpace = m_style.Get(&TextProperties::wordSpace);
    const float m_letterMonospace = m_style.Get(&TextProperties::letterMonospace);
    const float m_digitMonospace = m_style.Get(&TextProperties::digitMonospace);
    const float m_otherMonospace = m_style.Get(&TextProperties::otherMonospace);
    // Copied into each character as it is added, so a tag affects only what follows it.
    Markup m_markup;
    int m_boldCount = 0;
    int m_italicCount = 0;
};

void TextLayout::Parse(std::u16string_view content, const TextStyle& style, IFont& font, TextureAtlas& atlas) {
    m_characters.clear();
    m_segments.clear();
    m_lines.clear();
    m_rows.clear();
    m_colorStack.clear();
    m_atlas = &atlas;
    // The ascent must be set before the parser runs, since sprites are hung from it.
    m_ascent = font.Ascent() / font.PixelsPerEm();
    m_descent = font.Descent() / font.PixelsPerEm();
    m_lineHeight = font.LineHeight() / font.PixelsPerEm();
    m_lineSpace = style.Get(&TextProperties::lineSpace);

    Parser(*this, style, font, atlas).Read(content);
    // Widths are summed only now, because segments grow while the content is being read.
    for (Row& line : m_lines) line.emWidth = WidthOf(line);
}

std::span<const TextLayout::Segment> TextLayout::SegmentsOf(const Row& row) const {
    return std::span(m_segments).subspan(row.firstSegment, row.segmentCount);
}

float TextLayout::WidthOf(const Row& row) const {
    auto segments = SegmentsOf(row);
    // Neighbouring separators share one segment, so removing a single segment removes all trailing
    // blanks. Blanks at the start still count.
    if (!segments.empty() && segments.back().isSeparator) segments = segments.first(segments.size() - 1);
    float width = 0;
    for (const Segment& segment : segments) width += segment.emWidth;
    return width;
}

float TextLayout::Widest(std::span<const Row> rows) {
    float widest = 0;
    for (const Row& row : rows) widest = std::max(widest, row.emWidth);
    return widest;
}

float TextLayout::HeightOf(int rowCount) const {
    // There is one gap fewer than rows: with a line height of 1.2 and a space of 0.1, three rows
    // take 1.3 * 3 - 0.1 = 3.8 ems.
    return (m_lineHeight + m_lineSpace) * static_cast<float>(rowCount) - m_lineSpace;
}

// Leaves the lines as they are, so it can be repeated with other widths after a single Parse. Each
// line yields at least one row, even an empty line.
void TextLayout::UpdateRows(TextWrapMode wrapping, float maxRowWidth) {
    m_rows.clear();
    for (const Row& line : m_lines) {
        if (wrapping == TextWrapMode::OFF) {
            m_rows.push_back(line);
        } else {
            BreakLine(line, wrapping, maxRowWidth);
        }
    }
}

void TextLayout::BreakLine(const Row& line, TextWrapMode wrapping, float maxRowWidth) {
    Row row{line.firstSegment};
    // Words and separators are summed apart because justifying changes the width of separators
    // only.
    float words = 0;
    float separators = 0;
    for (const Segment& segment : SegmentsOf(line)) {
        const bool overflows = words + separators + segment.emWidth > maxRowWidth * FIT_TOLERANCE;
        // A word is not split, so one that is too wide alone stays, wider than the row.
        if (overflows && !segment.isSeparator && row.segmentCount == 0) D::Todo("Wrap word!");
        // Only a word starts a new row. A separator that overflows stays at the end of its row,
        // where the width ignores it.
        if (overflows && !segment.isSeparator && row.segmentCount > 0) {
            // The segment before an overflowing word is a separator that will end the row, so it
            // is no part of the room to stretch.
            const float inner = separators - SegmentsOf(row).back().emWidth;
            const bool justifies = wrapping == TextWrapMode::JUSTIFY && row.segmentCount > 2 && inner > 0;
            const bool squeezesIn = justifies && (maxRowWidth - words - segment.emWidth) / inner >= MIN_SEPARATOR_SHARE;
            if (!squeezesIn) {
                row.emWidth = justifies ? maxRowWidth : WidthOf(row);
                // With a limit of 10 ems, words of 8 and inner separators of 1.6, the separators
                // are stretched by 2 / 1.6 = 1.25.
                row.interWord = justifies ? (maxRowWidth - words) / inner : 1;
                // The next row begins at the word that did not fit, which is then counted below as
                // its first segment.
                m_rows.push_back(std::exchange(row, Row{row.firstSegment + row.segmentCount}));
                words = separators = 0;
            }
        }
        (segment.isSeparator ? separators : words) += segment.emWidth;
        ++row.segmentCount;
    }
    // The last row of a line is not stretched: it keeps its natural width and an interWord of 1.
    row.emWidth = WidthOf(row);
    m_rows.push_back(row);
}

Bounds TextLayout::PlaceCharacters(const TextStyle& style, const Bounds& element, float size, Float2 offset) {
    // Each alignment counts 0, 1, 2 from the left or the top, which is the number of halves of the spare room.
    const float leftShare = static_cast<float>(style.Get(&TextProperties::horizontalAlignment)) / 2;
    const float topShare = static_cast<float>(style.Get(&TextProperties::verticalAlignment)) / 2;
    // A row of 60 in an element of 100 starts 20 from the left when centred. One of 140 starts at
    // -20 and sticks out equally on both sides.
    const auto leftOf = [&](float emWidth) { return element.left + (element.Width() - emWidth * size) * leftShare; };

    const float height = HeightOf(RowCount()) * size;
    const float top = element.top - (element.Height() - height) * topShare;
    for (int rowIndex = 0; rowIndex < RowCount(); ++rowIndex) {
        const Row& row = m_rows[rowIndex];
        // The baseline of the first row lies one ascent below the top of the block, and y
        // decreases from row to row.
        const float drop = m_ascent + static_cast<float>(rowIndex) * (m_lineHeight + m_lineSpace);
        Float2 pen = Float2(leftOf(row.emWidth), top - drop * size) + offset;
        for (const Segment& segment : SegmentsOf(row)) {
            const float scale = segment.isSeparator ? row.interWord * size : size;
            for (Character& character :
                 std::span(m_characters).subspan(segment.firstCharacter, segment.characterCount)) {
                character.penPosition = pen;
                // Includes the stretch of a justified row, so the advances match the distances
                // between pens.
                character.advance = character.emWidth * scale;
                // The spaces that end a line belong to the row they are drawn in, not to the text's first.
                character.rowIndex = rowIndex;
                pen.x += character.advance;
            }
        }
    }
    // All rows share one alignment, so the widest reaches furthest on both sides and its extent
    // covers the others.
    return Rect(leftOf(WidestRow()), top - height, WidestRow() * size, height);
}

}  // namespace Pravix

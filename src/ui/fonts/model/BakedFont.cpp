/*
 * Stores a baked font as bytes, reads it back and builds a drawable font from it. `Transfer` fixes
 * the field order for both directions: with a `Writer` it appends the fields, with a `Reader` it
 * consumes them. `ParseBakedFont` runs `Validate` on the result before returning it. `CreateFont`
 * repeats none of those checks, yet divides by the point size, so it counts on a font that would
 * pass them.
 */
#include "ui/fonts/model/BakedFont.h"

#include <bit>

#include "ui/core/resources/Frame.h"
#include "ui/core/resources/StaticTextureAtlas.h"

namespace Pravix {

namespace {

// The file is the magic text and then the fields in the order of `Transfer`, as little-endian 32-bit numbers. A text
// or a table is its length followed by its items.
constexpr std::string_view MAGIC = "SDFFONT1";
constexpr int MAX_ATLAS_SIZE = 16384;

// Numbers are copied byte for byte, so the machine's byte order has to be that of the file.
static_assert(std::endian::native == std::endian::little);
// Records are copied whole, so they must have no gaps: 11 fields of 4 bytes make 44, and 2 make 8.
// A new field changes the file format as well.
static_assert(sizeof(BakedFont::Face) == 44 && sizeof(BakedFont::GlyphEntry) == 44 && sizeof(Fonts::Character) == 8);

// `Baked` is deduced as const when writing and as mutable when reading. Moving a line here makes
// existing files unreadable.
template <class Baked, class Stream>
void Transfer(Baked& font, Stream& stream) {
    stream.Table(font.name);
    stream.Record(font.face);
    stream.Record(font.atlasPadding);
    stream.Table(font.glyphs);
    stream.Table(font.characters);
    stream.Record(font.atlasWidth);
    stream.Record(font.atlasHeight);
    stream.Table(font.atlas);
}

struct Writer {
    void Raw(const void* data, size_t size) {
        const auto* first = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    }
    void Record(const auto& record) { Raw(&record, sizeof record); }
    void Table(const auto& table) {
        Record(static_cast<uint32_t>(table.size()));
        Raw(table.data(), table.size() * sizeof table[0]);
    }

    Bytes bytes = ToBytes(MAGIC);
};

struct Reader {
    ByteSpan Take(size_t size) {
        if (size > rest.size()) throw FormatError("The font file is cut short");
        // `exchange` returns the old span while `rest` moves on: with 10 bytes left, taking 4
        // returns the first 4 and leaves 6.
        return std::exchange(rest, rest.subspan(size)).first(size);
    }
    void Record(auto& record) { std::memcpy(&record, Take(sizeof record).data(), sizeof record); }
    void Table(auto& table) {
        uint32_t count = 0;
        Record(count);
        // The bytes are taken before the table grows, so a count of 1000 glyphs with fewer than
        // 44000 bytes left throws before any memory is asked for.
        const ByteSpan items = Take(count * sizeof table[0]);
        table.resize(count);
        // The data pointer of an empty vector may be null, which `memcpy` does not allow even for
        // zero bytes.
        if (count > 0) std::memcpy(table.data(), items.data(), items.size());
    }

    ByteSpan rest;
};

void Require(bool condition, std::string_view what) {
    if (!condition) throw FormatError(fmt::format("The font file has {}", what));
}

void Validate(const BakedFont& font) {
    const auto isSize = [](int value) { return value >= 0 && value <= MAX_ATLAS_SIZE; };
    // The sides are checked before they are multiplied, which keeps the product within an int: at
    // most 16384 × 16384 = 268435456. The test for an empty sheet refuses 0 × 0, whose size would
    // otherwise match.
    Require(isSize(font.atlasWidth) && isSize(font.atlasHeight) && isSize(font.atlasPadding) && !font.atlas.empty() &&
                std::ssize(font.atlas) == font.atlasWidth * font.atlasHeight,
            "a bad sheet");
    // A NaN fails these comparisons too. They keep the em height and the divisor in `CreateFont`
    // positive.
    Require(font.face.pointSize > 0 && font.face.ascentLine > font.face.descentLine, "bad metrics");

    std::unordered_set<uint32_t> indices;
    for (const BakedFont::GlyphEntry& glyph : font.glyphs) {
        Require(indices.insert(glyph.index).second, "a glyph twice");
        Require(isSize(glyph.x) && isSize(glyph.y) && isSize(glyph.rectWidth) && isSize(glyph.rectHeight) &&
                    glyph.x + glyph.rectWidth <= font.atlasWidth && glyph.y + glyph.rectHeight <= font.atlasHeight,
                "a glyph outside its sheet");
    }
    std::unordered_set<uint32_t> codes;
    // This needs the finished set of glyph indices, so it has to follow the loop over the glyphs.
    for (const Fonts::Character& character : font.characters) {
        Require(codes.insert(character.unicode).second, "a character twice");
        Require(indices.contains(character.glyphId), "a character without a glyph");
    }
}

// The em is the height from descent to ascent, not the point size. An ascent of 80, a descent of
// -20 and a line height of 120 give an em of 100 and a gap of 20.
Font::Metrics MetricsOf(const BakedFont::Face& face) {
    return {.em = face.ascentLine - face.descentLine,
            .capHeight = face.capLine,
            .xHeight = face.meanLine,
            .ascent = face.ascentLine,
            .descent = face.descentLine,
            .lineHeight = face.lineHeight,
            .lineGap = face.lineHeight - face.ascentLine + face.descentLine,
            .superscriptOffset = face.superscriptOffset,
            .superscriptSize = face.superscriptSize,
            .subscriptOffset = face.subscriptOffset,
            .subscriptSize = face.subscriptSize,
            .tabWidth = face.tabWidth};
}

// The frame takes in the falloff on all sides: x = 40 and width 20 with a padding of 5 become 35
// and 30. Its id joins font name and glyph index, so two fonts of the same name would share ids.
Glyph DefineGlyph(const BakedFont& font, const BakedFont::GlyphEntry& entry, StaticTextureAtlas::Page& page) {
    const int padding = font.atlasPadding;
    const sID<Frame> id(fmt::format("{}_{}", font.name, entry.index));
    return {.id = entry.index,
            .frame = page.DefineFrame(id, entry.x - padding, entry.y - padding, entry.rectWidth + 2 * padding,
                                      entry.rectHeight + 2 * padding, false),
            .width = entry.width,
            .height = entry.height,
            .advanceWidth = entry.advance,
            .horizontalBearing = {entry.bearingX, entry.bearingY},
            .scale = Float2(entry.scale)};
}

}  // namespace

Bytes WriteBakedFont(const BakedFont& font) {
    Writer writer;
    Transfer(font, writer);
    // A member of a local is not moved implicitly on return, so without `move` the whole file
    // would be copied.
    return std::move(writer.bytes);
}

BakedFont ParseBakedFont(ByteSpan file) {
    Reader reader{file};
    Require(AsText(reader.Take(MAGIC.size())) == MAGIC, "an unknown format");
    BakedFont font;
    Transfer(font, reader);
    Validate(font);
    return font;
}

Ptr<Font> CreateFont(const BakedFont& baked, const std::string& path, Ptr<ITexture> atlasTexture) {
    auto atlas = New<StaticTextureAtlas>("FontAtlas:" + path);
    StaticTextureAtlas::Page& page = atlas->CreatePage(std::move(atlasTexture));

    std::vector<Glyph> glyphs;
    glyphs.reserve(baked.glyphs.size());
    for (const BakedFont::GlyphEntry& entry : baked.glyphs) glyphs.push_back(DefineGlyph(baked, entry, page));

    const float sdfRange = static_cast<float>(baked.atlasPadding) / baked.face.pointSize;
    return New<Font>(baked.name, path, sdfRange, atlas, MetricsOf(baked.face), std::move(glyphs), baked.characters);
}

}  // namespace Pravix

/*
 * Collects the kerning pairs of a font's subtables and combines what they say about one pair of
 * glyphs. `GetAdjustment` hands a running total through the subtables in file order, and each may
 * add to it, limit it or replace it, so that order has to be kept.
 */
#include "ui/fonts/files/KernTable.h"

#include "ui/core/diagnostics/D.h"

namespace Pravix {

KernTable::KernTable(FontReader reader) {
    if (const uint16_t version = reader.Uint16(); version != 0) {
        D::Todo(fmt::format("Unsupported kerning table version: {}", version));
        return;
    }
    const uint16_t nTables = reader.Uint16();
    // A subtable's length says only where the next one starts, so that of the last one is never followed.
    uint64_t next = reader.GetPosition();
    m_subtables = reader.Records(nTables, [&] {
        reader.SetPosition(next);
        Subtable subtable(reader);
        next += subtable.length;
        return subtable;
    });
}

Int2 KernTable::GetAdjustment(uint16_t leftGlyph, uint16_t rightGlyph, bool horizontal) const {
    Int2 kerning;
    for (const Subtable& subtable : m_subtables) subtable.Adjust(leftGlyph, rightGlyph, horizontal, kerning);
    return kerning;
}

KernTable::Subtable::Subtable(FontReader reader) {
    constexpr int SEARCH_HINT_BYTES = 6;

    reader.Fields(version, length, coverage);
    if (Format() != 0) {
        D::Todo(fmt::format("Unsupported kerning subtable format: {}", Format()));
        return;
    }
    const uint16_t nPairs = reader.Uint16();
    reader.Move(SEARCH_HINT_BYTES);
    kerningPairs = reader.Records(nPairs, [&] { return KerningPair{reader.Uint32(), reader.FWord()}; });
}

int16_t KernTable::Subtable::GetValue(uint16_t leftGlyph, uint16_t rightGlyph) const {
    if (leftGlyph == 0 || rightGlyph == 0) return 0;
    // Left 3 and right 5 give 3 << 16 | 5 = 196613. The binary search relies on the file listing
    // its pairs by ascending key.
    const uint32_t key = uint32_t{leftGlyph} << 16 | rightGlyph;
    const auto pair = std::ranges::lower_bound(kerningPairs, key, {}, &KerningPair::leftRight);
    return pair != kerningPairs.end() && pair->leftRight == key ? pair->value : 0;
}

void KernTable::Subtable::Adjust(uint16_t leftGlyph, uint16_t rightGlyph, bool horizontal, Int2& kerning) const {
    if (Format() != 0 || Has(Coverage::HORIZONTAL) != horizontal) return;
    const int value = GetValue(leftGlyph, rightGlyph);
    // Horizontal text moves along x, or along y if the subtable is cross-stream; for vertical text
    // it is the other way round.
    int& component = horizontal != Has(Coverage::CROSS_STREAM) ? kerning.x : kerning.y;
    if (Has(Coverage::MINIMUM)) {
        // The total is kept from falling below the value: -80 with a minimum of -50 becomes -50.
        component = std::max(component, value);
    } else {
        component = Has(Coverage::OVERRIDE) ? value : component + value;
    }
}

}  // namespace Pravix

#pragma once

#include "foundation/math/Int2.h"
#include "ui/fonts/files/FontReader.h"

namespace Pravix {

/// "kern": how pairs of glyphs move towards each other. Only version 0 with subtables of format 0 is understood;
/// anything else is reported and moves nothing. Read it with `FontData::ParseTable`.
class KernTable {
public:
    explicit KernTable(FontReader reader);

    /// In font units, for text that runs horizontally or else vertically.
    Int2 GetAdjustment(uint16_t leftGlyph, uint16_t rightGlyph, bool horizontal) const;

private:
    enum class Coverage { HORIZONTAL, MINIMUM, CROSS_STREAM, OVERRIDE };

    struct KerningPair {
        uint32_t leftRight;
        int16_t value;
    };

    struct Subtable {
        explicit Subtable(FontReader reader);

        bool Has(Coverage bit) const { return coverage >> static_cast<int>(bit) & 1; }
        int Format() const { return coverage >> 8; }
        int16_t GetValue(uint16_t leftGlyph, uint16_t rightGlyph) const;
        void Adjust(uint16_t leftGlyph, uint16_t rightGlyph, bool horizontal, Int2& kerning) const;

        uint16_t version, length, coverage;
        std::vector<KerningPair> kerningPairs;
    };

    std::vector<Subtable> m_subtables;
};

}  // namespace Pravix

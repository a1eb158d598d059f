/*
 * Each damage copies the input, draws its position, length and new bytes from the one seeded
 * generator, and returns the copy, so the same seed and the same order of calls give the same
 * damage.
 */
#include "hardening/support/Damage.h"

namespace Scrimlands::Hardening {

Bytes Damage::Any(ByteSpan bytes) {
    // EMPTY is the last kind, so this draws 0 to 6; a kind added after it would never be drawn.
    const auto kind = static_cast<Kind>(Below(static_cast<size_t>(Kind::EMPTY) + 1));
    return Apply(kind, bytes);
}

Bytes Damage::Scramble(ByteSpan bytes) {
    Bytes damaged(bytes.begin(), bytes.end());
    if (damaged.empty()) return damaged;
    const size_t changes = std::max<size_t>(1, damaged.size() / 100);
    // The mask is 1 to 255, never 0, so each step alters its byte; 250 bytes get two steps, 40 get
    // one.
    for (size_t i = 0; i < changes; ++i) damaged[Below(damaged.size())] ^= uint8_t(1 + Below(255));
    return damaged;
}

Bytes Damage::Apply(Kind kind, ByteSpan bytes) {
    Bytes damaged(bytes.begin(), bytes.end());
    if (damaged.empty()) return Bytes(1 + Below(16), uint8_t(Below(256)));
    const size_t at = Below(damaged.size());
    // Stays inside the data: at 90 of 100 bytes, the span is 1 to 10.
    const size_t span = 1 + Below(std::min<size_t>(damaged.size() - at, 64));
    switch (kind) {
        case Kind::TRUNCATE: damaged.resize(Below(damaged.size())); break;
        case Kind::FLIP: damaged[at] ^= uint8_t(1u << Below(8)); break;
        case Kind::OVERWRITE:
            for (size_t i = at; i < at + span; ++i) damaged[i] = uint8_t(Below(256));
            break;
        case Kind::INSERT: {
            Bytes junk(1 + Below(64));
            for (uint8_t& byte : junk) byte = uint8_t(Below(256));
            damaged.insert(damaged.begin() + ptrdiff_t(at), junk.begin(), junk.end());
            break;
        }
        case Kind::ERASE: damaged.erase(damaged.begin() + ptrdiff_t(at), damaged.begin() + ptrdiff_t(at + span)); break;
        case Kind::REPEAT: {
            const Bytes copy(damaged.begin() + ptrdiff_t(at), damaged.begin() + ptrdiff_t(at + span));
            damaged.insert(damaged.begin() + ptrdiff_t(Below(damaged.size())), copy.begin(), copy.end());
            break;
        }
        case Kind::EMPTY: damaged.clear(); break;
    }
    // OVERWRITE can draw the very bytes already there; one more byte makes the result differ.
    if (damaged == Bytes(bytes.begin(), bytes.end())) damaged.push_back(uint8_t(Below(256)));
    return damaged;
}

}  // namespace Scrimlands::Hardening

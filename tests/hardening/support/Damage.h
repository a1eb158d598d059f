#pragma once

#include <random>

namespace Scrimlands::Hardening {

/// Seeded ways of damaging a file or a text, as a disk, a network or a hand might.
class Damage {
public:
    enum class Kind { TRUNCATE, FLIP, OVERWRITE, INSERT, ERASE, REPEAT, EMPTY };

    explicit Damage(uint32_t seed) : m_random(seed) {}

    /// The bytes with one damage of a random kind, never equal to them (unless they are empty).
    Bytes Any(ByteSpan bytes);
    Bytes Apply(Kind kind, ByteSpan bytes);
    std::string Any(std::string_view text) { return std::string(AsText(Any(AsBytes(text)))); }

    /// Cut to a random length shorter than it, and scrambled with a handful of changed bytes.
    Bytes Truncate(ByteSpan bytes) { return Apply(Kind::TRUNCATE, bytes); }
    Bytes Scramble(ByteSpan bytes);

    std::mt19937& Random() { return m_random; }

private:
    size_t Below(size_t end) { return end == 0 ? 0 : std::uniform_int_distribution<size_t>(0, end - 1)(m_random); }

    std::mt19937 m_random;
};

}  // namespace Scrimlands::Hardening

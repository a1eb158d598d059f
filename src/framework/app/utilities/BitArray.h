#pragma once

#include <bitset>
#include <ranges>

namespace Tolvex {

/// The bits of one word. An index is taken modulo the width.
template <class Word>
struct BitArray {
    static constexpr int Length = std::numeric_limits<Word>::digits;

    Word Bits = 0;

    bool operator[](int index) const { return GetBits(MaskOf(index)) != 0; }
    void Set(int index, bool value) { value ? SetBit(index) : UnsetBit(index); }
    void SetBit(int index) { SetBits(MaskOf(index)); }
    void UnsetBit(int index) { UnsetBits(MaskOf(index)); }

    Word GetBits(Word mask) const { return Bits & mask; }
    void SetBits(Word mask) { Bits |= mask; }
    void UnsetBits(Word mask) { Bits &= ~mask; }

    /// The bits as a range of booleans, index 0 first.
    auto GetEnumerator() const {
        return std::views::iota(0, Length) | std::views::transform([bits = *this](int index) { return bits[index]; });
    }

    /// The most significant bit first, as in "BitArray32{0...0101}".
    std::string ToString() const {
        return fmt::format("BitArray{}{{{}}}", Length, std::bitset<Length>(Bits).to_string());
    }

    size_t GetHashCode() const { return std::hash<Word>()(Bits); }
    bool operator==(const BitArray&) const = default;

private:
    static Word MaskOf(int index) { return Word(1) << (index & (Length - 1)); }
};

using BitArray32 = BitArray<uint32_t>;
using BitArray64 = BitArray<uint64_t>;

}  // namespace Tolvex

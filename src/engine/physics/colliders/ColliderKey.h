#pragma once

namespace engine {

/// The way to a leaf within a collider: an index for each level, packed from the top bit down and padded with ones.
/// The default key is empty, and names a convex collider itself.
struct ColliderKey {
    static constexpr int BITS = 32;
    static constexpr uint32_t EMPTY = 0xFFFFFFFF;

    uint32_t value = EMPTY;

    bool IsEmpty() const { return value == EMPTY; }

    /// This key as seen from one level up, where it starts with `index`. `bits` is from 1 to 31.
    ColliderKey Under(uint32_t index, int bits) const { return {index << (BITS - bits) | value >> bits}; }
    /// The first index, and the key that follows it.
    uint32_t Top(int bits) const { return value >> (BITS - bits); }
    ColliderKey Below(int bits) const { return {value << bits | EMPTY >> (BITS - bits)}; }

    bool operator==(const ColliderKey&) const = default;
};

}  // namespace engine

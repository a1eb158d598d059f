#pragma once

/// The voxel byte: five bits of density, from 0 (empty) to 31 (full), above three bits of material. As a signed value
/// the density runs from +1 (empty) to -1 (full).
namespace Tolvex::MarchingUtils {

inline constexpr int DENSITY_BITS = 5;
inline constexpr int MATERIAL_BITS = 3;
inline constexpr int MAX_DENSITY_VALUE = (1 << DENSITY_BITS) - 1;
inline constexpr int MAX_MATERIAL_VALUE = (1 << MATERIAL_BITS) - 1;

struct Voxel {
    /// Signed.
    float density;
    int material;
};

constexpr int GetDensityByte(uint8_t encoded) {
    return encoded >> MATERIAL_BITS;
}

constexpr int GetMaterialByte(uint8_t encoded) {
    return encoded & MAX_MATERIAL_VALUE;
}

/// True for an empty point, whatever its material.
constexpr bool IsDensityOne(uint8_t encoded) {
    return GetDensityByte(encoded) == 0;
}

// These three take the density as a count from 0 to 31.

constexpr uint8_t SetDensityAndMaterial(int density, int material) {
    return static_cast<uint8_t>(density << MATERIAL_BITS | (material & MAX_MATERIAL_VALUE));
}

constexpr uint8_t AddDensity(int density, int amount, int material, int maxDensity) {
    return SetDensityAndMaterial(std::min({density + amount, maxDensity, MAX_DENSITY_VALUE}), material);
}

constexpr uint8_t SubtractDensity(int density, int amount, int material) {
    return SetDensityAndMaterial(std::max(density - amount, 0), material);
}

/// Packs a signed density and a material, each clamped to its range.
constexpr uint8_t Encode(float density, int material) {
    const float fullness = 1 - (std::clamp(density, -1.0f, 1.0f) + 1) / 2;
    return SetDensityAndMaterial(static_cast<int>(fullness * MAX_DENSITY_VALUE),
                                 std::clamp(material, 0, MAX_MATERIAL_VALUE));
}

constexpr Voxel Decode(uint8_t encoded) {
    return {1 - 2 * (static_cast<float>(GetDensityByte(encoded)) / MAX_DENSITY_VALUE), GetMaterialByte(encoded)};
}

/// Maps -1..1 to 0..31: the reverse of the sense of `Encode`.
constexpr int ConvertDensityToByte(float density) {
    return static_cast<int>((std::clamp(density, -1.0f, 1.0f) + 1) * 0.5f * MAX_DENSITY_VALUE);
}

}  // namespace Tolvex::MarchingUtils

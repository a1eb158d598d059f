#pragma once

#include "foundation/math/Color.h"

namespace Kandrel {

/// A colour in four bytes, as vertices and pixels hold it.
struct Color256 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr float BYTE_TO_FLOAT_MULTIPLIER = Color::BYTE_TO_FLOAT_MULTIPLIER;
    static const Color256 White, Black, Red, Yellow, Green, Blue, Grey, Transparent, Zero;

    constexpr Color256() = default;
    constexpr Color256(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color256(uint8_t rgb, uint8_t a = 255) : Color256(rgb, rgb, rgb, a) {}
    /// From "RRGGBB" or "RRGGBBAA", with or without a '#'. Anything else gives white.
    explicit Color256(std::string_view hex);
    template <std::same_as<char> Char>
    Color256(const Char* hex) : Color256(std::string_view(hex)) {}
    constexpr Color256(Color color) : Color256(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}
    constexpr operator Color() const { return {ToFloat(r), ToFloat(g), ToFloat(b), ToFloat(a)}; }

    /// The four bytes as one number, red the lowest.
    constexpr int32_t Rgba() const { return a << 24 | b << 16 | g << 8 | r; }
    static constexpr Color256 FromInt(int32_t rgba) {
        return {static_cast<uint8_t>(rgba), static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba >> 16),
                static_cast<uint8_t>(rgba >> 24)};
    }

    /// `t` is clamped to 0..1.
    Color256 Lerp(Color256 to, float t) const;
    static int32_t Lerp(int32_t from, int32_t to, float t) { return FromInt(from).Lerp(FromInt(to), t).Rgba(); }

    Color ToGrayscale() const;
    /// "#RRGGBB", or "#RRGGBBAA" when not opaque.
    std::string ToHex() const;
    std::string ToString() const;

    friend constexpr bool operator==(Color256 x, Color256 y) { return x.Rgba() == y.Rgba(); }

private:
    static constexpr uint8_t ToByte(float value) { return static_cast<uint8_t>(TruncateToInt(value * 255 + 0.5f)); }
    static constexpr float ToFloat(uint8_t value) { return static_cast<float>(value) * BYTE_TO_FLOAT_MULTIPLIER; }
};

inline constexpr Color256 Color256::White{255}, Color256::Black{0, 0, 0}, Color256::Grey{128};
inline constexpr Color256 Color256::Red{255, 0, 0}, Color256::Yellow{255, 255, 0};
inline constexpr Color256 Color256::Green{0, 255, 0}, Color256::Blue{0, 0, 255};
inline constexpr Color256 Color256::Transparent{255, 0}, Color256::Zero{};

}  // namespace Kandrel

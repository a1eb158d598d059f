#pragma once

#include <string>
#include <string_view>

#include "foundation/math/Float3.h"

namespace Kandrel {

namespace detail {

/// Reads RRGGBB, or from eight characters on RRGGBBAA, as the number 0xRRGGBBAA. White space may surround the digits.
constexpr std::optional<uint32_t> ParseHexColor(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(SPACE);
    if (first == text.npos) return {};
    uint32_t value = 0;
    for (const char c : text.substr(first, text.find_last_not_of(SPACE) + 1 - first)) {
        const int lower = c | 0x20;
        const int digit = c >= '0' && c <= '9' ? c - '0' : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
        if (digit < 0 || value >> 28) return {};
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return text.size() < 8 ? value << 8 | 0xFF : value;
}

constexpr std::string_view WithoutHashes(std::string_view text) {
    while (text.starts_with('#')) text.remove_prefix(1);
    return text;
}

}  // namespace detail

/// Red, green, blue and opacity, each meant to lie in 0..1. Constructors and arithmetic clamp to that range.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr float GRAYSCALE_COEFFICIENT_R = 0.2125f;
    static constexpr float GRAYSCALE_COEFFICIENT_G = 0.7154f;
    static constexpr float GRAYSCALE_COEFFICIENT_B = 0.0721f;
    static constexpr float GAMMA_CORRECTION = 2.2f;
    static constexpr float GAMMA_CORRECTION_INVERTED = 0.45454544f;
    static constexpr float BYTE_TO_FLOAT_MULTIPLIER = 0.003921569f;

    static const Color White, Black, Gray, GrayLight, GrayDark, Red, Green, Blue, Yellow, Magenta, Turquoise;
    /// White at zero opacity.
    static const Color Transparent;
    static const Color Zero;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(Clamp(r)), g(Clamp(g)), b(Clamp(b)), a(Clamp(a)) {}
    constexpr explicit Color(float rgb, float a = 1) : Color(rgb, rgb, rgb, a) {}
    constexpr Color(Color rgb, float a) : r(rgb.r), g(rgb.g), b(rgb.b), a(Clamp(a)) {}

    /// From "RRGGBB" or "RRGGBBAA" with or without a '#', "0" (black), "1" (white) or "r,g,b[,a]".
    /// Anything else is reported to `LOG` and gives black. There is no three-digit form.
    constexpr explicit Color(std::string_view hex) {
        const std::string_view digits = detail::WithoutHashes(hex);
        const std::optional<uint32_t> packed = detail::ParseHexColor(digits);
        if (hex.empty() || digits == "1") {
            *this = Color(hex.empty() ? 0.0f : 1.0f);
        } else {
            *this = packed ? FromPacked(*packed) : ParseListOrReport(digits);
        }
    }
    /// From hexadecimal digits alone, with an opacity of its own.
    Color(std::string_view hex, float a);

    // Literals convert implicitly. These are templates so that a literal 0 is never taken for a null text.
    template <std::same_as<char> Char>
    constexpr Color(const Char* hex) : Color(std::string_view(hex)) {}
    template <std::same_as<char> Char>
    Color(const Char* hex, float a) : Color(std::string_view(hex), a) {}

    /// Reads "r,g,b[,a]" without clamping. A text that starts with '#' always succeeds, if need be as black.
    static bool TryParse(std::string_view text, Color& result);
    /// From hue, saturation and lightness, each in 0..1.
    static Color FromHSL(Float3 hsl);
    static float HueToRGB(float p, float q, float t);

    void SetWhite() { *this = White; }
    void SetBlack() { *this = Black; }
    void SetTransparent() { *this = Transparent; }
    void SetZero() { *this = Zero; }
    constexpr void ClampRGB() { *this = Color(r, g, b).ModifyA(a); }
    constexpr void ClampRGBA() { *this = {r, g, b, a}; }

    constexpr void Add(float rgb, float alpha) { *this = {r + rgb, g + rgb, b + rgb, a + alpha}; }
    constexpr void Add(Color other) { *this = *this + other; }
    constexpr void Subtract(Color other) { *this = *this - other; }
    /// Darkens: the factor is clamped to 0..1, and the opacity stays.
    constexpr void Multiply(float rgb) { Multiply(Color(rgb)); }
    constexpr void Multiply(float rgb, float alpha) { *this = {r * rgb, g * rgb, b * rgb, a * alpha}; }
    /// Not clamped.
    constexpr void Multiply(Color other) { *this = Unclamped(r * other.r, g * other.g, b * other.b, a * other.a); }

    /// These four do not clamp.
    [[nodiscard]] constexpr Color ModifyR(float value) const { return Unclamped(value, g, b, a); }
    [[nodiscard]] constexpr Color ModifyG(float value) const { return Unclamped(r, value, b, a); }
    [[nodiscard]] constexpr Color ModifyB(float value) const { return Unclamped(r, g, value, a); }
    [[nodiscard]] constexpr Color ModifyA(float value) const { return Unclamped(r, g, b, value); }

    /// `t` is clamped to 0..1.
    static Color Lerp(Color from, Color to, float t);
    Color Lerp(Color to, float t) const { return Lerp(*this, to, t); }
    Color Interpolate(Color to, float t) const { return Lerp(*this, to, t); }

    Color ToLinear() const;
    constexpr Color ToLinearFast() const { return {r * r, g * g, b * b, a}; }
    Color ApplyGammaCorrection() const;
    Color ApplyGammaCorrectionFast() const;
    Color ToGrayscale() const;
    Float3 ToHSL() const;
    /// "#RRGGBB", or "#RRGGBBAA" when not opaque.
    std::string ToHex() const;
    std::string ToString() const;
    int32_t GetHashCode() const;

    static constexpr VectorComponentMask Components() { return VectorComponentMask::XYZW; }
    std::optional<float> Get(VectorComponent component) const;
    [[nodiscard]] Color Modify(VectorComponent component, float value) const;

    friend constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

private:
    static constexpr float Clamp(float value) { return value > 1 ? 1 : value < 0 ? 0 : value; }
    static constexpr Color Unclamped(float r, float g, float b, float a) {
        Color color;
        color.r = r;
        color.g = g;
        color.b = b;
        color.a = a;
        return color;
    }
    static constexpr Color FromPacked(uint32_t rgba) {
        const auto channel = [rgba](int shift) {
            return static_cast<float>(rgba >> shift & 0xFF) * BYTE_TO_FLOAT_MULTIPLIER;
        };
        return {channel(24), channel(16), channel(8), channel(0)};
    }
    static Color ParseListOrReport(std::string_view text);
};

inline constexpr Color Color::White{1}, Color::Black{0}, Color::Gray{0.5f}, Color::GrayLight{0.75f},
    Color::GrayDark{0.25f};
inline constexpr Color Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0}, Color::Magenta{1, 0, 1}, Color::Turquoise{0, 1, 1};
inline constexpr Color Color::Transparent{1, 1, 1, 0}, Color::Zero{};

}  // namespace Kandrel

/*
 * Parses, converts, blends and prints the float colour and its four-byte counterpart. Both text
 * constructors here read hexadecimal digits through the shared helpers in `detail`; the float one
 * logs what it cannot read and goes on with black, while the byte one silently turns white.
 * Colours built by the public constructors are clamped to 0..1, but those from `Unclamped` or a
 * parsed list may lie outside, so a step that needs the range has to clamp again, as `ToHex` does.
 */
#include "foundation/math/Color.h"

#include "foundation/math/Color256.h"
#include "foundation/math/M.h"
#include "foundation/text/Strings.h"
#include "foundation/util/Logger.h"
#include "foundation/util/ParseUtils.h"

namespace Kandrel {
namespace {

void ReportUnreadable(std::string_view text) {
    LOG::ERROR(fmt::format("Failed to parse Color: {}", text));
}

float Luminance(float r, float g, float b) {
    return Color::GRAYSCALE_COEFFICIENT_R * r + Color::GRAYSCALE_COEFFICIENT_G * g + Color::GRAYSCALE_COEFFICIENT_B * b;
}

// The opacity is not raised, since gamma concerns the three colour channels only.
Color Raised(Color color, float exponent) {
    return {M::Pow(color.r, exponent), M::Pow(color.g, exponent), M::Pow(color.b, exponent), color.a};
}

}  // namespace

Color::Color(std::string_view hex, float alpha) {
    const std::string_view digits = detail::WithoutHashes(hex);
    const std::optional<uint32_t> packed = detail::ParseHexColor(digits);
    // An empty text gives black without a report, but a lone "#" is reported.
    if (!packed && !hex.empty()) ReportUnreadable(digits);
    *this = Color(FromPacked(packed.value_or(0)), alpha);
}

Color Color::ParseListOrReport(std::string_view text) {
    // A list that fails halfway may have filled some channels, so `result` is dropped and plain
    // black returned.
    Color result;
    if (TryParse(text, result)) return result;
    ReportUnreadable(text);
    return Black;
}

bool Color::TryParse(std::string_view text, Color& result) {
    if (text.starts_with('#')) {
        // The constructor strips every '#' before it falls back to `ParseListOrReport`, so the
        // call back into this method takes the list branch and cannot recurse again.
        result = Color(text);
        return true;
    }
    // Black is opaque, so a list of three numbers keeps an opacity of one.
    result = Black;
    return ParseUtils::List(text, 3, 4, {&result.r, &result.g, &result.b, &result.a});
}

Color Color::FromHSL(Float3 hsl) {
    const float h = Clamp(hsl.x), s = Clamp(hsl.y), l = Clamp(hsl.z);
    if (s == 0) return Color(l);
    // `q` is the highest channel and `p` the lowest, with `l` halfway between. Hue 0, saturation 1
    // and lightness 0.5 give q = 1 and p = 0, which is pure red.
    const float q = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float p = 2 * l - q;
    return Unclamped(HueToRGB(p, q, h + 1.0f / 3), HueToRGB(p, q, h), HueToRGB(p, q, h - 1.0f / 3), 1);
}

float Color::HueToRGB(float p, float q, float t) {
    // Wraps once only, enough for a hue in 0..1 shifted by a third.
    t += t < 0 ? 1.0f : t > 1 ? -1.0f : 0.0f;
    if (t < 1.0f / 6) return p + (q - p) * 6 * t;
    if (t < 0.5f) return q;
    if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
    return p;
}

Color Color::Lerp(Color from, Color to, float t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    return Unclamped(M::Lerp(from.r, to.r, t), M::Lerp(from.g, to.g, t), M::Lerp(from.b, to.b, t),
                     M::Lerp(from.a, to.a, t));
}

Color Color::ToLinear() const {
    return Raised(*this, GAMMA_CORRECTION);
}

Color Color::ApplyGammaCorrection() const {
    return Raised(*this, GAMMA_CORRECTION_INVERTED);
}

Color Color::ApplyGammaCorrectionFast() const {
    return {M::Sqrt(r), M::Sqrt(g), M::Sqrt(b), a};
}

Color Color::ToGrayscale() const {
    return r == g && g == b ? *this : Color(Luminance(r, g, b), a);
}

Float3 Color::ToHSL() const {
    const float max = M::Max(r, g, b), min = M::Min(r, g, b);
    const float lightness = (max + min) * 0.5f;
    // Grey has no hue, and leaving here keeps the divisions below from dividing by zero.
    if (max == min) return {0, 0, lightness};

    const float range = max - min;
    const float saturation = range / (lightness > 0.5f ? 2 - max - min : max + min);
    // Starts with the case of blue as the largest channel. Magenta ties red with blue and takes
    // the red branch: (0 - 1) / 1 + 6 = 5, a hue of 5/6.
    float sextant = (r - g) / range + 4;
    if (max == r) {
        sextant = (g - b) / range + (g < b ? 6.0f : 0.0f);
    } else if (max == g) {
        sextant = (b - r) / range + 2;
    }
    return {sextant / 6, saturation, lightness};
}

std::string Color::ToHex() const {
    // Clamps first, because the byte conversion does not limit its input.
    const Color256 bytes = Color(r, g, b, a);
    const std::string rgb = Color256(bytes.r, bytes.g, bytes.b).ToHex();
    return a >= 1 ? rgb : fmt::format("{}{:02X}", rgb, bytes.a);
}

std::string Color::ToString() const {
    return Format("Color({0}, {1}, {2}, {3})", r, g, b, a);
}

int32_t Color::GetHashCode() const {
    uint32_t hash = -490236692;
    for (const float component : {r, g, b, a}) hash = hash * static_cast<uint32_t>(-1521134295) + FloatHash(component);
    return static_cast<int32_t>(hash);
}

std::optional<float> Color::Get(VectorComponent component) const {
    return detail::GetComponent(component, r, g, b, a);
}

Color Color::Modify(VectorComponent component, float value) const {
    Color copy = *this;
    detail::SetComponent(component, Clamp(value), copy.r, copy.g, copy.b, copy.a);
    return copy;
}

Color256::Color256(std::string_view hex) {
    // The number is 0xRRGGBBAA but `FromInt` takes red from the lowest byte, so the channels come
    // out backwards and are swapped below. "FF8000" becomes 0xFF8000FF.
    const uint32_t packed = detail::ParseHexColor(detail::WithoutHashes(hex)).value_or(0xFFFFFFFF);
    const Color256 reversed = FromInt(static_cast<int32_t>(packed));
    *this = {reversed.a, reversed.b, reversed.g, reversed.r};
}

Color256 Color256::Lerp(Color256 to, float t) const {
    if (t <= 0) return *this;
    if (t >= 1) return to;
    const auto channel = [t](float from, float end) {
        // Adding a half makes the truncation round to nearest: from 10 to 20 at 0.25 is 2.5 + 0.5
        // + 10 = 13.
        return static_cast<uint8_t>(TruncateToInt((end - from) * t + 0.5f + from));
    };
    return {channel(r, to.r), channel(g, to.g), channel(b, to.b), channel(a, to.a)};
}

Color Color256::ToGrayscale() const {
    return Color256(static_cast<uint8_t>(M::RoundToInt(Luminance(r, g, b))), a);
}

std::string Color256::ToHex() const {
    const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", r, g, b);
    return a == 255 ? rgb : fmt::format("{}{:02X}", rgb, a);
}

std::string Color256::ToString() const {
    return fmt::format("Color256({}, {}, {}, {})", r, g, b, a);
}

}  // namespace Kandrel

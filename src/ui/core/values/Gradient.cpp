#include "ui/core/values/Gradient.h"

#include "foundation/text/Strings.h"
#include "ui/core/config/SerializeUtils.h"

namespace Pravix {

namespace {

std::optional<Axle> ParseAxle(std::string_view text) {
    const std::string name = ToUpper(Trim(text));
    if (name == "HORIZONTAL" || name == "0") return Axle::HORIZONTAL;
    if (name == "VERTICAL" || name == "1") return Axle::VERTICAL;
    return {};
}

std::optional<GradientColor> ParseStop(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, '@');
    if (pieces.size() < 2) return {};
    const auto color = SerializeUtils::TryDeserialize<Color>(pieces[0]);
    const auto position = SerializeUtils::TryDeserialize<float>(pieces[1]);
    if (!color || !position) return {};
    return GradientColor(*color, *position);
}

Color Blend(Color from, Color to, float t) {
    return t <= 0 ? from : t >= 1 ? to : Color::Lerp(from, to, t);
}

}  // namespace

bool GradientBase::Read(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '|');
    const auto axle = parts.empty() ? std::nullopt : ParseAxle(parts.front());
    if (!axle) return false;
    m_axle = *axle;
    for (const std::string& part : std::span(parts).subspan(1)) {
        const auto stop = ParseStop(part);
        if (!stop) return false;
        m_colors.push_back(*stop);
    }
    return true;
}

std::string GradientBase::ToString() const {
    std::string text = m_axle == Axle::HORIZONTAL ? "HORIZONTAL" : "VERTICAL";
    for (const GradientColor& stop : m_colors) {
        text += fmt::format("|{}@{}", SerializeUtils::Serialize(stop.color), SerializeUtils::Serialize(stop.position));
    }
    return text;
}

void Gradient::SetColor(Color color, float position) {
    const GradientColor stop(color, position);
    const auto place =
        std::ranges::find_if(m_colors, [&](const auto& other) { return other.position >= stop.position; });
    if (place != m_colors.end() && place->position == stop.position) {
        *place = stop;
    } else {
        m_colors.insert(place, stop);
    }
}

void Gradient::RemoveColor(float position) {
    const auto stop = std::ranges::find(m_colors, position, &GradientColor::position);
    if (stop != m_colors.end()) m_colors.erase(stop);
}

void Gradient::RemoveColor(int index) {
    if (index >= 1 && index < std::ssize(m_colors)) m_colors.erase(m_colors.begin() + index);
}

Color Gradient::GetColorAt(float position) const {
    if (m_colors.empty()) return Color::White;
    const float t = std::clamp(position, 0.0f, 1.0f);
    const auto next = std::ranges::find_if(m_colors, [&](const auto& stop) { return stop.position >= t; });
    if (next == m_colors.end()) return m_colors.back().color;
    if (next == m_colors.begin()) return next->color;
    const GradientColor& previous = next[-1];
    return Blend(previous.color, next->color, (t - previous.position) / (next->position - previous.position));
}

LinearGradient LinearGradient::VerticalBlackWhite() {
    return {Color::Black, Color::White, Axle::VERTICAL};
}

LinearGradient LinearGradient::HorizontalBlackWhite() {
    return {Color::Black, Color::White, Axle::HORIZONTAL};
}

void LinearGradient::SetColors(Color min, Color max) {
    while (m_colors.size() < 2) m_colors.emplace_back(min, 0);
    m_colors[0] = {min, 0};
    m_colors[1] = {max, 1};
}

void LinearGradient::SetMinColor(Color color) {
    SetColors(color, m_colors.empty() ? color : GetMaxColor());
}

void LinearGradient::SetMaxColor(Color color) {
    SetColors(m_colors.empty() ? color : GetMinColor(), color);
}

Color LinearGradient::GetMinColor() const {
    return m_colors.empty() ? Color::White : m_colors[0].color;
}

Color LinearGradient::GetMaxColor() const {
    return m_colors.size() < 2 ? GetMinColor() : m_colors[1].color;
}

Color LinearGradient::GetColorAt(float position) const {
    return Blend(GetMinColor(), GetMaxColor(), position);
}

}  // namespace Pravix

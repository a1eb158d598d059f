#pragma once

namespace Pravix {

enum class Axle { HORIZONTAL, VERTICAL };

inline constexpr std::array BOTH_AXLES{Axle::HORIZONTAL, Axle::VERTICAL};

constexpr Axle OtherAxle(Axle axle) {
    return axle == Axle::HORIZONTAL ? Axle::VERTICAL : Axle::HORIZONTAL;
}

/// The component of a two-dimensional vector that lies along an axle.
template <class Vector>
constexpr auto& Along(Axle axle, Vector& vector) {
    return axle == Axle::HORIZONTAL ? vector.x : vector.y;
}

/// Where a stack sits along its axle. The y axis points up, so a vertical `MIN` is the bottom.
enum class Alignment { MIN, CENTER, MAX };
enum class HorizontalAlignment { LEFT, CENTER, RIGHT };
enum class VerticalAlignment { TOP, MIDDLE, BOTTOM };

/// How much of the spare room lies to the left of, or below, a block with this alignment.
constexpr float LeadingShare(Alignment alignment) {
    return alignment == Alignment::MIN ? 0.0f : alignment == Alignment::CENTER ? 0.5f : 1.0f;
}
constexpr float LeadingShare(HorizontalAlignment alignment) {
    return alignment == HorizontalAlignment::LEFT ? 0.0f : alignment == HorizontalAlignment::CENTER ? 0.5f : 1.0f;
}
constexpr float LeadingShare(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::BOTTOM ? 0.0f : alignment == VerticalAlignment::MIDDLE ? 0.5f : 1.0f;
}

}  // namespace Pravix

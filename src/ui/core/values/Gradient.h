#pragma once

#include "foundation/math/Color.h"
#include "ui/elements/layout/Axle.h"

namespace Pravix {

/// One stop of a gradient.
struct GradientColor {
    GradientColor(Color color, float position) : color(color), position(std::clamp(position, 0.0f, 1.0f)) {}

    bool operator==(const GradientColor&) const = default;

    Color color;
    float position;
};

/// Colours along one axis of an element, from 0 to 1. Gradients are values: a copy is a clone.
class GradientBase {
public:
    /// Reads "VERTICAL|#000000@0|#ffffff@1": the axle, then any number of stops.
    template <class T>
    static std::optional<T> TryParse(std::string_view text) {
        T gradient;
        return gradient.Read(text) ? std::optional(std::move(gradient)) : std::nullopt;
    }
    /// The form that `TryParse` reads.
    std::string ToString() const;

    std::span<const GradientColor> Colors() const { return m_colors; }
    Pravix::Axle Axle() const { return m_axle; }
    void SetAxle(Pravix::Axle axle) { m_axle = axle; }

    /// White without stops.
    virtual Color GetColorAt(float position) const = 0;
    Color GetColorAt(float x, float y) const { return GetColorAt(m_axle == Pravix::Axle::HORIZONTAL ? x : y); }

    bool operator==(const GradientBase&) const = default;

protected:
    GradientBase() = default;
    GradientBase(Color min, Color max, Pravix::Axle axle) : m_colors{{min, 0}, {max, 1}}, m_axle(axle) {}
    ~GradientBase() = default;

    std::vector<GradientColor> m_colors;

private:
    bool Read(std::string_view text);

    Pravix::Axle m_axle = Pravix::Axle::HORIZONTAL;
};

/// A gradient of any number of stops.
class Gradient final : public GradientBase {
public:
    Gradient() = default;
    Gradient(Color min, Color max, Pravix::Axle axle) : GradientBase(min, max, axle) {}

    /// Adds a stop, or replaces the one at that position.
    void SetColor(Color color, float position);
    void RemoveColor(float position);
    /// The first stop cannot be removed by its index.
    void RemoveColor(int index);

    using GradientBase::GetColorAt;
    Color GetColorAt(float position) const override;
};

/// A blend of two colours.
class LinearGradient final : public GradientBase {
public:
    LinearGradient() = default;
    LinearGradient(Color min, Color max, Pravix::Axle axle) : GradientBase(min, max, axle) {}

    static LinearGradient VerticalBlackWhite();
    static LinearGradient HorizontalBlackWhite();

    void SetColors(Color min, Color max);
    void SetMinColor(Color color);
    void SetMaxColor(Color color);
    Color GetMinColor() const;
    Color GetMaxColor() const;

    using GradientBase::GetColorAt;
    Color GetColorAt(float position) const override;
};

}  // namespace Pravix

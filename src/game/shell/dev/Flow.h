/*
 * Arithmetic on a clamped fraction: sums and differences go back through the constructor, so 0.9 +
 * 0.3 gives 1 and 0.2 - 0.5 gives 0, while a product leaves the type as a plain float.
 */
#pragma once

namespace Scrimlands {

/// A float that stays within 0..1. Not-a-number becomes 1.
class Flow {
public:
    Flow() = default;
    explicit Flow(float value) { SetValue(value); }

    float Value() const { return m_value; }
    // std::clamp would hand a not-a-number back unchanged, since comparisons with it are false, so
    // that case is taken out first.
    void SetValue(float value) { m_value = std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f); }

    friend Flow operator+(Flow flow, float amount) { return Flow(flow.m_value + amount); }
    friend Flow operator-(Flow flow, float amount) { return Flow(flow.m_value - amount); }
    /// Not clamped.
    friend float operator*(Flow flow, float factor) { return flow.m_value * factor; }

private:
    float m_value = 0;
};

}  // namespace Scrimlands

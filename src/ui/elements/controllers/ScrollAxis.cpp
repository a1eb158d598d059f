/*
 * Moves a scroll position through drags, flicks and the return from an overscroll. Input gathers
 * in delta; MeasureForce must read it before ApplyDelta clears it. Coast then spends the force,
 * and ReturnToEdge works from the releasePosition that the other steps leave behind.
 */
#include "ui/elements/controllers/ScrollAxis.h"

namespace Pravix {

namespace {

// A pull past an end is applied in steps of this share of the elasticity.
constexpr float STRETCH_STEP = 0.05f;
// By then the content has long stopped following.
constexpr int MAX_STRETCH_STEPS = 4096;
constexpr float SLOWEST_FLICK = 0.02f;

// Gives 1 at t = 1, 0.5 at 0.9 and about 0.03 at 0.5, so resistance grows quickly.
float EaseInExponential(float t) {
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}

}  // namespace

void ScrollAxis::Fit(float contentStart, float contentSize, float viewStart, float viewSize, float alignment) {
    if (!enabled) return Clear();
    const float newRange = std::max(contentSize - viewSize, 0.0f);
    // If the range grows from 100 to 150 at position 40, alignment 0 keeps 40 and alignment 1
    // gives 90. The clamp also ends any overscroll.
    position = std::clamp(position + (newRange - range) * alignment, 0.0f, newRange);
    range = newRange;
    Normalize();
    zeroOffset = contentStart - viewStart - std::max(viewSize - contentSize, 0.0f) * alignment;
}

void ScrollAxis::Clear() {
    range = position = normalizedPosition = 0;
}

void ScrollAxis::JumpTo(float target) {
    position = releasePosition = target;
    Normalize();
}

void ScrollAxis::JumpToNormalized(float target) {
    position = releasePosition = range * target;
    // Stored as given, since Normalize would turn it into 0 when the range is 0.
    normalizedPosition = target;
}

void ScrollAxis::MeasureForce(float flickMultiplier) {
    // Averaging two deltas evens out a jerky last one: 10 after 6 gives 8 at a multiplier of 1.
    force = (delta + lastDelta) * 0.5f * flickMultiplier;
    lastDelta = delta;
}

void ScrollAxis::ApplyDelta(bool dragging) {
    const float step = std::exchange(delta, 0);
    // A finger held still before lifting must not cause a flick.
    if (step == 0 && dragging) force = lastDelta = 0;
    if (step != 0 && CanMove()) {
        const float target = position + step;
        if (step < 0 && target < 0 && elasticity > 0) {
            // Only the part past the end is resisted: from 10, a step of -30 stretches by 20.
            // Already outside, the whole step is.
            position = -Stretch(std::max(-position, 0.0f), position > 0 ? -target : -step);
        } else if (step > 0 && target > range && elasticity > 0) {
            position = range + Stretch(std::max(position - range, 0.0f), position < range ? target - range : step);
        } else {
            position = target;
        }
        position = ClampToReach(position);
    }
    if (dragging || step != 0) releasePosition = position;
}

float ScrollAxis::Stretch(float overscroll, float pull) const {
    for (int count = 0; pull > 0 && count < MAX_STRETCH_STEPS; ++count) {
        // Small steps let the resistance follow the overscroll. At elasticity 240 a step is 12,
        // which moves 12 at the end but only 6 when 24 beyond it.
        const float step = std::min(pull, STRETCH_STEP * elasticity);
        overscroll += step * EaseInExponential(1 - overscroll / elasticity);
        pull -= step;
    }
    return overscroll;
}

void ScrollAxis::Coast(float damping) {
    if (!CanMove()) force = 0;
    if (force == 0) return;
    const float overscroll = force < 0 ? -position : position - range;
    if (overscroll >= 0 && elasticity > 0) {
        const float slack = 1 - overscroll / elasticity;
        // Halfway through the elasticity, slack is 0.5, so at most a quarter of the force remains.
        force *= std::min(damping, slack * slack);
        position += force;
    } else {
        position += force;
        force *= damping;
    }
    position = releasePosition = ClampToReach(position);
    if (std::abs(force) < SLOWEST_FLICK) force = 0;
}

void ScrollAxis::ReturnToEdge(float share) {
    const float edge = std::clamp(position, 0.0f, range);
    const float overscroll = position - edge;
    if (overscroll == 0) return;
    // The release position lies at least as far out, unless the range has changed since.
    const float distance =
        overscroll < 0 ? std::min(releasePosition - edge, overscroll) : std::max(releasePosition - edge, overscroll);
    // The distance stays fixed during the return, so a share of 0.25 from 100 out gives 75, 50, 25
    // and then the end itself.
    if (std::abs(share * distance) < std::abs(overscroll)) {
        position -= share * distance;
    } else {
        position = edge;
        force = 0;
    }
}

void ScrollAxis::Normalize() {
    normalizedPosition = range == 0 ? 0 : position / range;
}

float ScrollAxis::ClampToReach(float value) const {
    const float reach = std::max(elasticity, 0.0f);
    return std::clamp(value, -reach, range + reach);
}

}  // namespace Pravix

#pragma once

namespace Pravix {

/// The motion of a scroller along one axis, in layout units. Position 0 shows the left or bottom end of the content.
struct ScrollAxis {
    bool enabled = false;
    /// How far the content can be pulled past an end; 0 makes the ends hard.
    float elasticity = 240;
    /// By how much the content is larger than the view.
    float range = 0;
    /// The viewport offset that shows position 0.
    float zeroOffset = 0;
    float position = 0;
    float normalizedPosition = 0;
    /// The velocity of a flick, per frame.
    float force = 0;
    /// What waits to be applied, and what was applied before it.
    float delta = 0;
    float lastDelta = 0;
    /// Where the return to an end starts from.
    float releasePosition = 0;

    /// Takes in new sizes. `alignment` (0 to 1) is the end that stays in view, and where short content sits.
    void Fit(float contentStart, float contentSize, float viewStart, float viewSize, float alignment);
    void Clear();
    void JumpTo(float target);
    void JumpToNormalized(float target);
    /// Sets the velocity that a release at this moment would have.
    void MeasureForce(float flickMultiplier);
    void ApplyDelta(bool dragging);
    /// One frame of a flick, whose velocity is multiplied by `damping`.
    void Coast(float damping);
    /// Undoes a share of the overscroll that the return began with.
    void ReturnToEdge(float share);
    void Normalize();

private:
    bool CanMove() const { return range > 0 || elasticity > 0; }
    float ClampToReach(float value) const;
    float Stretch(float overscroll, float pull) const;
};

}  // namespace Pravix

#pragma once

#include "ui/core/animation/Ease.h"
#include "ui/elements/controllers/Controller.h"
#include "ui/elements/controllers/ScrollAxis.h"
#include "ui/elements/layout/Axle.h"

namespace Pravix {

class ScrollListener;
class UpdateLoop;

/// Makes a scroll view of an element whose viewport is on. The content is the element's first child.
///
/// Positions run from 0, which shows the left or the bottom end, to `Movement`; normalized ones from 0 to 1. An
/// `alignment` says where in the view an element is to be: 0 left or bottom, 1 right or top.
class Scroller : public Controller {
public:
    /// Raised at the end of every update with the movement and the position.
    Event<Float2, Float2> OnScrollEvent;

    /// Ends the drag that is in progress.
    static void CancelAll();
    /// No scroller takes input until the holder releases the lock, or is gone.
    static void Lock(Object* holder);
    static void Release(const Object* holder);
    static bool IsLocked();
    /// True while another scroller is being scrolled, or the lock is held.
    bool IsReservedOrLocked() const;

    UIElement Content() const;
    /// The range that can be scrolled.
    Float2 Movement();
    Pravix::ScrollListener& ScrollListener() const { return *m_scrollListener; }

    // Settings

    /// Whether scrolling this one keeps the others still.
    bool ReserveScroll() const { return m_reserveScroll; }
    void SetReserveScroll(bool flag) { m_reserveScroll = flag; }
    bool HorizontalEnabled() const { return m_axes.x.enabled; }
    void SetHorizontalEnabled(bool flag) { SetAxle(flag, VerticalEnabled()); }
    bool VerticalEnabled() const { return m_axes.y.enabled; }
    void SetVerticalEnabled(bool flag) { SetAxle(HorizontalEnabled(), flag); }
    void SetAxle(bool horizontal, bool vertical);
    void SetAxle(Axle only) { SetAxle(only == Axle::HORIZONTAL, only == Axle::VERTICAL); }
    Float2 WheelSpeed() const { return m_wheelSpeed; }
    void SetWheelSpeed(Float2 speed) { m_wheelSpeed = speed; }
    void SetWheelSpeed(float both) { m_wheelSpeed = {both, both}; }
    /// With both axes enabled, whether each step moves along its dominant axis only.
    bool LockOtherAxle() const { return m_lockOtherAxle; }
    void SetLockOtherAxle(bool flag) { m_lockOtherAxle = flag; }
    float DragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float distance) { m_dragThreshold = distance; }
    /// How far the content can be pulled past an end.
    Float2 Elasticity() const { return Both(&ScrollAxis::elasticity); }
    void SetElasticity(Float2 elasticity) { SetBoth(&ScrollAxis::elasticity, elasticity); }
    void SetElasticity(float x, float y) { SetElasticity({x, y}); }
    void SetElasticity(float both) { SetElasticity({both, both}); }
    float FlickMultiplier() const { return m_flickMultiplier; }
    void SetFlickMultiplier(float multiplier) { m_flickMultiplier = multiplier; }
    /// The end that stays in view when the content's size changes, and where short content sits.
    Pravix::HorizontalAlignment HorizontalAlignment() const { return m_horizontalAlignment; }
    void SetHorizontalAlignment(Pravix::HorizontalAlignment alignment) { m_horizontalAlignment = alignment; }
    Pravix::VerticalAlignment VerticalAlignment() const { return m_verticalAlignment; }
    void SetVerticalAlignment(Pravix::VerticalAlignment alignment) { m_verticalAlignment = alignment; }
    float ReturnTime() const { return m_returnTime; }
    void SetReturnTime(float seconds) { m_returnTime = std::max(seconds, 0.0f); }
    /// What a flick keeps of its velocity in a sixtieth of a second.
    float DampMultiplier() const { return m_dampMultiplier; }
    void SetDampMultiplier(float multiplier) { m_dampMultiplier = std::clamp(multiplier, 0.0f, 1.0f); }

    // Positions. A new one takes effect at the next update, and is what the getters answer until then.

    /// In layout units per frame.
    Float2 Velocity() const { return Both(&ScrollAxis::force); }
    void SetVelocity(Float2 velocity) { SetBoth(&ScrollAxis::force, velocity); }
    void SetVelocity(float x, float y) { SetVelocity({x, y}); }
    Float2 Position() const { return m_pendingPosition.value_or(Both(&ScrollAxis::position)); }
    void SetPosition(Float2 position);
    void SetPosition(float x, float y) { SetPosition({x, y}); }
    void SetPosition(float position, Axle axle);
    Float2 NormalizedPosition() const { return m_pendingNormalized.value_or(Both(&ScrollAxis::normalizedPosition)); }
    void SetNormalizedPosition(Float2 position);
    void SetNormalizedPosition(float x, float y) { SetNormalizedPosition({x, y}); }
    void SetNormalizedPosition(float position, Axle axle);
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(position, Axle::HORIZONTAL); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(position, Axle::VERTICAL); }
    void SetPosition(UIElement element, float alignment);
    void SetVerticalPosition(UIElement element, float alignment);
    /// Scrolls vertically just far enough to show all of an element.
    void AlignInside(UIElement element);

    // Animated positions. A touch stops the motion.

    void GoToPosition(Float2 position, float time, Ease ease = Ease::LINEAR);
    void GoToPosition(float x, float y, float time) { GoToPosition({x, y}, time); }
    void GoToNormalizedPosition(Float2 position, float time, Ease ease = Ease::LINEAR);
    void GoToNormalizedPosition(float x, float y, float time) { GoToNormalizedPosition({x, y}, time); }
    void GoToElement(UIElement element, float alignment = 0.5f);
    void CancelGoTo();

    // What the pointer listeners report.
    void WheelScroll(Float2 wheel);
    void InitDrag();
    void Drag(Float2 screenDelta);
    void EndDrag();

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    struct Axes {
        ScrollAxis x{.enabled = false};
        ScrollAxis y{.enabled = true};
    };

    Float2 Both(float ScrollAxis::*field) const { return {m_axes.x.*field, m_axes.y.*field}; }
    void SetBoth(float ScrollAxis::*field, Float2 value);

    void Update();
    void UpdateMotion();
    void UpdateViewport();
    bool UpdateMovement();
    void ApplyPendingPosition();
    void CalculateForce();
    bool CheckIfCanceled();
    Float2 AlongEnabledAxes(Float2 step) const;
    void Scroll(Float2 step);
    void GiveUpReservation();
    Float2 NormalizedPositionOf(UIElement element, float alignment);
    void GoTo(void (Scroller::*setter)(Float2), Float2 (Scroller::*getter)() const, Float2 target, float time,
              Ease ease);

    bool m_reserveScroll = true;
    Float2 m_wheelSpeed{40, 40};
    bool m_lockOtherAxle = false;
    float m_dragThreshold = 30;
    float m_flickMultiplier = 1;
    Pravix::HorizontalAlignment m_horizontalAlignment = Pravix::HorizontalAlignment::CENTER;
    Pravix::VerticalAlignment m_verticalAlignment = Pravix::VerticalAlignment::MIDDLE;
    float m_returnTime = 0.12f;
    float m_dampMultiplier = 0.95f;

    Axes m_axes;
    std::optional<std::pair<Bounds, Bounds>> m_fittedBounds;  // The content's and the view's, as last taken in.
    std::optional<Float2> m_pendingPosition;
    std::optional<Float2> m_pendingNormalized;
    Float2 m_totalDrag;
    bool m_thresholdPassed = false;
    bool m_released = true;
    // Each scroller keeps its own snapshot: one shared by all would let the first to look take every cancel.
    uint32_t m_cancelNumber = 0;

    Ptr<UpdateLoop> m_updateLoop;
    Ptr<Pravix::ScrollListener> m_scrollListener;
    Ptr<PointerListener> m_dragListener;
    Weak<ElementAnimation> m_goToElementAnimation;
};

}  // namespace Pravix

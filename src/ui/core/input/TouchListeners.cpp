/*
 * Turns the touches of a frame into taps, drags, hovers and two-finger gestures. Between frames a
 * listener remembers its gesture as a touch id, a flag per finger or a pair of touches, and looks
 * the fingers up again in the next OnHandle. Whether a finger counts as on the element depends on
 * the receiver's phases and the claims on the touch, so both must be up to date by then. Callbacks
 * run in the middle of handling and may destroy the element, which is why the receiver is asked
 * about it between steps.
 */
#include "ui/core/input/TouchListeners.h"

#include "ui/core/input/InputSystem.h"
#include "ui/core/input/PointerReceiver.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/core/values/Extensions.h"

namespace Pravix {

using Extensions::TryToInvoke;

namespace {

// Angles are kept in radians and converted only when handed out.
constexpr float DEGREES_PER_RADIAN = 57.29578f;

// EXIT (33) has the OUT bit as OUTSIDE (5) does, so a finger counts as outside from the very frame
// in which it leaves.
bool IsOutside(const Touch& touch, const PointerReceiver& receiver) {
    return HasFlag(receiver.TouchPhase(touch.id), PointerPhase::OUT);
}

bool IsPressed(const Touch& touch) {
    return touch.phase == Touch::Phase::PRESSED;
}

}  // namespace

TouchClickListener::TouchClickListener(Action press, Action release, Action cancel)
    : m_press(std::move(press)), m_release(std::move(release)), m_cancel(std::move(cancel)) {}

void TouchClickListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    if (m_clickCancelCount != s_clickCancelCounter) return Cancel();
    // A lift noted in cycle 41 clicks in cycle 42, provided the check above has not cancelled it
    // first; in cycle 43 it would cancel.
    if (m_liftCycle) {
        // Only in the frame straight after the lift: one that comes later would click what may have changed.
        if (std::exchange(m_liftCycle, std::nullopt) != input.Core().Cycle() - 1) return Cancel();
        // This also frees the touch id, so the same frame can go on to find a new press.
        Click();
        if (receiver.IsDestroyed()) return;
    }
    if (m_touchId == NO_TOUCH) FindPress(input.Touches(), receiver);
    if (m_touchId == NO_TOUCH) return;

    const auto pressedElsewhere = [&](const Touch& other) { return IsPressed(other) && IsOutside(other, receiver); };
    if (input.TouchCount() > 1 && std::ranges::any_of(input.Touches(), pressedElsewhere)) return Cancel();
    const Touch* touch = input.GetTouch(m_touchId);
    if (!touch || touch->phase == Touch::Phase::CANCELED) return Cancel();

    const bool away = IsOutside(*touch, receiver) || IsConsumed(touch->consumedBy, receiver.Index());
    away ? HandleOutside(*touch) : HandleInside(input, *touch, receiver);
}

void TouchClickListener::FindPress(std::span<const Touch> touches, const PointerReceiver& receiver) {
    const auto press = std::ranges::find_if(touches, [&](const Touch& touch) {
        return IsPressed(touch) && !IsConsumed(touch.consumedBy, receiver.Index());
    });
    // Only the first press not hidden by an element in front is considered. If it lies outside, a
    // second one inside starts no tap in this frame.
    if (press != touches.end() && !IsOutside(*press, receiver)) m_touchId = press->id;
}

void TouchClickListener::HandleInside(const InputSystem& input, const Touch& touch, const PointerReceiver& receiver) {
    // The flag makes the callback run once per stay on the element; HandleOutside clears it, so
    // sliding back presses again.
    if (!std::exchange(m_pressed, true)) TryToInvoke(m_press);
    if (touch.phase != Touch::Phase::RELEASED || receiver.IsDestroyed()) return;
    // A finger that moved as it lifted may have dragged a list behind this element past its threshold. That list hears
    // of the move only after this, so the click waits a frame for the list to cancel it.
    if (!touch.deltaPosition.IsZero()) {
        // The touch id and the pressed flag stay set while the click waits, so a cancel in between
        // still reaches the cancel callback.
        m_liftCycle = input.Core().Cycle();
        return;
    }
    Click();
}

// The state is cleared before the callback, so cancelling this listener from within it does not
// also report a cancel.
void TouchClickListener::Click() {
    m_pressed = false;
    m_touchId = NO_TOUCH;
    TryToInvoke(m_release);
}

void TouchClickListener::HandleOutside(const Touch& touch) {
    if (std::exchange(m_pressed, false)) TryToInvoke(m_cancel);
    // A MOVED finger (34) has the DOWN bit and stays followed; a RELEASED one (17) does not and is
    // dropped. The press that began the tap was inside, so a PRESSED touch out here is a new one
    // under the same id.
    const bool mayComeBack = touch.IsDown() && !IsPressed(touch);
    if (!mayComeBack) m_touchId = NO_TOUCH;
}

void TouchClickListener::OnCancel() {
    // Catching up with the counter makes one CancelAllClicks cancel this listener once, not in
    // every later frame.
    m_clickCancelCount = s_clickCancelCounter;
    m_touchId = NO_TOUCH;
    m_liftCycle.reset();
    if (std::exchange(m_pressed, false)) TryToInvoke(m_cancel);
}

TouchDragListener::TouchDragListener(Action press, std::function<void(Float2)> move, Action release,
                                     bool listenStationary)
    : m_press(std::move(press)),
      m_release(std::move(release)),
      m_move(std::move(move)),
      m_listenStationary(listenStationary) {}

void TouchDragListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    if (m_touchId == NO_TOUCH) FindPress(input.Touches(), receiver);
    if (m_touchId == NO_TOUCH || receiver.IsDestroyed()) return;
    const Touch* touch = input.GetTouch(m_touchId);
    // Runs before the lift is looked at, so the movement of the last frame is reported ahead of
    // the release.
    if (touch && (m_listenStationary || !touch->deltaPosition.IsZero())) TryToInvoke(m_move, touch->deltaPosition);
    // A cancelled finger ends the drag as a lifted one does: its slot may carry another finger in the next frame.
    if (!touch || touch->IsUp()) OnCancel();
}

void TouchDragListener::FindPress(std::span<const Touch> touches, const PointerReceiver& receiver) {
    const auto press = std::ranges::find_if(touches, [&](const Touch& touch) {
        return IsPressed(touch) && !IsOutside(touch, receiver) && !IsConsumed(touch.consumedBy, receiver.Index());
    });
    if (press == touches.end()) return;
    m_touchId = press->id;
    TryToInvoke(m_press);
}

// Serves as the normal end of a drag as well as its cancellation. Without a finger it does
// nothing, so a release is reported only after a press was found.
void TouchDragListener::OnCancel() {
    if (m_touchId == NO_TOUCH) return;
    // The id is cleared afterwards, so TouchId() still names the finger during the callback.
    TryToInvoke(m_release);
    m_touchId = NO_TOUCH;
}

TouchHoverListener::TouchHoverListener(TouchCallback enter, TouchCallback release, TouchCallback exit)
    : m_enter(std::move(enter)), m_release(std::move(release)), m_exit(std::move(exit)) {}

void TouchHoverListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    for (const Touch& touch : input.Touches()) {
        if (receiver.IsDestroyed()) return;
        if (IsOutside(touch, receiver) || IsConsumed(touch.consumedBy, receiver.Index())) {
            EndHover(touch.id, m_exit);
            continue;
        }
        // No press is needed: a finger that slides onto the element enters too. One that enters
        // and lifts in the same frame gets both callbacks, in that order.
        if (!std::exchange(m_touchesHovering[static_cast<size_t>(touch.id.code)], true)) TryToInvoke(m_enter, touch.id);
        if (touch.IsUp()) EndHover(touch.id, m_release);
    }
}

void TouchHoverListener::OnCancel() {
    for (int id = 0; id < MAX_TOUCH_COUNT; ++id) EndHover(id, m_exit);
}

// Reports only a finger that has entered, and clears its flag first, so one enter is followed by
// at most one release or exit.
void TouchHoverListener::EndHover(ID<Touch> id, const TouchCallback& callback) {
    if (std::exchange(m_touchesHovering[static_cast<size_t>(id.code)], false)) TryToInvoke(callback, id);
}

// For touches at (0, 0) and (6, 8) the distance is 10 and the position (3, 4). The distance is
// declared first, so it is ready when the rotation tests it; two touches on the same point have no
// direction and get 0.
DoubleTouchListener::Span::Span(const Touch& a, const Touch& b)
    : distance(Float2::Distance(a.position, b.position)),
      position(Float2::Lerp(a.position, b.position, 0.5f)),
      rotation(distance > 0 ? Float2::Angle360(b.position - a.position) : 0) {}

DoubleTouchListener::DoubleTouchListener(Action onBegin, Action onEnd, Listener onChange) {
    if (onBegin) OnBegin.Add(this, std::move(onBegin));
    if (onEnd) OnEnd.Add(this, std::move(onEnd));
    if (onChange) OnChange.Add(this, std::move(onChange));
}

float DoubleTouchListener::InitialDistance() const {
    return Span(m_initTouchA, m_initTouchB).distance;
}

Float2 DoubleTouchListener::InitialPosition() const {
    return Span(m_initTouchA, m_initTouchB).position;
}

float DoubleTouchListener::InitialRotation() const {
    return Span(m_initTouchA, m_initTouchB).rotation * DEGREES_PER_RADIAN;
}

void DoubleTouchListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    if (m_hasBegun) {
        const Touch* a = input.GetTouch(TouchIdA());
        const Touch* b = input.GetTouch(TouchIdB());
        if (a && b) return Follow(*a, *b);
        // One of the two fingers is gone. The gesture ends, and another pair may begin one in this
        // same frame.
        End();
    }
    const std::span<const Touch> touches = input.Touches();
    const auto isFree = [&](const Touch& touch) { return !IsConsumed(touch.consumedBy, receiver.Index()); };
    // The fingers need not be on the element or newly pressed; it is enough that no element in
    // front has taken either.
    if (touches.size() >= 2 && isFree(touches[0]) && isFree(touches[1])) Begin(touches[0], touches[1]);
}

void DoubleTouchListener::Begin(const Touch& a, const Touch& b) {
    m_hasBegun = true;
    m_initTouchA = a;
    m_initTouchB = b;
    // Later changes are measured from here, so the first OnChange reports only movement since the
    // beginning.
    m_span = Span(a, b);
    OnBegin.Raise();
}

void DoubleTouchListener::Follow(const Touch& a, const Touch& b) {
    const Span old = std::exchange(m_span, Span(a, b));
    if (m_span != old) {
        // Rotation is stored counter-clockwise, so old minus new gives clockwise: going from 90 to
        // 80 degrees reports 10.
        OnChange.Raise(m_span.distance - old.distance, m_span.position - old.position,
                       (old.rotation - m_span.rotation) * DEGREES_PER_RADIAN);
    }
    // The change is raised first, so the movement of the lifting frame still counts.
    if (a.IsUp() || b.IsUp()) End();
}

void DoubleTouchListener::End() {
    // Cleared before the event, so its handlers see HasBegun() as false.
    m_hasBegun = false;
    OnEnd.Raise();
}

}  // namespace Pravix

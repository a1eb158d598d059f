/*
 * Turns the mouse state of a frame into callbacks for presses, clicks, drags, hovering, movement
 * and scrolling. Each `OnHandle` combines the receiver's phase with the buttons and deltas held by
 * `InputSystem`, and many also require that the mouse is not consumed for that receiver. Click,
 * double click, drag and hover keep state between frames, while the others judge each frame alone.
 * A callback may destroy the receiver, so handlers that can call back twice in a frame check for
 * that in between.
 */
#include "ui/core/input/MouseListeners.h"

#include "ui/core/input/InputSystem.h"
#include "ui/core/input/PointerReceiver.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/core/values/Extensions.h"

namespace Pravix {

using Extensions::TryToInvoke;

namespace {

bool IsInside(const PointerReceiver& receiver) {
    return HasFlag(receiver.MousePhase(), PointerPhase::IN);
}

}  // namespace

bool MouseListener::IsMouseConsumed(const InputSystem& input, const PointerReceiver& receiver) const {
    return IsConsumed(input.MouseData().consumedBy, receiver.Index());
}

// The usual condition for hearing the mouse. Listeners for outside events, and scroll listeners
// that accept consumed input, test only the position.
bool MouseListener::HasMouse(const InputSystem& input, const PointerReceiver& receiver) const {
    return IsInside(receiver) && !IsMouseConsumed(input, receiver);
}

ClickListener::ClickListener(uint8_t button, Action press, Action release, Action cancel)
    : MouseButtonListener(button),
      m_press(std::move(press)),
      m_release(std::move(release)),
      m_cancel(std::move(cancel)) {}

// `m_waitingRelease` means that a press here still awaits its end, and `m_pressed` that the
// pointer has stayed since the last press callback. Both are needed to tell a pointer that returns
// from one that never left.
void ClickListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    const bool held = input.GetMouseButtonRetain(m_button);
    if (!HasMouse(input, receiver)) {
        m_pressed = false;
        if (std::exchange(m_waitingRelease, m_waitingRelease && held)) TryToInvoke(m_cancel);
        return;
    }
    // A pointer that left with the button held and returns is pressed again, and can then complete
    // the click. One that was pressed elsewhere and moves in has no `m_waitingRelease`, so it is
    // ignored.
    const bool cameBack = m_waitingRelease && !m_pressed && held;
    if (input.GetMouseButtonPressed(m_button) || cameBack) {
        m_waitingRelease = m_pressed = true;
        TryToInvoke(m_press);
    }
    // Not an `else`: a click that goes down and up within one frame is pressed and released in it.
    if (m_waitingRelease && !held && input.GetMouseButtonReleased(m_button) && !receiver.IsDestroyed()) {
        // The state is cleared before the callback, so a cancel caused by it finds no click left
        // to cancel.
        m_waitingRelease = m_pressed = false;
        TryToInvoke(m_release);
    }
}

void ClickListener::OnCancel() {
    m_pressed = false;
    if (std::exchange(m_waitingRelease, false)) TryToInvoke(m_cancel);
}

void DoubleClickListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    if (!HasMouse(input, receiver)) return;
    // Presses and releases are timed separately. With a threshold of 0.3, presses at 1.0 and 1.2
    // invoke the action, while presses at 1.0 and 1.5 do not, and 1.5 becomes the new first time.
    const auto count = [&, now = input.Core().CurrentTime()](std::optional<double>& first, const Action& action) {
        if (first && now - *first <= m_threshold) {
            TryToInvoke(action);
        } else {
            first = now;
        }
    };
    // Not an `else`: a click that goes down and up within one frame counts its release too.
    if (input.GetMouseButtonPressed(m_button)) count(m_pressedTime, m_press);
    if (input.GetMouseButtonReleased(m_button)) count(m_releasedTime, m_release);
}

DragListener::DragListener(Action press, DeltaCallback move, Action release, Action cancel, uint8_t button)
    : MouseButtonListener(button),
      m_press(std::move(press)),
      m_release(std::move(release)),
      m_cancel(std::move(cancel)),
      m_move(std::move(move)) {}

void DragListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    // Only the start of a drag needs the mouse here. Once dragging, the listener goes on outside
    // the element and when the mouse is consumed, so it cannot miss the release.
    if (!m_dragging && !HasMouse(input, receiver)) return;
    if (input.GetMouseButtonPressed(m_button)) {
        m_dragging = true;
        // A click that goes down and up within one frame takes this branch, and its release is
        // reported in the next frame, when the button is no longer held.
        TryToInvoke(m_press);
    } else if (m_dragging && !input.GetMouseButtonRetain(m_button)) {
        m_dragging = false;
        TryToInvoke(m_release);
    }
    const Float2 delta = input.MouseData().deltaPosition;
    // Movement in the frame of the press is reported after the press. Movement in the frame of the
    // release is not, because `m_dragging` is already false.
    if (m_dragging && !delta.IsZero() && !receiver.IsDestroyed()) TryToInvoke(m_move, delta);
}

void DragListener::OnCancel() {
    if (std::exchange(m_dragging, false)) TryToInvoke(m_cancel);
}

void HoverListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    // A consumed mouse counts as not hovering, even while the pointer is inside.
    SetHovering(HasMouse(input, receiver));
}

void HoverListener::SetHovering(bool hovering) {
    // Only changes are reported: starting from not hovering, the values true, true, false make two
    // calls.
    if (std::exchange(m_hovering, hovering) != hovering) TryToInvoke(m_callback, hovering);
}

void MoveListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    const Float2 delta = input.MouseData().deltaPosition;
    // Compares the whole phase with OUTSIDE rather than testing for IN, so every other phase hears
    // the movement.
    if (delta.IsZero() || receiver.MousePhase() == PointerPhase::OUTSIDE || IsMouseConsumed(input, receiver)) return;
    TryToInvoke(m_callback, delta);
}

void PressListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    if (HasMouse(input, receiver) && input.GetMouseButtonPressed(m_button)) TryToInvoke(m_callback);
}

// No press is remembered, so a button pressed elsewhere and released here counts, unlike in
// `ClickListener`.
void ReleaseListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    if (HasMouse(input, receiver) && input.GetMouseButtonReleased(m_button)) TryToInvoke(m_callback);
}

// Consumption is not considered, so a press taken by another element still counts as outside. At
// most one button is reported per frame, the lowest: left and right together give only 0.
void PressOutsideListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    if (IsInside(receiver)) return;
    // Only the buttons that a mouse device answers for; asking it of any other is logged as an error.
    for (uint8_t button = 0; button < InputSystem::MOUSE_BUTTON_COUNT; ++button) {
        if (!input.GetMouseButtonPressed(button)) continue;
        TryToInvoke(m_callback, button);
        return;
    }
}

void ScrollListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    const Float2 delta = input.MouseData().deltaScroll;
    // With `m_handleConsumed`, being inside is enough, so the listener also hears scrolling that
    // was consumed.
    const bool hears = m_handleConsumed ? IsInside(receiver) : HasMouse(input, receiver);
    if (hears && !delta.IsZero()) TryToInvoke(m_callback, delta);
}

// Hears consumed scrolling too, since only the pointer's position matters here.
void ScrollOutsideListener::OnHandle(InputSystem& input, const PointerReceiver& receiver) {
    const Float2 delta = input.MouseData().deltaScroll;
    if (!IsInside(receiver) && !delta.IsZero()) TryToInvoke(m_callback, delta);
}

}  // namespace Pravix

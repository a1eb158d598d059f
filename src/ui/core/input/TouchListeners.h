#pragma once

// Gestures of fingers, and of the mouse where it acts as one.

#include "ui/core/input/PointerListener.h"

namespace Pravix {

using TouchCallback = std::function<void(ID<Touch>)>;

class TouchListener : public PointerListener {
public:
    static constexpr ID<Touch> NO_TOUCH = -1;

    bool ListeningMouse() const final { return false; }
    bool ListeningTouch() const final { return true; }
};

/// A tap. Sliding off the element cancels and sliding back presses again; a second finger elsewhere ends it. A finger
/// that moves as it lifts clicks in the next frame, so that a list behind may still take the move for a scroll.
class TouchClickListener final : public TouchListener {
public:
    TouchClickListener(Action press, Action release, Action cancel);

    /// Cancels every tap in progress, as when a drag turns out to be a scroll.
    static void CancelAllClicks() { ++s_clickCancelCounter; }

    /// The finger being followed, or `NO_TOUCH`.
    ID<Touch> TouchId() const { return m_touchId; }

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;
    void OnCancel() override;
    void FindPress(std::span<const Touch> touches, const PointerReceiver& receiver);
    void HandleInside(const InputSystem& input, const Touch& touch, const PointerReceiver& receiver);
    void HandleOutside(const Touch& touch);
    void Click();

    static inline uint32_t s_clickCancelCounter = 0;

    Action m_press, m_release, m_cancel;
    uint32_t m_clickCancelCount = s_clickCancelCounter;
    ID<Touch> m_touchId = NO_TOUCH;
    bool m_pressed = false;
    // The frame of a lift that carried the finger further, whose click waits for the next frame.
    std::optional<int64_t> m_liftCycle;
};

/// Follows a finger, wherever it goes, from a press on the element until it lifts.
class TouchDragListener final : public TouchListener {
public:
    TouchDragListener(Action press, std::function<void(Float2)> move, Action release, bool listenStationary = false);

    /// The finger being followed, or `NO_TOUCH`.
    ID<Touch> TouchId() const { return m_touchId; }
    /// Whether `move` is called, with (0, 0), while the finger rests.
    bool ListenStationary() const { return m_listenStationary; }
    void SetListenStationary(bool listen) { m_listenStationary = listen; }

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;
    void OnCancel() override;
    void FindPress(std::span<const Touch> touches, const PointerReceiver& receiver);

    Action m_press, m_release;
    std::function<void(Float2)> m_move;
    ID<Touch> m_touchId = NO_TOUCH;
    bool m_listenStationary;
};

/// Tells of each finger that comes onto the element, and whether it then lifts there or leaves.
class TouchHoverListener final : public TouchListener {
public:
    TouchHoverListener(TouchCallback enter, TouchCallback release, TouchCallback exit);

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;
    void OnCancel() override;
    void EndHover(ID<Touch> id, const TouchCallback& callback);

    TouchCallback m_enter, m_release, m_exit;
    std::array<bool, MAX_TOUCH_COUNT> m_touchesHovering{};
};

/// Two fingers that pinch, pan and turn.
class DoubleTouchListener final : public TouchListener {
public:
    /// The rotation is in degrees, clockwise.
    using Listener = std::function<void(float deltaDistance, Float2 deltaPosition, float deltaRotation)>;

    DoubleTouchListener() = default;
    DoubleTouchListener(Action onBegin, Action onEnd, Listener onChange);

    bool HasBegun() const { return m_hasBegun; }
    const Touch& InitialTouchA() const { return m_initTouchA; }
    const Touch& InitialTouchB() const { return m_initTouchB; }
    ID<Touch> TouchIdA() const { return m_initTouchA.id; }
    ID<Touch> TouchIdB() const { return m_initTouchB.id; }
    float InitialDistance() const;
    Float2 InitialPosition() const;
    /// The direction from A to B, in degrees counter-clockwise from up.
    float InitialRotation() const;

    void End();

    Event<> OnBegin;
    Event<> OnEnd;
    Event<float, Float2, float> OnChange;

private:
    struct Span {
        Span() = default;
        Span(const Touch& a, const Touch& b);
        bool operator==(const Span&) const = default;

        float distance = 0;
        Float2 position;
        float rotation = 0;
    };

    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;
    void OnCancel() override { End(); }
    void Begin(const Touch& a, const Touch& b);
    void Follow(const Touch& a, const Touch& b);

    bool m_hasBegun = false;
    Touch m_initTouchA, m_initTouchB;
    Span m_span;
};

}  // namespace Pravix

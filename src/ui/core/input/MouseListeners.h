#pragma once

// Gestures of the mouse. While the mouse acts as a finger, these hear nothing.

#include "ui/core/input/PointerListener.h"

namespace Pravix {

/// Receives a movement in screen pixels, or a turn of the wheel.
using DeltaCallback = std::function<void(Float2)>;

class MouseListener : public PointerListener {
public:
    bool ListeningMouse() const final { return true; }
    bool ListeningTouch() const final { return false; }

protected:
    void OnCancel() override {}

    bool IsMouseConsumed(const InputSystem& input, const PointerReceiver& receiver) const;
    /// Inside the element, with nothing in front that consumes it.
    bool HasMouse(const InputSystem& input, const PointerReceiver& receiver) const;
};

/// A listener of one button, the left unless set.
class MouseButtonListener : public MouseListener {
public:
    uint8_t GetButton() const { return m_button; }
    void SetButton(uint8_t button) { m_button = button; }

protected:
    explicit MouseButtonListener(uint8_t button = 0) : m_button(button) {}

    uint8_t m_button;
};

/// A press and a release on the element. Leaving it while the button is held cancels; coming back presses again.
class ClickListener final : public MouseButtonListener {
public:
    explicit ClickListener(Action release) : ClickListener(0, {}, std::move(release), {}) {}
    ClickListener(Action press, Action release, Action cancel)
        : ClickListener(0, std::move(press), std::move(release), std::move(cancel)) {}
    ClickListener(uint8_t button, Action press, Action release, Action cancel);

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;
    void OnCancel() override;

    Action m_press, m_release, m_cancel;
    bool m_waitingRelease = false;
    bool m_pressed = false;
};

/// A second press, or a second release, soon after the first.
class DoubleClickListener final : public MouseButtonListener {
public:
    static constexpr float DEFAULT_THRESHOLD = 0.4f;

    explicit DoubleClickListener(Action release) : m_release(std::move(release)) {}
    DoubleClickListener(Action press, Action release) : m_press(std::move(press)), m_release(std::move(release)) {}

    float GetThreshold() const { return m_threshold; }
    void SetThreshold(float seconds) { m_threshold = seconds; }

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;
    void OnCancel() override { m_pressedTime = m_releasedTime = std::nullopt; }

    Action m_press, m_release;
    // Empty until the first, so that a click in the game's first moments is not taken for a second one.
    std::optional<double> m_pressedTime, m_releasedTime;
    float m_threshold = DEFAULT_THRESHOLD;
};

/// Follows the mouse, wherever it goes, from a press on the element to the release.
class DragListener final : public MouseButtonListener {
public:
    explicit DragListener(DeltaCallback move) : m_move(std::move(move)) {}
    DragListener(Action press, DeltaCallback move, Action release, uint8_t button = 0)
        : DragListener(std::move(press), std::move(move), std::move(release), {}, button) {}
    DragListener(Action press, DeltaCallback move, Action release, Action cancel, uint8_t button);

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;
    void OnCancel() override;

    Action m_press, m_release, m_cancel;
    DeltaCallback m_move;
    bool m_dragging = false;
};

class HoverListener final : public MouseListener {
public:
    explicit HoverListener(std::function<void(bool)> callback) : m_callback(std::move(callback)) {}

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;
    void OnDisable() override { SetHovering(false); }
    void SetHovering(bool hovering);

    std::function<void(bool)> m_callback;
    bool m_hovering = false;
};

class MoveListener final : public MouseListener {
public:
    explicit MoveListener(DeltaCallback callback) : m_callback(std::move(callback)) {}

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;

    DeltaCallback m_callback;
};

class PressListener final : public MouseButtonListener {
public:
    explicit PressListener(Action callback) : m_callback(std::move(callback)) {}
    PressListener(uint8_t button, Action callback) : MouseButtonListener(button), m_callback(std::move(callback)) {}

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;

    Action m_callback;
};

class ReleaseListener final : public MouseButtonListener {
public:
    explicit ReleaseListener(Action callback) : m_callback(std::move(callback)) {}
    ReleaseListener(uint8_t button, Action callback) : MouseButtonListener(button), m_callback(std::move(callback)) {}

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;

    Action m_callback;
};

/// Tells which button went down anywhere but on the element.
class PressOutsideListener final : public MouseListener {
public:
    explicit PressOutsideListener(std::function<void(uint8_t)> callback) : m_callback(std::move(callback)) {}

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;

    std::function<void(uint8_t)> m_callback;
};

class ScrollListener final : public MouseListener {
public:
    explicit ScrollListener(DeltaCallback callback, bool handleConsumed = false)
        : m_callback(std::move(callback)), m_handleConsumed(handleConsumed) {}

    /// Whether to hear the wheel even under an element that consumes the mouse.
    void SetHandleConsumed(bool handleConsumed) { m_handleConsumed = handleConsumed; }

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;

    DeltaCallback m_callback;
    bool m_handleConsumed;
};

class ScrollOutsideListener final : public MouseListener {
public:
    explicit ScrollOutsideListener(DeltaCallback callback) : m_callback(std::move(callback)) {}

private:
    void OnHandle(InputSystem& input, const PointerReceiver& receiver) override;

    DeltaCallback m_callback;
};

}  // namespace Pravix

#pragma once

#include "engine/input/InputEvent.h"

namespace engine {

class TouchKeyboard;

/// A key or mouse button during one input step.
struct ButtonState {
    bool held = false;
    /// Went down in this step.
    bool pressed = false;
    /// Went up in this step.
    bool released = false;
};

/// A finger during one input step. One that has ended is listed for that step still.
struct Touch {
    /// The lowest slot that was free when the finger came down, below `Input::MAX_TOUCHES`.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    TouchType type = TouchType::DIRECT;
    float2 position;
    /// Where the finger came down.
    float2 rawPosition;
    float2 deltaPosition;
    float deltaTime = 0;
    float pressure = 1;
    float maximumPossiblePressure = 1;
    float radius = 0;
    float radiusVariance = 0;
    float altitudeAngle = 0;
    float azimuthAngle = 0;
    int tapCount = 1;
};

/// Which devices exist.
struct InputDevices {
    bool mouse = true;
    bool keyboard = true;
    /// Turns true with the first touch.
    bool touchScreen = false;
    bool touchKeyboard = false;
};

/// Keys, mouse and fingers. Events queue up and take effect in steps, at least one a frame. A step ends before an event
/// that would hide an earlier one, so a press and release within one frame are seen in two steps, each at its place.
class Input {
public:
    static constexpr int MOUSE_BUTTON_COUNT = 16;
    static constexpr int MAX_TOUCHES = 16;

    explicit Input(InputDevices devices = {});
    ~Input();

    const InputDevices& Devices() const { return m_devices; }
    void SetDevices(InputDevices devices) { m_devices = devices; }

    /// `Key::NONE` and unknown keys are never down.
    ButtonState GetKey(Key key) const;
    /// The text typed in this step.
    const std::string& InputString() const { return m_inputString; }
    /// Raised with each run of typed text, as its step begins.
    Event<const std::string&> OnTextInput;

    /// In screen pixels from the lower left corner.
    float2 MousePosition() const { return m_mousePosition; }
    float2 ScrollDelta() const { return m_scrollDelta; }
    /// A button that does not exist is never down.
    ButtonState GetMouseButton(int button) const;

    /// In the order in which they came down.
    std::span<const Touch> Touches() const { return m_touches; }

    /// Opens the on-screen keyboard; one that was open loses the focus.
    Ptr<TouchKeyboard> OpenTouchKeyboard(std::string text = {});
    /// The on-screen keyboard while it is visible; else null.
    TouchKeyboard* VisibleTouchKeyboard() const;

    /// For a game that reads input several times a frame, called before each reading: the first call of a frame keeps
    /// the step that the frame began with, and each further call begins a new one.
    void Update();

    /// Queues an event, from the window or from a test.
    void Inject(InputEvent event);
    bool HasQueuedEvents() const { return !m_queue.empty(); }
    /// Queues the release of all that is or will be down, for when the window loses the focus.
    void ReleaseAll();

    /// Begins the frame's first step. Called by the engine.
    void BeginFrame(float deltaTime);

private:
    void Step();
    void ForgetLastStep();

    // Each answers false, and changes nothing, when the event must wait for the next step.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const ScrollEvent& event);
    bool Apply(const TouchEvent& event);
    void BeginTouch(const TouchEvent& event);

    InputDevices m_devices;
    std::deque<InputEvent> m_queue;
    float m_deltaTime = 0;
    bool m_stepWasRead = false;

    std::array<ButtonState, KEY_COUNT> m_keys{};
    std::string m_inputString;
    bool m_editingKeyPressed = false;

    std::array<ButtonState, MOUSE_BUTTON_COUNT> m_mouseButtons{};
    float2 m_mousePosition;
    float2 m_scrollDelta;

    std::vector<Touch> m_touches;
    std::array<int64_t, MAX_TOUCHES> m_fingerOfSlot{};
    Weak<TouchKeyboard> m_touchKeyboard;
};

}  // namespace engine

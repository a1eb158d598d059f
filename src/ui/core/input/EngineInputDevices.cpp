/*
 * Answers mouse, keyboard and touch queries from the engine's current input, with typed text as
 * the exception. Text arrives through an event and gathers in `m_inputString`, so it depends on
 * the keyboard object existing when the event fires. Position and scroll are read only when a
 * mouse is reported, and queries for a single button accept just the three main ones.
 */
#include "ui/core/input/EngineInputDevices.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "foundation/text/Utf.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/EngineExtensions.h"
#include "ui/core/engine/EngineTouchKeyboard.h"
#include "ui/core/input/Touch.h"

namespace Pravix {

namespace {

// Some systems deliver the arrow keys as text too, as these private characters.
constexpr char32_t FIRST_ARROW_CHARACTER = 0xF700;
// Inclusive: the range covers four characters, one for each arrow.
constexpr char32_t LAST_ARROW_CHARACTER = 0xF703;

engine::Input& EngineInput() {
    return engine::Engine::Current().Input();
}

// Relies on left being the lowest id and middle the highest. Another id is logged and gives a
// default state, so the callers can read a flag from it without a check of their own.
engine::ButtonState MouseButton(int id) {
    if (id >= engine::MOUSE_LEFT && id <= engine::MOUSE_MIDDLE) return EngineInput().GetMouseButton(id);
    D::E("Mouse button id has to be 0, 1 or 2.");
    return {};
}

}  // namespace

bool EngineMouseNew::IsMouseSupported() const {
    return EngineInput().Devices().mouse;
}

Float2 EngineMouseNew::GetMousePosition() const {
    // Zero is also a possible position, so a caller that must tell the two apart has to ask
    // `IsMouseSupported`.
    return IsMouseSupported() ? ToUI(EngineInput().MousePosition()) : Float2::Zero;
}

Float2 EngineMouseNew::GetScrollDelta() const {
    return IsMouseSupported() ? ToUI(EngineInput().ScrollDelta()) : Float2::Zero;
}

bool EngineMouseNew::GetMouseButtonRetain(int id) const {
    return MouseButton(id).held;
}

bool EngineMouseNew::GetMouseButtonPressed(int id) const {
    return MouseButton(id).pressed;
}

bool EngineMouseNew::GetMouseButtonReleased(int id) const {
    return MouseButton(id).released;
}

bool EngineMouseNew::GetMouseButtonRetain() const {
    for (int id = 0; id < engine::Input::MOUSE_BUTTON_COUNT; ++id) {
        // Asks the engine directly, because `MouseButton` would log an error for each id above 2.
        if (EngineInput().GetMouseButton(id).held) return true;
    }
    return false;
}

bool EngineMouseNew::GetMouseButtonPressed() const {
    for (int id = 0; id < engine::Input::MOUSE_BUTTON_COUNT; ++id) {
        if (EngineInput().GetMouseButton(id).pressed) return true;
    }
    return false;
}

EngineKeyboardNew::EngineKeyboardNew() {
    // Text typed before this point is not collected.
    EngineInput().OnTextInput.Add(this, &EngineKeyboardNew::OnTextInput);
}

void EngineKeyboardNew::OnTextInput(const std::string& text) {
    // One event can carry several characters, so the filter works on code points and not on the
    // whole text: "a", U+F701, "b" adds "ab". The result is appended, so that several events
    // before a read do not overwrite each other.
    for (const char32_t character : ToCodePoints(text)) {
        if (character < FIRST_ARROW_CHARACTER || character > LAST_ARROW_CHARACTER)
            AppendCodePoint(m_inputString, character);
    }
}

bool EngineKeyboardNew::IsKeyDown(Key key) const {
    const engine::ButtonState state = EngineInput().GetKey(key);
    // `pressed` is included so that a key counts as down from the step in which it was pressed,
    // whether or not it is still held.
    return state.held || state.pressed;
}

bool EngineKeyboardNew::IsKeyPressed(Key key) const {
    return EngineInput().GetKey(key).pressed;
}

bool EngineKeyboardNew::IsKeyReleased(Key key) const {
    return EngineInput().GetKey(key).released;
}

bool EngineTouchesNew::IsTouchSupported() const {
    return EngineInput().Devices().touchScreen;
}

bool EngineTouchesNew::IsTouchKeyboardSupported() const {
    return EngineInput().Devices().touchKeyboard;
}

int EngineTouchesNew::TouchCount() const {
    return static_cast<int>(EngineInput().Touches().size());
}

void EngineTouchesNew::GetTouches(std::vector<Touch>& touches) {
    // The list is rebuilt from nothing each time, so fingers that have left do not linger in a
    // reused vector.
    touches.clear();
    for (const engine::Touch& finger : EngineInput().Touches()) {
        // The reference is good only until the next `emplace_back`, so it stays inside one pass.
        // Fields of `Touch` that are not set below, such as `rawPosition` and `type`, keep what
        // its construction gives them.
        Touch& touch = touches.emplace_back();
        touch.id = finger.fingerId;
        touch.phase = ToUI(finger.phase);
        touch.position = ToUI(finger.position);
        touch.deltaPosition = ToUI(finger.deltaPosition);
        touch.pressure = finger.pressure;
        touch.radius = finger.radius;
        touch.tapCount = finger.tapCount;
    }
}

Ptr<ITouchKeyboard> EngineTouchesNew::OpenTouchKeyboard() {
    // Creating the object opens the keyboard, and the caller ends its use with `Dispose`.
    return New<EngineTouchKeyboard>();
}

}  // namespace Pravix

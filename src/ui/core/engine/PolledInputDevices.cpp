/*
 * Answers keyboard, mouse and touch queries by reading the engine's input at the moment of the
 * call. Questions about keys and buttons come down to one or two flags of an
 * `engine::ButtonState`, while positions and touch enums are converted with `ToUI`. Nothing is
 * subscribed to or cached, so no update call is needed between steps.
 */
#include "ui/core/engine/PolledInputDevices.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "ui/core/engine/EngineExtensions.h"
#include "ui/core/engine/EngineTouchKeyboard.h"

namespace Pravix {
namespace {

const engine::Input& CurrentInput() {
    return engine::Engine::Current().Input();
}

// Takes the flag as a member pointer, so that one loop serves both the held and the pressed query.
bool AnyMouseButton(bool engine::ButtonState::*flag) {
    for (int button = 0; button < engine::Input::MOUSE_BUTTON_COUNT; ++button) {
        if (CurrentInput().GetMouseButton(button).*flag) return true;
    }
    return false;
}

}  // namespace

engine::Key EngineKeyboard::ConvertKey(Key key) {
    // Depends on `NONE` being the lowest key and `MENU` the highest. A value outside that range is
    // looked up as `NONE` and does not reach the engine as it is.
    return key >= Key::NONE && key <= Key::MENU ? key : Key::NONE;
}

std::string EngineKeyboard::InputString() {
    return CurrentInput().InputString();
}

bool EngineKeyboard::IsKeyDown(Key key) const {
    const engine::ButtonState state = CurrentInput().GetKey(ConvertKey(key));
    // A key that has just been pressed counts as down even if it is no longer held, so a quick tap
    // is not missed. `IsKeyUp` is the negation of this and follows the same rule.
    return state.held || state.pressed;
}

bool EngineKeyboard::IsKeyPressed(Key key) const {
    return CurrentInput().GetKey(ConvertKey(key)).pressed;
}

bool EngineKeyboard::IsKeyReleased(Key key) const {
    return CurrentInput().GetKey(ConvertKey(key)).released;
}

bool EngineMouse::IsMouseSupported() const {
    return CurrentInput().Devices().mouse;
}

Float2 EngineMouse::GetMousePosition() const {
    return ToUI(CurrentInput().MousePosition());
}

Float2 EngineMouse::GetScrollDelta() const {
    return ToUI(CurrentInput().ScrollDelta());
}

bool EngineMouse::GetMouseButtonRetain(int id) const {
    return CurrentInput().GetMouseButton(id).held;
}

bool EngineMouse::GetMouseButtonPressed(int id) const {
    return CurrentInput().GetMouseButton(id).pressed;
}

bool EngineMouse::GetMouseButtonReleased(int id) const {
    return CurrentInput().GetMouseButton(id).released;
}

bool EngineMouse::GetMouseButtonRetain() const {
    // Looks at all buttons up to `MOUSE_BUTTON_COUNT`, so extra buttons count as well as the usual
    // three.
    return AnyMouseButton(&engine::ButtonState::held);
}

bool EngineMouse::GetMouseButtonPressed() const {
    return AnyMouseButton(&engine::ButtonState::pressed);
}

bool EngineTouches::IsTouchSupported() const {
    return CurrentInput().Devices().touchScreen;
}

bool EngineTouches::IsTouchKeyboardSupported() const {
    return CurrentInput().Devices().touchKeyboard;
}

int EngineTouches::TouchCount() const {
    return static_cast<int>(CurrentInput().Touches().size());
}

void EngineTouches::GetTouches(std::vector<Touch>& touches) {
    // The old touches are dropped but the vector keeps its capacity, so a caller that passes the
    // same one each time seldom allocates.
    touches.clear();
    for (const engine::Touch& touch : CurrentInput().Touches()) {
        // Designated initialisers must follow the order in which `Touch` declares its fields;
        // reordering them there breaks this list.
        touches.push_back({.altitudeAngle = touch.altitudeAngle,
                           .azimuthAngle = touch.azimuthAngle,
                           .deltaPosition = ToUI(touch.deltaPosition),
                           .deltaTime = touch.deltaTime,
                           .id = touch.fingerId,
                           .maximumPossiblePressure = touch.maximumPossiblePressure,
                           .phase = ToUI(touch.phase),
                           .position = ToUI(touch.position),
                           .pressure = touch.pressure,
                           .radius = touch.radius,
                           .radiusVariance = touch.radiusVariance,
                           .rawPosition = ToUI(touch.rawPosition),
                           .tapCount = touch.tapCount,
                           .type = ToUI(touch.type)});
    }
}

Ptr<ITouchKeyboard> EngineTouches::OpenTouchKeyboard() {
    // The constructor of `EngineTouchKeyboard` does the opening, so each call asks the engine for
    // a keyboard again.
    return New<EngineTouchKeyboard>();
}

}  // namespace Pravix

/*
 * Declares the mouse, keyboard and touch devices that the UI reads through its device interfaces.
 * The mouse and touch classes declare no fields of their own, while the keyboard keeps typed text
 * in a buffer until it is collected.
 */
#pragma once

// The engine's devices, as the UI sees them.

#include "ui/core/input/InputDevices.h"

namespace Pravix {

class EngineMouseNew final : public Object, public IMouse {
public:
    bool IsMouseSupported() const override;
    Float2 GetMousePosition() const override;
    Float2 GetScrollDelta() const override;
    bool GetMouseButtonRetain(int id) const override;
    bool GetMouseButtonPressed(int id) const override;
    bool GetMouseButtonReleased(int id) const override;
    bool GetMouseButtonRetain() const override;
    bool GetMouseButtonPressed() const override;
};

class EngineKeyboardNew final : public Object, public IKeyboard {
public:
    EngineKeyboardNew();

    // Moves the buffer out and leaves it empty, so a second call in a row returns nothing.
    // `InputSystem::Update` therefore calls it once per frame and keeps the result for its own
    // readers.
    std::string InputString() override { return std::exchange(m_inputString, {}); }
    bool IsKeyUp(Key key) const override { return !IsKeyDown(key); }
    bool IsKeyDown(Key key) const override;
    bool IsKeyPressed(Key key) const override;
    bool IsKeyReleased(Key key) const override;

private:
    void OnTextInput(const std::string& text);

    std::string m_inputString;
};

class EngineTouchesNew final : public Object, public ITouches {
public:
    bool IsTouchSupported() const override;
    bool IsTouchKeyboardSupported() const override;
    int TouchCount() const override;
    void GetTouches(std::vector<Touch>& touches) override;
    Ptr<ITouchKeyboard> OpenTouchKeyboard() override;
};

}  // namespace Pravix

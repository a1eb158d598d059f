#pragma once

// Devices that keep nothing, and answer straight from the engine's current input step.

#include "ui/core/input/InputDevices.h"

namespace Pravix {

class EngineKeyboard : public Object, public IKeyboard {
public:
    /// `Key::NONE` for a value that is no key.
    static engine::Key ConvertKey(Key key);

    std::string InputString() override;
    bool IsKeyUp(Key key) const override { return !IsKeyDown(key); }
    bool IsKeyDown(Key key) const override;
    bool IsKeyPressed(Key key) const override;
    bool IsKeyReleased(Key key) const override;
};

/// Has buttons 0 to 15.
class EngineMouse : public Object, public IMouse {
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

class EngineTouches : public Object, public ITouches {
public:
    bool IsTouchSupported() const override;
    bool IsTouchKeyboardSupported() const override;
    int TouchCount() const override;
    void GetTouches(std::vector<Touch>& touches) override;
    Ptr<ITouchKeyboard> OpenTouchKeyboard() override;
};

}  // namespace Pravix

#pragma once

// The devices as the UI sees them. Whoever implements one is an `Object`.

#include "foundation/math/Float2.h"
#include "ui/core/input/Key.h"

namespace Pravix {

struct Touch;

/// Buttons are 0 left, 1 right and 2 middle. "Retain" is held; "pressed" and "released" hold for one frame.
class IMouse {
public:
    virtual ~IMouse() = default;

    virtual bool IsMouseSupported() const = 0;
    virtual Float2 GetMousePosition() const = 0;
    virtual Float2 GetScrollDelta() const = 0;
    virtual bool GetMouseButtonRetain(int id) const = 0;
    virtual bool GetMouseButtonPressed(int id) const = 0;
    virtual bool GetMouseButtonReleased(int id) const = 0;
    /// For any button.
    virtual bool GetMouseButtonRetain() const = 0;
    virtual bool GetMouseButtonPressed() const = 0;
};

class IKeyboard {
public:
    virtual ~IKeyboard() = default;

    /// Takes the text typed since the last call.
    virtual std::string InputString() = 0;
    virtual bool IsKeyUp(Key key) const = 0;
    /// Held, or pressed this frame.
    virtual bool IsKeyDown(Key key) const = 0;
    virtual bool IsKeyPressed(Key key) const = 0;
    virtual bool IsKeyReleased(Key key) const = 0;
};

enum class TouchKeyboardStatus { VISIBLE, DONE, CANCELED, LOST_FOCUS };

/// One opening of the on-screen keyboard.
class ITouchKeyboard {
public:
    virtual ~ITouchKeyboard() = default;

    virtual bool IsDisposed() const = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual TouchKeyboardStatus Status() const = 0;
    virtual void SelectAll() = 0;
    virtual void Select(int start, int length) = 0;
    virtual void Dispose() = 0;
};

class ITouches {
public:
    virtual ~ITouches() = default;

    virtual bool IsTouchSupported() const = 0;
    virtual bool IsTouchKeyboardSupported() const = 0;
    virtual int TouchCount() const = 0;
    /// Replaces the contents of `touches` with this frame's.
    virtual void GetTouches(std::vector<Touch>& touches) = 0;
    virtual Ptr<ITouchKeyboard> OpenTouchKeyboard() = 0;
};

}  // namespace Pravix

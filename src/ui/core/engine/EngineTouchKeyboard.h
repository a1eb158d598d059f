#pragma once

#include "ui/core/input/InputDevices.h"

namespace engine {
class TouchKeyboard;
}

namespace Pravix {

/// Opens the engine's on-screen keyboard with an empty line of text.
class EngineTouchKeyboard : public Object, public ITouchKeyboard {
public:
    EngineTouchKeyboard();

    bool IsDisposed() const override { return !m_keyboard; }
    std::string Text() const override;
    void SetText(const std::string& text) override;
    /// Once disposed, `LOST_FOCUS`.
    TouchKeyboardStatus Status() const override;
    void SelectAll() override;
    /// Does nothing for an empty range, or one that starts on the last character or beyond.
    void Select(int start, int length) override;
    void Dispose() override { m_keyboard.Reset(); }

private:
    Ptr<engine::TouchKeyboard> m_keyboard;
};

}  // namespace Pravix

/*
 * Passes text, status and selection between the UI and the on-screen keyboard that the constructor
 * opens. Without a keyboard, as after `Dispose`, reads give fixed answers and changes are ignored.
 */
#include "ui/core/engine/EngineTouchKeyboard.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TouchKeyboard.h"

namespace Pravix {

EngineTouchKeyboard::EngineTouchKeyboard() : m_keyboard(engine::Engine::Current().Input().OpenTouchKeyboard()) {}

std::string EngineTouchKeyboard::Text() const {
    return m_keyboard ? m_keyboard->Text() : std::string();
}

void EngineTouchKeyboard::SetText(const std::string& text) {
    if (m_keyboard) m_keyboard->SetText(text);
}

TouchKeyboardStatus EngineTouchKeyboard::Status() const {
    // Converted by number, so the enumerators of both status types have to keep matching values.
    return m_keyboard ? static_cast<TouchKeyboardStatus>(m_keyboard->Status()) : TouchKeyboardStatus::LOST_FOCUS;
}

void EngineTouchKeyboard::SelectAll() {
    if (m_keyboard) m_keyboard->SetSelection({0, m_keyboard->Length()});
}

void EngineTouchKeyboard::Select(int start, int length) {
    // In a text of 5 characters, start 3 passes because 3 < 4, and start 4 does not.
    if (m_keyboard && length >= 1 && start < m_keyboard->Length() - 1) m_keyboard->SetSelection({start, length});
}

}  // namespace Pravix

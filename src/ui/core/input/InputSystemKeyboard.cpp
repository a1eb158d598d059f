// The keyboard's half of the input system.

#include "foundation/text/Utf.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/runtime/PravixCore.h"

namespace Pravix {

namespace {

using KeyBinding = std::pair<Key, KeyboardEvent>;

// The first key of this list that was pressed this frame wins: C and V going down together send
// only COPY.
constexpr KeyBinding SHORTCUTS[] = {
    {Key::C, KeyboardEvent::COPY},
    {Key::V, KeyboardEvent::PASTE},
    {Key::X, KeyboardEvent::CUT},
    {Key::A, KeyboardEvent::SELECT_ALL},
};

/// Of several that are held, the first of this list repeats.
constexpr KeyBinding EDITING_KEYS[] = {
    {Key::ESCAPE, KeyboardEvent::ESCAPE},      {Key::ENTER, KeyboardEvent::ENTER},
    {Key::NUMPAD_ENTER, KeyboardEvent::ENTER}, {Key::BACKSPACE, KeyboardEvent::BACKSPACE},
    {Key::DELETE, KeyboardEvent::DELETE},      {Key::TAB, KeyboardEvent::TAB},
    {Key::LEFT_ARROW, KeyboardEvent::LEFT},    {Key::RIGHT_ARROW, KeyboardEvent::RIGHT},
    {Key::DOWN_ARROW, KeyboardEvent::DOWN},    {Key::UP_ARROW, KeyboardEvent::UP},
    {Key::HOME, KeyboardEvent::HOME},          {Key::END, KeyboardEvent::END},
    {Key::PAGE_UP, KeyboardEvent::PAGE_UP},    {Key::PAGE_DOWN, KeyboardEvent::PAGE_DOWN},
};

// Covers the C0 range, DEL and the C1 range. Enter, Tab and Backspace can arrive as text too, and
// reach the field as events from `SendEditingKey` instead.
bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

}  // namespace

bool InputSystem::IsTouchKeyboardSupported() const {
    return m_touch && m_touch->IsTouchKeyboardSupported();
}

std::string InputSystem::CopyBuffer() const {
    return m_device->CopyBuffer();
}

void InputSystem::SetCopyBuffer(const std::string& text) {
    m_device->SetCopyBuffer(text);
}

bool InputSystem::HasKeyboardListener() const {
    return !IsNullOrDestroyed(m_keyboardListener);
}

// Setting the current listener again does nothing, so its on-screen keyboard stays open. Otherwise
// the old listener hears `OnReplace` while it is still the current one.
void InputSystem::SetKeyboardListener(IKeyboardListener* listener) {
    if (IsCurrentKeyboardListener(listener)) return;
    if (HasKeyboardListener()) {
        m_keyboardListener->OnReplace();
        D::W("Replacing current keyboard listener!");
    }
    // Needed even when the old listener is already dead, since its on-screen keyboard may still be
    // open.
    RemoveKeyboardListener();
    m_keyboardListener = listener;
}

// A listener that is no longer current cannot remove its successor; this only logs a warning while
// another one is set.
void InputSystem::RemoveKeyboardListener(const IKeyboardListener* listener) {
    if (IsCurrentKeyboardListener(listener)) {
        RemoveKeyboardListener();
    } else if (m_keyboardListener) {
        D::W("Couldn't remove text input listener!");
    }
}

void InputSystem::RemoveKeyboardListener() {
    m_keyboardListener.Reset();
    // Left open, the on-screen keyboard would hand this listener's text to the next.
    CloseTouchKeyboard();
}

// Asking has an effect: a true answer schedules the next repeat. With the default times, a press
// at 10.00 s returns true and sets 10.40; a frame at 10.42 returns true and sets 10.47. Counting
// from the current time means that a slow frame yields one repeat, not a burst.
bool InputSystem::IsKeyActivated(Key key) {
    if (IsKeyPressed(key)) {
        UpdateKeyActivationTime(key, m_keyReactivationTime);
        return true;
    }
    if (!IsKeyDown(key)) return false;
    const std::optional<double> due = m_keyActivationTimes.at(static_cast<size_t>(key));
    // A held key with no stored time does not repeat.
    if (!due || m_core->CurrentTime() < *due) return false;
    UpdateKeyActivationTime(key, m_keyReactivationInterval);
    return true;
}

void InputSystem::UpdateKeyActivationTime(Key key, float interval) {
    m_keyActivationTimes.at(static_cast<size_t>(key)) = m_core->CurrentTime() + interval;
}

// A dead listener is dropped first, which also closes its on-screen keyboard. Where an on-screen
// keyboard is supported, it replaces the key handling below entirely.
void InputSystem::HandleKeyboard() {
    if (!HasKeyboardListener()) return RemoveKeyboardListener();
    if (IsTouchKeyboardSupported()) return HandleTouchKeyboard();
    const bool typed = !m_inputString.empty() && m_inputString.front() != '\0';
    typed ? SendTypedText() : SendShortcut();
    // The text or shortcut just sent may have ended the editing, and `Send` uses the listener
    // without checking it.
    if (HasKeyboardListener()) SendEditingKey();
}

void InputSystem::SendTypedText() {
    // `NextCodePoint` moves `position` on. The listener is checked before each character because
    // handling the previous one may have removed it.
    for (size_t position = 0; position < m_inputString.size() && HasKeyboardListener();) {
        const char32_t character = NextCodePoint(m_inputString, position);
        if (character == 0) return;
        if (!IsControl(character)) m_keyboardListener->OnEvent(character);
    }
}

void InputSystem::SendShortcut() {
    if (IsCtrlKeyDown() || IsCommandKeyDown()) {
        for (const auto& [key, event] : SHORTCUTS) {
            if (IsKeyPressed(key)) return Send(event);
        }
    } else if (IsShiftKeyDown() && (IsKeyActivated(Key::ENTER) || IsKeyActivated(Key::NUMPAD_ENTER))) {
        Send(KeyboardEvent::NEW_LINE);
    }
}

// Sends at most one event per frame. Keys after the first active one are not asked, so their
// repeat times stay as they were.
void InputSystem::SendEditingKey() {
    for (const auto& [key, event] : EDITING_KEYS) {
        if (IsKeyActivated(key)) return Send(event);
    }
}

// The caller must make sure that there is a live listener.
void InputSystem::Send(KeyboardEvent event) {
    m_keyboardListener->OnEvent(event);
}

void InputSystem::HandleTouchKeyboard() {
    // Opens the keyboard on the first frame of editing, or again once it was disposed, and fills
    // it with the field's text. If none could be opened, the next frame tries again.
    if (!m_touchKeyboard || m_touchKeyboard->IsDisposed()) {
        m_touchKeyboard = m_touch->OpenTouchKeyboard();
        if (!m_touchKeyboard) return;
        m_touchKeyboard->SetText(m_keyboardListener->GetValue());
        m_touchKeyboard->SelectAll();
    }
    const TouchKeyboardStatus status = m_touchKeyboard->Status();
    if (status == TouchKeyboardStatus::VISIBLE || status == TouchKeyboardStatus::DONE) {
        // Also when done: the last letters may have come in the same frame.
        m_keyboardListener->SetText(m_touchKeyboard->Text());
    }
    // `SetText` may have removed the listener, in which case there is nobody left to send the
    // closing event to.
    if (status == TouchKeyboardStatus::VISIBLE || !HasKeyboardListener()) return;
    // Closed before the event goes out, so that whatever the listener does in response starts
    // without the old keyboard. CANCELED and LOST_FOCUS both end as ESCAPE, and their text is not
    // copied.
    CloseTouchKeyboard();
    Send(status == TouchKeyboardStatus::DONE ? KeyboardEvent::ENTER : KeyboardEvent::ESCAPE);
}

void InputSystem::CloseTouchKeyboard() {
    // The field is emptied before `Dispose` runs, so closing twice disposes of the keyboard once.
    if (const Ptr<ITouchKeyboard> keyboard = std::exchange(m_touchKeyboard, nullptr)) keyboard->Dispose();
}

}  // namespace Pravix

#pragma once

#include "engine/input/Key.h"

namespace engine {

enum class TouchKeyboardStatus { VISIBLE, DONE, CANCELED, LOST_FOCUS };

/// One opening of the on-screen keyboard: a single line of text. On the desktop the real keyboard types into it, Enter
/// finishes and Escape cancels.
class TouchKeyboard : public Object {
public:
    /// Counted in characters.
    struct Range {
        int start = 0;
        int length = 0;

        bool operator==(const Range&) const = default;
    };

    explicit TouchKeyboard(std::string text) { SetText(std::move(text)); }

    const std::string& Text() const { return m_text; }
    /// Also puts the caret at the end.
    void SetText(std::string text);
    /// How many characters the text has.
    int Length() const;

    Range Selection() const { return m_selection; }
    /// Clamped to the text.
    void SetSelection(Range selection);

    TouchKeyboardStatus Status() const { return m_status; }
    void Close(TouchKeyboardStatus status) { m_status = status; }

    /// Replaces the selection.
    void Type(std::string_view text);
    void Press(Key key);

private:
    size_t ByteOffset(int character) const;

    std::string m_text;
    Range m_selection;
    TouchKeyboardStatus m_status = TouchKeyboardStatus::VISIBLE;
};

}  // namespace engine

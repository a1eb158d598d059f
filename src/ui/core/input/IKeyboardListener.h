#pragma once

namespace Pravix {

enum class KeyboardEvent {
    // clang-format off
    NEW_CHARACTER, NEW_LINE, ENTER, BACKSPACE, ESCAPE, DELETE, TAB,
    LEFT, RIGHT, UP, DOWN, HOME, END, PAGE_UP, PAGE_DOWN,
    COPY, PASTE, CUT, SELECT_ALL,
    // clang-format on
};

/// The text field that is being edited. It is an `Object`, and is forgotten once it is dead or destroyed.
class IKeyboardListener {
public:
    virtual ~IKeyboardListener() = default;

    virtual bool IsDestroyed() const = 0;
    /// The text being edited, which an on-screen keyboard reads and replaces.
    virtual std::string GetValue() const = 0;
    virtual void SetText(std::string text) = 0;
    virtual void OnEvent(char32_t character) = 0;
    virtual void OnEvent(KeyboardEvent event) = 0;
    /// Another listener has taken this one's place.
    virtual void OnReplace() = 0;
};

}  // namespace Pravix

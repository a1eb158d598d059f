/*
 * Edits UTF-8 text by character positions. The selection is counted in characters and turned into
 * byte offsets just before the text is changed.
 */
#include "engine/input/TouchKeyboard.h"

namespace engine {
namespace {

// Bytes of the form 10xxxxxx continue a character: "é" is C3 A9 and counts once.
bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

}  // namespace

void TouchKeyboard::SetText(std::string text) {
    m_text = std::move(text);
    m_selection = {Length(), 0};
}

int TouchKeyboard::Length() const {
    return CountCharacters(m_text);
}

void TouchKeyboard::SetSelection(Range selection) {
    const int start = std::clamp(selection.start, 0, Length());
    // Limited to what is left after the start: in five characters, {3, 9} becomes {3, 2}.
    m_selection = {start, std::clamp(selection.length, 0, Length() - start)};
}

// In "aéb", character 2 lies at byte 3. A position at or past the end gives the size.
size_t TouchKeyboard::ByteOffset(int character) const {
    for (size_t offset = 0; offset < m_text.size(); ++offset) {
        if (StartsCharacter(m_text[offset]) && character-- == 0) return offset;
    }
    return m_text.size();
}

void TouchKeyboard::Type(std::string_view text) {
    const size_t start = ByteOffset(m_selection.start);
    m_text.replace(start, ByteOffset(m_selection.start + m_selection.length) - start, text);
    m_selection = {m_selection.start + CountCharacters(text), 0};
}

void TouchKeyboard::Press(Key key) {
    switch (key) {
        case Key::BACKSPACE:
            // Without a selection, the character before the caret is selected, and typing nothing
            // then deletes it.
            if (m_selection.length == 0 && m_selection.start > 0) m_selection = {m_selection.start - 1, 1};
            Type("");
            break;
        case Key::ENTER:
        case Key::NUMPAD_ENTER: Close(TouchKeyboardStatus::DONE); break;
        case Key::ESCAPE: Close(TouchKeyboardStatus::CANCELED); break;
        default: break;
    }
}

}  // namespace engine

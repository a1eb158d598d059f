/*
 * Edits text in place, with the cursor stored as the last character of the shown content. GetValue
 * strips that cursor and ShowText writes it back, so every change reads the value, alters it and
 * shows it again. m_edit exists only during an edit, and it decides whether a cursor is expected.
 * A masked field keeps its real text in m_masked, because the graphics hold only stars.
 */
#include "ui/elements/controllers/InputField.h"

#include "foundation/text/Utf.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/input/MouseListeners.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/text/Text.h"

namespace Pravix {

namespace {

// While the field is edited, the last character of its text is one of these.
constexpr char CURSOR_SHOWN = '_';
// A hidden cursor is still a character, so GetValue can remove exactly one whichever phase the
// blink is in.
constexpr char CURSOR_HIDDEN = ' ';
constexpr float BLINK_TIME = 0.75f;
constexpr char MASK = '*';
/// A selected text is drawn in this colour, so that the player sees that typing will replace it.
const Color SELECTED_COLOR = "1A73E8";

std::string WithoutLastCharacter(std::string_view text) {
    // Working on code points removes a whole character: "é" takes two bytes in UTF-8, and cutting
    // one byte would leave broken text. Empty text stays empty.
    std::u32string characters = ToCodePoints(text);
    if (!characters.empty()) characters.pop_back();
    return ToUtf8(characters);
}

}  // namespace

void InputField::OnInitialize() {
    FindTexts();
    const Action release = Bind(this, &InputField::StartEdit);
    const Action cancel = [] { D::L("OnInputCancel"); };
    m_touchListener = &Element().CreatePointerListener<TouchClickListener>(Action(), release, cancel);
    m_mouseListener = &Element().CreatePointerListener<ClickListener>(Action(), release, cancel);
    if (!CheckText()) return;
    // What a player types is text, and never markup.
    m_inputText->SetTagsEnabled(false);
    if (m_placeholderText) m_placeholderText->SetVisibility(GetValue().empty());
}

void InputField::FindTexts() {
    for (Graphics* graphics : Element().Graphics()) {
        auto* text = dynamic_cast<Text*>(graphics);
        // The first text becomes the input and passes null to the placeholder. A second one
        // becomes the input and moves the first to the placeholder. From then on the placeholder
        // is set, so further texts are ignored.
        if (text && !m_placeholderText) m_placeholderText = std::exchange(m_inputText, text);
    }
}

bool InputField::CheckText() const {
    if (!IsNullOrDestroyed(m_inputText)) return true;
    D::W("InputField does not have Text graphics!");
    return false;
}

bool InputField::CheckPlaceholder() const {
    if (!IsNullOrDestroyed(m_placeholderText)) return true;
    D::W("InputField does not have placeholder Text graphics!");
    return false;
}

std::string InputField::TextPlaceholder() const {
    return IsNullOrDestroyed(m_placeholderText) ? "" : m_placeholderText->ContentString();
}

void InputField::SetTextPlaceholder(const std::string& text) {
    if (CheckPlaceholder()) m_placeholderText->SetContent(text);
}

std::string InputField::GetValue() const {
    if (IsNullOrDestroyed(m_inputText)) return {};
    if (m_masked) return *m_masked;
    return IsEditing() ? WithoutLastCharacter(m_inputText->ContentString()) : m_inputText->ContentString();
}

void InputField::SetMasked(bool masked) {
    // The value is read before m_masked changes, since that field decides where GetValue looks.
    // The emplaced empty string only marks the field as masked; SetText then fills it.
    const std::string text = GetValue();
    m_masked.reset();
    if (masked) m_masked.emplace();
    SetText(text);
}

void InputField::SetText(std::string text) {
    if (!m_edit) return ShowText(std::move(text), std::nullopt);
    ShowText(std::move(text), m_edit->cursorShown ? CURSOR_SHOWN : CURSOR_HIDDEN);
}

void InputField::ShowText(std::string text, std::optional<char> cursor) {
    if (!CheckText()) return;
    if (m_masked) {
        m_masked = text;
        // One star stands for each code point, not each byte, so "né" shows two stars although it
        // takes three bytes.
        text = std::string(ToCodePoints(text).size(), MASK);
    }
    if (cursor) text += *cursor;
    m_inputText->SetContent(text);
    const bool selected = m_edit && m_edit->isAllSelected;
    // The colour is saved only once per selection. A second save while still selected would store
    // the selection colour as the text's own.
    if (selected && !m_unselectedColor) {
        m_unselectedColor = m_inputText->GetColor();
        m_inputText->SetColor(SELECTED_COLOR);
    } else if (!selected && m_unselectedColor) {
        m_inputText->SetColor(*std::exchange(m_unselectedColor, std::nullopt));
    }
    // The text includes the cursor here, so the placeholder stays hidden during an edit even when
    // the value is empty.
    if (!IsNullOrDestroyed(m_placeholderText)) m_placeholderText->SetVisibility(text.empty());
}

void InputField::StartEdit() {
    if (IsDestroyed() || IsEditing() || !CheckText()) return;
    // GetValue runs before m_edit is set and so takes the content whole. Once m_edit is set it
    // would cut off a real last character, as no cursor has been added until the next line.
    m_edit = Edit{GetValue()};
    SetText(m_edit->original);

    if (IsNullOrDestroyed(m_cursorBlinkElementAnimation)) {
        m_cursorBlinkElementAnimation = &Element().CreateAnimation();
        // Each pass waits and then flips the cursor, so a full blink of shown and hidden takes 1.5
        // seconds.
        m_cursorBlinkElementAnimation->Animation().AddWait(BLINK_TIME);
        m_cursorBlinkElementAnimation->Animation().AddActionCall(Bind(this, &InputField::BlinkCursor));
    }
    m_cursorBlinkElementAnimation->Animation().PlayLoop();
    Core()->Inputs().SetKeyboardListener(this);
}

void InputField::SelectAll() {
    StartEdit();
    // StartEdit may have refused, for instance when the input text is missing.
    if (!m_edit) return;
    m_edit->isAllSelected = true;
    ShowEdited(GetValue());
}

void InputField::BlinkCursor() {
    if (!m_edit) return;
    m_edit->cursorShown = !m_edit->cursorShown;
    SetText(GetValue());
}

void InputField::OnEvent(char32_t character) {
    // The selection is cleared before the text is shown, so ShowText also restores the colour.
    // With "cat" selected, typing "d" gives "d"; without a selection it gives "catd".
    const bool replaces = m_edit && std::exchange(m_edit->isAllSelected, false);
    SetText((replaces ? std::string() : GetValue()) + ToUtf8(character));
}

void InputField::OnEvent(KeyboardEvent event) {
    if (IsDestroyed()) return;
    InputSystem& inputs = Core()->Inputs();
    // Each key ends the selection here, and the cases that keep or make one set it again. Copy,
    // paste and cut work on the whole text, selected or not.
    const bool isAllSelected = m_edit && std::exchange(m_edit->isAllSelected, false);
    switch (event) {
        case KeyboardEvent::ENTER: return EndEdit();
        case KeyboardEvent::ESCAPE: return CancelEdit();
        case KeyboardEvent::BACKSPACE: return SetText(isAllSelected ? "" : WithoutLastCharacter(GetValue()));
        // The cursor is always at the end, so without a selection there is nothing after it to
        // delete.
        case KeyboardEvent::DELETE: return isAllSelected ? SetText({}) : void();
        case KeyboardEvent::SELECT_ALL:
            if (m_edit) m_edit->isAllSelected = true;
            return ShowEdited(GetValue());
        // These two show the cursor whatever its blink, which goes on from where it was.
        case KeyboardEvent::COPY:
            if (!m_masked) inputs.SetCopyBuffer(GetValue());
            if (m_edit) m_edit->isAllSelected = isAllSelected;  // copying keeps what is selected
            return ShowEdited(GetValue());
        case KeyboardEvent::PASTE: return ShowEdited(inputs.CopyBuffer());
        case KeyboardEvent::CUT:
            if (m_masked) return;
            inputs.SetCopyBuffer(GetValue());
            return SetText({});
        default: return isAllSelected ? ShowEdited(GetValue()) : void();  // a selection ends at any other key
    }
}

void InputField::ShowEdited(std::string text) {
    ShowText(std::move(text), m_edit ? std::optional(CURSOR_SHOWN) : std::nullopt);
}

void InputField::EndEdit() {
    if (!IsEditing()) return;
    // The text is taken while m_edit still tells GetValue to strip the cursor.
    const std::string text = GetValue();
    StopEditing(text);
    // The edit is already over when the action runs, and a copy is called so that the action may
    // replace itself.
    if (const auto action = m_endAction) action(text);
    SendAction(m_endActionKey, text);
}

void InputField::CancelEdit() {
    // The original is moved out first, because StopEditing resets m_edit and would otherwise
    // destroy the string it was passed. No end action runs.
    if (m_edit) StopEditing(std::exchange(m_edit->original, {}));
}

void InputField::StopEditing(const std::string& text) {
    // With m_edit gone, the SetText below writes no cursor and gives the text its own colour back.
    m_edit.reset();
    // Another listener may have taken the keyboard meanwhile, and it must keep it.
    if (PravixCore* core = Core(); core && core->Inputs().IsCurrentKeyboardListener(this)) {
        core->Inputs().RemoveKeyboardListener(this);
    }
    if (!IsNullOrDestroyed(m_cursorBlinkElementAnimation)) m_cursorBlinkElementAnimation->Animation().Pause();
    SetText(text);
}

void InputField::OnEnable() {
    Element().SetInteractability(true);
}

void InputField::OnDisable() {
    Element().SetInteractability(false);
}

void InputField::OnDestroy() {
    // A pending edit is dropped while the text can still be restored and the keyboard released.
    CancelEdit();
    TryToDestroy(m_cursorBlinkElementAnimation);
    Element().RemovePointerListener(m_touchListener);
    Element().RemovePointerListener(m_mouseListener);
    Controller::OnDestroy();
}

}  // namespace Pravix

#pragma once

#include "ui/core/input/IKeyboardListener.h"
#include "ui/elements/controllers/Controller.h"

namespace Pravix {

class Text;

/// Makes a one-line text field of an element that already has its `Text` graphics: one to edit, or a placeholder and
/// then one to edit. A tap starts editing, Enter ends it, and Escape puts the old text back.
class InputField : public Controller, public IKeyboardListener {
public:
    bool IsEditing() const { return m_edit.has_value(); }
    /// Each warns when the text that it asks about is missing.
    bool CheckText() const;
    bool CheckPlaceholder() const;

    std::string TextPlaceholder() const;
    void SetTextPlaceholder(const std::string& text);
    /// When editing ends, the action is run with the text, and then the key is sent with it.
    void SetEndAction(std::function<void(const std::string&)> action) { m_endAction = std::move(action); }
    const std::string& EndActionKey() const { return m_endActionKey; }
    void SetEndActionKey(std::string key) { m_endActionKey = std::move(key); }

    /// Shows each character as a star, as a password's field does, and gives none of them to the copy buffer.
    void SetMasked(bool masked);

    void StartEdit();
    /// Starts editing, when it has not started, with the whole text selected: what is typed next replaces it.
    void SelectAll();
    bool IsAllSelected() const { return m_edit && m_edit->isAllSelected; }
    void EndEdit();
    void CancelEdit();

    bool IsDestroyed() const override { return Controller::IsDestroyed(); }
    /// The text, without the cursor.
    std::string GetValue() const override;
    void SetText(std::string text) override;
    void OnEvent(char32_t character) override;
    void OnEvent(KeyboardEvent event) override;
    void OnReplace() override { EndEdit(); }

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCancel() override { CancelEdit(); }
    void OnDestroy() override;

private:
    struct Edit {
        std::string original;
        bool cursorShown = true;
        /// Since a select-all: the next character or deletion replaces the whole text.
        bool isAllSelected = false;
    };

    void FindTexts();
    /// Writes the text, followed by the cursor when one is given.
    void ShowText(std::string text, std::optional<char> cursor);
    /// The same with the cursor shown, while the field is edited.
    void ShowEdited(std::string text);
    void StopEditing(const std::string& text);
    void BlinkCursor();

    Ptr<PointerListener> m_mouseListener;
    Ptr<PointerListener> m_touchListener;
    Weak<Text> m_placeholderText;
    Weak<Text> m_inputText;
    std::optional<Edit> m_edit;
    /// The text's own colour while a selection shows it in the selection's colour.
    std::optional<Color> m_unselectedColor;
    /// The text of a masked field, which its graphics do not show.
    std::optional<std::string> m_masked;
    Weak<ElementAnimation> m_cursorBlinkElementAnimation;
    std::function<void(const std::string&)> m_endAction;
    std::string m_endActionKey;
};

}  // namespace Pravix

#pragma once

#include "game/menus/popups/ZvPopupState.h"

namespace Tolvex {
class DefaultErrorPopupUIA;
class PopupHandle;
}  // namespace Tolvex

namespace Scrimlands {

namespace UI {

/// The connection-error and fatal-error prompt: a header, a text and one button, shown at once in the error layer,
/// above every state, until its button is pressed. Its texts are translation ids; each one without a translation
/// shows its fallback.
class ErrorPopup : public Object {
public:
    static constexpr std::string_view FALLBACK_TITLE = "Unknown Error";
    static constexpr std::string_view FALLBACK_TEXT = "Please restart the game.";
    static constexpr std::string_view FALLBACK_BUTTON = "Restart";

    /// What each text shows when it has no translation, as before the translations are loaded.
    struct Fallbacks {
        std::string_view title = FALLBACK_TITLE;
        std::string_view text = FALLBACK_TEXT;
        std::string_view button = FALLBACK_BUTTON;
    };

    /// The prompt lives as long as it shows; the caller need not keep it.
    ErrorPopup(const std::string& _title, const std::string& _text, const std::string& _buttonText,
               Action _buttonAction = {});
    ErrorPopup(const std::string& _title, const std::string& _text, const std::string& _buttonText,
               Action _buttonAction, Fallbacks fallbacks);

    bool IsDestroyed() const override;
    /// Closes it without running the button's action.
    void Destroy();

    /// The layout while it shows; null after.
    Tolvex::DefaultErrorPopupUIA* UIA() const { return m_uia.Get(); }

private:
    void OnButtonPressed();

    Ptr<Tolvex::PopupHandle> m_popupHandle;
    Ptr<Tolvex::DefaultErrorPopupUIA> m_uia;
    Action m_buttonAction;
};

}  // namespace UI

/// A notice with a title, a text and one button, shown at once in the error layer; its texts are shown as given.
class GenericPopup : public Object {
public:
    GenericPopup(const std::string& _title, const std::string& _text, const std::string& _buttonText,
                 Action _buttonAction = {});

    bool IsDestroyed() const override;
    void Destroy();

    Tolvex::DefaultErrorPopupUIA* UIA() const { return m_uia.Get(); }

private:
    void OnButtonPressed();

    Ptr<Tolvex::PopupHandle> m_popupHandle;
    Ptr<Tolvex::DefaultErrorPopupUIA> m_uia;
    Action m_buttonAction;
};

/// The same notice as a popup state, over the frozen screen; opened through `PopupManager::OpenGenericError`.
class GenericErrorPopup : public ZvPopupState {
public:
    GenericErrorPopup(std::string _title, std::string _text, std::string _buttonText, Action _buttonAction = {});

    Tolvex::DefaultErrorPopupUIA* ErrorUIA() const { return m_uia.Get(); }

protected:
    void OnEnter() override;

private:
    void OnButtonPressed();

    std::string m_title;
    std::string m_text;
    std::string m_buttonText;
    Action m_buttonAction;
    Ptr<Tolvex::DefaultErrorPopupUIA> m_uia;
};

}  // namespace Scrimlands

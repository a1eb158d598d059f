#pragma once

#include "game/menus/BaseUI.h"
#include "game/menus/popups/ZvPopupState.h"

namespace Scrimlands {

class ZVButtonContainerSettingsUIA;
class ZVButtonContentSettingsItemUIA;
class ZVContentLanguageSelectionUIA;

/// Lists every language with loaded translations, marks the one in use, and switches to another on a tap. It stays
/// open after a pick; the back button leaves it.
class LanguageSelectionPopup : public ZvPopupState {
public:
    static constexpr std::string_view ANALYTICS_ID = "LanguageSelectionPopup";

    /// One language's button.
    class Button : public BaseUI<ZVButtonContainerSettingsUIA> {
    public:
        Button(UIElement _parent, std::string _locale, LanguageSelectionPopup& _popup);

        const std::string& Locale() const { return m_locale; }
        /// The language in use: checkmarked, without outline, and not to be pressed.
        void SetSelected(bool _selected);
        bool Selected() const { return m_selected; }
        ZVButtonContentSettingsItemUIA* Content() const { return m_buttonContent.Get(); }
        void onClick();

    private:
        std::string m_locale;
        Weak<LanguageSelectionPopup> m_popup;
        Ptr<ZVButtonContentSettingsItemUIA> m_buttonContent;
        bool m_selected = false;
    };

    LanguageSelectionPopup();

    /// Makes the button's language the one in use and saves the choice.
    void selectLocale(Button& _button);
    /// Null when the language in use has no button.
    Button* SelectedButton() const { return m_selectedButton.Get(); }
    const std::vector<Ptr<Button>>& Buttons() const { return m_buttons; }

protected:
    void OnEnter() override;
    void OnFocus() override;

private:
    Ptr<ZVContentLanguageSelectionUIA> m_content;
    Weak<Button> m_selectedButton;
    std::vector<Ptr<Button>> m_buttons;
    std::string m_analyticsStateId{ANALYTICS_ID};
};

}  // namespace Scrimlands

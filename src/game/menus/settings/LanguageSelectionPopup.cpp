/*
 * Fills the popup with one button per available translation and applies a pick at once. A tap goes
 * from the button through its weak reference to the popup, which moves the mark from the old
 * button to the new one, switches the locale and saves the settings. The popup owns the buttons in
 * a list and keeps only a weak reference to the marked one, which is empty as long as no button
 * matches the desired locale.
 */
#include "game/menus/settings/LanguageSelectionPopup.h"

#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/managers/SettingsManager.h"
#include "game/layouts/buttons/ButtonHolders.h"
#include "game/layouts/buttons/SettingsButtonContents.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/settings/SettingsContents.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

constexpr char CLICK[] = "language_click";
constexpr std::string_view LANGUAGE_FONT = "fonts/language_names";

}  // namespace

LanguageSelectionPopup::Button::Button(UIElement _parent, std::string _locale, LanguageSelectionPopup& _popup)
    : BaseUI(_parent), m_locale(std::move(_locale)), m_popup(&_popup) {
    ZVButtonBaseUIA& button = UIA()->ZVButtonBase();
    button.SetParameterButtonAction(CLICK);
    // The action is bound under the same key that the button was given just above; the two have to
    // agree for a tap to reach onClick.
    button.SetAction(CLICK, Bind(this, &Button::onClick));
    button.SetParameterOuterOutlineVisible(true);
    button.SetParameterButtonControllerEnabled(true);
    m_buttonContent = New<ZVButtonContentSettingsItemUIA>(button.ContentContainer());
    ZVTextHeaderAutosizeUIA& header = m_buttonContent->ZVTextHeaderAutosize();
    header.SetParameterTextLocaId("");
    // The name is derived from the button's own locale and not from the current language, so each
    // entry is set as a ready text with a font of its own, and the localized font is turned off.
    header.SetParameterTextString(Tolvex::LocalizationManager::GetLocaleName(m_locale));
    header.SetParameterTextFont(std::string(LANGUAGE_FONT));
    header.SetParameterLocalizedFont(false);
    m_buttonContent->ZVTextDescription().SetParameterTextLocaId("");
    m_buttonContent->ZVTextDescription().SetParameterTextString("");
}

void LanguageSelectionPopup::Button::SetSelected(bool _selected) {
    m_selected = _selected;
    // The flag is stored before this check, so Selected() answers correctly even when there is no
    // layout to update.
    if (!UIA()) return;
    ZVButtonBaseUIA& button = UIA()->ZVButtonBase();
    button.SetParameterOuterOutlineVisible(!_selected);
    button.SetParameterButtonControllerEnabled(!_selected);
    if (m_buttonContent) m_buttonContent->SetParameterCheckmarkVisible(_selected);
}

void LanguageSelectionPopup::Button::onClick() {
    // The button does not keep the popup alive: once the popup is gone, a tap does nothing.
    if (LanguageSelectionPopup* popup = m_popup.Get()) popup->selectLocale(*this);
}

LanguageSelectionPopup::LanguageSelectionPopup() : ZvPopupState(std::string(ANALYTICS_ID)) {}

void LanguageSelectionPopup::OnEnter() {
    ZvPopupState::OnEnter();
    Tolvex::LocalizationManager& texts = App::LocalizationManager();
    const std::string desired = texts.GetDesiredLocale();
    m_content = New<ZVContentLanguageSelectionUIA>(UIA()->BaseElement());
    for (const std::string& locale : texts.AvailableTranslations()) {
        auto button = New<Button>(m_content->ButtonList(), locale, *this);
        const bool selected = locale == desired;
        button->SetSelected(selected);
        // This has to come before the move below, which hands the pointer over to the list and
        // leaves the local one empty.
        if (selected) m_selectedButton = button;
        m_buttons.push_back(std::move(button));
    }
}

void LanguageSelectionPopup::selectLocale(Button& _button) {
    // Unmarking comes before marking. If the marked button itself is passed in, it is cleared and
    // then marked again, so it ends up selected.
    if (Button* selected = m_selectedButton.Get()) selected->SetSelected(false);
    m_selectedButton = &_button;
    _button.SetSelected(true);
    App::LocalizationManager().SetLocale(_button.Locale());
    // Saved last, so that the new locale is already in place when the settings are written.
    App::SettingsManager().Save();
}

void LanguageSelectionPopup::OnFocus() {
    ZvPopupState::OnFocus();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        // Hiding everything first leaves the back button, shown next, as the one thing on the
        // overlay; the other way round it would be hidden again.
        overlay->HideAll();
        overlay->ShowBackButton(Bind(this, &LanguageSelectionPopup::Exit));
    }
}

}  // namespace Scrimlands

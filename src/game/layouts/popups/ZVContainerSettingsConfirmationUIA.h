/*
 * Declares a confirmation dialog whose wording and confirm colours are parameters, while its
 * cancel button is fixed. The defaults describe deleting an account; another use replaces the text
 * ids and colours and keeps the same elements. Handles for the card and the network error come
 * from the two parts classes it inherits, and those for the lines and buttons are its own.
 */
#pragma once

#include "game/layouts/common/DialogCards.h"

namespace Scrimlands {

struct ZVContainerSettingsConfirmationParams {
    Color m_containerColorWithPopup = "FFFFFF";
    bool m_errorPopup = false;
    // This and the next two are text ids, handed to TextId by the constructor, and not the words
    // to show.
    std::string m_settingsConfirmationHeader = "delete_confirmation_header";
    std::string m_settingsConfirmationText = "delete_confirmation_body";
    std::string m_settingsConfirmationConfirmButtonText = "delete_account";
    Color m_settingsConfirmationButtonColor = "F72D45";
    Color m_settingsConfirmationButtonTextColor = "FFFFFF";
};

/// Asks whether the player is sure of a step that cannot be undone, such as deleting the account.
class ZVContainerSettingsConfirmationUIA : public ParameterizedAssembly<ZVContainerSettingsConfirmationParams>,
                                           public DialogCardParts,
                                           public NetworkErrorParts {
public:
    explicit ZVContainerSettingsConfirmationUIA(UIElement parent = {}, Params params = {});

    void SetParameterContainerColorWithPopup(Color value) { Set(m_parameters.m_containerColorWithPopup, value); }
    void SetParameterErrorPopup(bool value) { Set(m_parameters.m_errorPopup, value); }
    void SetParameterSettingsConfirmationHeader(const std::string& value) {
        Set(m_parameters.m_settingsConfirmationHeader, value);
    }
    void SetParameterSettingsConfirmationText(const std::string& value) {
        Set(m_parameters.m_settingsConfirmationText, value);
    }
    // Changes the caption alone. The button is still reached through DeleteButton and keeps its
    // "delete_account_button" key, whatever step is being confirmed.
    void SetParameterSettingsConfirmationConfirmButtonText(const std::string& value) {
        Set(m_parameters.m_settingsConfirmationConfirmButtonText, value);
    }
    void SetParameterSettingsConfirmationButtonColor(Color value) {
        Set(m_parameters.m_settingsConfirmationButtonColor, value);
    }
    void SetParameterSettingsConfirmationButtonTextColor(Color value) {
        Set(m_parameters.m_settingsConfirmationButtonTextColor, value);
    }

    Exposed<UIElement> ConfirmationHeaderText;
    Exposed<Text> ConfirmationHeaderTextGraphics;
    Exposed<Text> Text1Graphics;
    Exposed<UIElement> ButtonContainer;
    Exposed<UIElement> DeleteButton;
    Exposed<Image> DeleteButtonGraphics;
    Exposed<Pravix::Button> DeleteButtonController;
    // Belongs to the delete button, as ContentContainer3 belongs to the cancel button.
    Exposed<UIElement> ContentContainer2;
    Exposed<UIElement> CancelButton;
    Exposed<Image> CancelButtonGraphics;
    Exposed<Pravix::Button> CancelButtonController;
    Exposed<UIElement> ContentContainer3;
};

}  // namespace Scrimlands

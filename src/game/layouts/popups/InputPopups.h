#pragma once

#include "game/layouts/common/Design.h"

namespace Pravix {
class InputField;
}  // namespace Pravix

namespace Scrimlands {

struct NameChangePopupParams {
    std::string m_label;   // stored only
    std::string m_label2;  // stored only
    std::string m_confirmName;
    std::string m_randomizeName;
};

/// Asks for the player's name. The parameters of its two buttons are localisation ids.
class NameChangePopupUIA : public ParameterizedAssembly<NameChangePopupParams> {
public:
    explicit NameChangePopupUIA(UIElement parent = {}, Params params = {});

    void SetParameterLabel(const std::string& value) { Set(m_parameters.m_label, value); }
    void SetParameterLabel2(const std::string& value) { Set(m_parameters.m_label2, value); }
    void SetParameterConfirmName(const std::string& value) { Set(m_parameters.m_confirmName, value); }
    void SetParameterRandomizeName(const std::string& value) { Set(m_parameters.m_randomizeName, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> Label;
    Exposed<Text> LabelGraphics;
    Exposed<InputField> LabelController;
    Exposed<UIElement> Label2;
    Exposed<Text> Label2graphics;
    Exposed<InputField> Label2controller;
    Exposed<UIElement> InputText;
    Exposed<Text> InputTextGraphics;
    Exposed<InputField> InputTextController;

private:
    void BuildHeaders(ElementBuilder column);
    void BuildInput(ElementBuilder column);
};

/// An early mock-up of the name popup.
class NameChangePopup : public LayoutAssembly {
public:
    explicit NameChangePopup(UIElement parent = {});
};

struct GeneralInputPopupParams {
    std::string m_label;
};

/// A label over one line of text to edit and an "OK" button.
class GeneralInputPopupUIA : public ParameterizedAssembly<GeneralInputPopupParams> {
public:
    explicit GeneralInputPopupUIA(UIElement parent = {}, Params params = {});

    void SetParameterLabel(const std::string& value) { Set(m_parameters.m_label, value); }

    Exposed<UIElement> Label;
    Exposed<Text> LabelGraphics;
    Exposed<InputField> LabelController;
    Exposed<UIElement> InputText;
    Exposed<Text> InputTextGraphics;
    Exposed<InputField> InputTextController;
};

struct PopupTitleParams {
    std::string m_textLocaId;
};

/// A popup's title: a heading in a band across the top of the screen, between the back button and the right edge.
class PopupTitleUIA : public ParameterizedAssembly<PopupTitleParams> {
public:
    explicit PopupTitleUIA(UIElement parent = {}, Params params = {});

    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }

    Exposed<Text> TitleGraphics;
};

struct SignInPromptParams {
    std::string m_title;
    std::string m_message;
};

/// Asks for a name and a password in front of the account service's sign-in page: a title, what the page says, a
/// field for each, and "Cancel" and "Sign in" buttons (action keys "sign_in_cancel" and "sign_in_confirm").
class SignInPromptUIA : public ParameterizedAssembly<SignInPromptParams> {
public:
    explicit SignInPromptUIA(UIElement parent = {}, Params params = {});

    void SetParameterTitle(const std::string& value) { Set(m_parameters.m_title, value); }
    void SetParameterMessage(const std::string& value) { Set(m_parameters.m_message, value); }

    Exposed<Text> TitleGraphics;
    Exposed<Text> MessageGraphics;
    Exposed<UIElement> NameInput;
    Exposed<InputField> NameController;
    Exposed<UIElement> PasswordInput;
    Exposed<InputField> PasswordController;
};

}  // namespace Scrimlands

#pragma once

#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

/// The face of the button that joins the chat group.
class ZVButtonContentDiscordLoginUIA : public LayoutAssembly {
public:
    explicit ZVButtonContentDiscordLoginUIA(UIElement parent = {});

    Exposed<Image> BaseElementGraphics;
};

struct ZVButtonContentZelvaneSignInParams {
    bool m_signedIn = false;
    std::string m_buttonText = "Sign in";
    std::string m_image;  // stored only
    Color m_buttonColor = "3095C1";
    std::string m_textLocaId = "sign_in";
};

/// The face of the sign-in button, ticked once signed in.
class ZVButtonContentZelvaneSignInUIA : public ParameterizedAssembly<ZVButtonContentZelvaneSignInParams> {
public:
    explicit ZVButtonContentZelvaneSignInUIA(UIElement parent = {}, Params params = {});

    void SetParameterSignedIn(bool value) { Set(m_parameters.m_signedIn, value); }
    void SetParameterButtonText(const std::string& value) { Set(m_parameters.m_buttonText, value); }
    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }
    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }

    Exposed<Image> BaseElementGraphics;
};

struct ZVButtonContentSettingsItemParams {
    Color m_buttonColor = "FFFFFF";
    bool m_checkmarkVisible = false;
};

/// A row of a settings or language list: a name, a value and a tick.
class ZVButtonContentSettingsItemUIA : public ParameterizedAssembly<ZVButtonContentSettingsItemParams> {
public:
    explicit ZVButtonContentSettingsItemUIA(UIElement parent = {}, Params params = {});

    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }
    void SetParameterCheckmarkVisible(bool value) { Set(m_parameters.m_checkmarkVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize;
    Exposed<ZVTextDescriptionUIA> ZVTextDescription;
};

}  // namespace Scrimlands

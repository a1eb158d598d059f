#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/popups/ZVPopupGeneralInputUIA.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVContentSettingsPlayerIDParams {
    bool m_imageVisible = true;  // stored only
    Color m_rectColor = "FFFFFF";
    Color m_colorRectColorDark = "333333";  // stored only
};

/// A label and a field that shows the player's id when it is tapped.
class ZVContentSettingsPlayerIDUIA : public ParameterizedAssembly<ZVContentSettingsPlayerIDParams> {
public:
    explicit ZVContentSettingsPlayerIDUIA(UIElement parent = {}, Params params = {});

    void SetParameterImageVisible(bool value) { Set(m_parameters.m_imageVisible, value); }
    void SetParameterRectColor(Color value) { Set(m_parameters.m_rectColor, value); }
    void SetParameterColorRectColorDark(Color value) { Set(m_parameters.m_colorRectColorDark, value); }

    Exposed<ZVTextHeaderAutosizeUIA> PlayerIdText;
};

/// The settings panel: two columns of empty buttons, which its owner fills, and the game's version.
class ZVContentSettingsUIA : public LayoutAssembly {
public:
    explicit ZVContentSettingsUIA(UIElement parent = {});

    Exposed<Image> BaseElementGraphics;
    Exposed<ZVPopupGeneralInputUIA> NameInput;
    Exposed<ZVButtonBaseUIA> LanguageButton;
    Exposed<ZVButtonBaseUIA> PerformanceButton;
    Exposed<ZVButtonBaseUIA> SoundsButton;
    Exposed<ZVButtonBaseUIA> ZvSignInButton;
    Exposed<ZVButtonBaseUIA> DiscordButton;
    Exposed<ZVButtonBaseUIA> SupporButton;
    Exposed<ZVContentSettingsPlayerIDUIA> PlayerId;
    Exposed<ZVButtonBaseUIA> SkipTutorialButton;
    Exposed<ZVButtonBaseUIA> PrivacyPolicyButton;
    Exposed<ZVButtonBaseUIA> TosButton;
    Exposed<ZVButtonBaseUIA> DeleteAccount;
    Exposed<ZVButtonBaseUIA> ChangeConsent;
    Exposed<ZVTextHeaderAutosizeUIA> VersionNumber;

private:
    void BuildPreferences(ElementBuilder side);
    void BuildSupport(ElementBuilder side);
    void BuildVersion(ElementBuilder side);
};

/// A scrolling column for the buttons of the languages.
class ZVContentLanguageSelectionUIA : public LayoutAssembly {
public:
    explicit ZVContentLanguageSelectionUIA(UIElement parent = {});

    Exposed<UIElement> ButtonList;
};

}  // namespace Scrimlands

/*
 * Declares the consent step and the login step of the start-up screen. Both give their owner the
 * elements, images and button controllers made by the constructor, and the owner reacts to presses
 * through the controllers. The login step also has settings for the text ids of its buttons, which
 * can be given at construction or changed later.
 */
#pragma once

#include "game/layouts/common/Design.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

/// Asks the player to accept the terms of service and the privacy policy.
class ZVContentLoadingToSUIA : public LayoutAssembly {
public:
    explicit ZVContentLoadingToSUIA(UIElement parent = {});

    Exposed<UIElement> WelcomeTextContainer;
    Exposed<UIElement> ToSContainer;
    Exposed<Image> ToSContainerGraphics;
    Exposed<Button> ToSContainerController;
    Exposed<UIElement> ContentContainer;
    Exposed<UIElement> PPContainer;
    Exposed<Image> PPContainerGraphics;
    Exposed<Button> PPContainerController;
    Exposed<UIElement> ContentContainer1;
    Exposed<UIElement> InfoContainer;
    Exposed<UIElement> StartContainer;
    Exposed<UIElement> ConsentButton;
    Exposed<Image> ConsentButtonGraphics;
    Exposed<Button> ConsentButtonController;
    Exposed<UIElement> ContentContainer2;
};

// These are text ids, although the defaults read like captions: each goes to TextId of its button.
// Button 1 puts the login off, button 2 starts it.
struct ZVContentLoadingZelvaneLoginParams {
    std::string m_button1LocaId = "Later";
    std::string m_button2LocaId = "Log In";
};

/// Offers to log in to an account, now or later.
class ZVContentLoadingZelvaneLoginUIA : public ParameterizedAssembly<ZVContentLoadingZelvaneLoginParams> {
public:
    explicit ZVContentLoadingZelvaneLoginUIA(UIElement parent = {}, Params params = {});

    void SetParameterButton1LocaId(const std::string& value) { Set(m_parameters.m_button1LocaId, value); }
    void SetParameterButton2LocaId(const std::string& value) { Set(m_parameters.m_button2LocaId, value); }

    Exposed<UIElement> WelcomeTextContainer;
    // The heading inside WelcomeTextContainer, exposed as its own type so that the owner reaches
    // the widget and not only its container.
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize;
    Exposed<UIElement> InfoContainer;
    Exposed<ZVTextDescriptionUIA> ZVTextDescription;
    Exposed<UIElement> LaterContainer;
    Exposed<Image> LaterContainerGraphics;
    Exposed<Button> LaterContainerController;
    Exposed<UIElement> ContentContainer;
    Exposed<UIElement> LoginContainer;
    Exposed<Image> LoginContainerGraphics;
    Exposed<Button> LoginContainerController;
    Exposed<UIElement> ContentContainer1;
};

}  // namespace Scrimlands

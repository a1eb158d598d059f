/*
 * Declares the sign-in button and the social network button, each set up by a parameter struct and
 * changed field by field through its setters. The public handles give an owner the button
 * controller and the base graphics.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct SignInButtonParams {
    // Switches the tick and nothing else, so the caller changes m_buttonText as well if the
    // wording should follow.
    bool m_signedIn = false;
    std::string m_buttonText = "Sign in";
    std::string m_image = "zelvane_partner_logo";
    Color m_buttonColor = "3095C1";
};

/// Signs in to the partner's account, and shows a check mark once that is done.
class SignInButtonUIA : public ParameterizedAssembly<SignInButtonParams> {
public:
    explicit SignInButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterSignedIn(bool value) { Set(m_parameters.m_signedIn, value); }
    void SetParameterButtonText(const std::string& value) { Set(m_parameters.m_buttonText, value); }
    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }
    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
};

struct SocialButtonParams {
    // Drawn in the base and again inside the ring. The setter serves both, whereas
    // BaseElementGraphics reaches just the base image.
    std::string m_socialIcon = "social_icon_tiktok";
    bool m_socialActive = false;  // stored only
    bool m_outline = false;
    // Matters while m_outline is true, since the ring is inactive otherwise.
    Color m_outlineColor = "FFCC00";
};

/// A round link to a social network, optionally in a ring.
class SocialButtonUIA : public ParameterizedAssembly<SocialButtonParams> {
public:
    explicit SocialButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterSocialIcon(const std::string& value) { Set(m_parameters.m_socialIcon, value); }
    void SetParameterSocialActive(bool value) { Set(m_parameters.m_socialActive, value); }
    void SetParameterOutline(bool value) { Set(m_parameters.m_outline, value); }
    void SetParameterOutlineColor(Color value) { Set(m_parameters.m_outlineColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;
};

}  // namespace Scrimlands

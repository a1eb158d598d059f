/*
 * Declares the two tickets that stand for the season's free and premium tracks. They are separate
 * classes with the same set of parameters and differ in their defaults and in the art that their
 * constructors draw. Shared templates build both, reading the parameters and filling the two
 * exposed members by name, so a name changed in one class has to change in the other and in the
 * templates.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// The defaults describe a ticket that is already owned: ticked, with its XP icon, no call to
// action and a button that doesn't respond.
struct ZVButtonSeasonFreePassParams {
    bool m_flashEnabled = false;  // stored only
    Color m_tintColor = "FFFFFF";
    // The free ticket can't be pressed until this is set, whatever m_buttonAction holds.
    bool m_buttonControllerEnabled = false;
    // The default is an ordinary string and is passed to the button like any other action, so a
    // pressable ticket needs a real one set.
    std::string m_buttonAction = "not_set";
    bool m_shearEnabled = true;
    // Shows the white outline around the ticket, which reaches 5 beyond its edges.
    bool m_outerOutlineVisible = false;
    bool m_xpIconVisible = true;
    std::string m_topText = "FREE";
    std::string m_bottomText = "PASS";
    bool m_checkmarkVisible = true;
    std::string m_getText = "GET!";
    bool m_getTextVisible = false;
    // The upper limit of the ticket's size. The height fills the container up to this value and
    // the width follows from the height, so one number scales the whole ticket.
    float m_maxSize = 180;
};

/// The grey ticket of the season's free track.
class ZVButtonSeasonFreePassUIA : public ParameterizedAssembly<ZVButtonSeasonFreePassParams> {
public:
    explicit ZVButtonSeasonFreePassUIA(UIElement parent = {}, Params params = {});

    void SetParameterFlashEnabled(bool value) { Set(m_parameters.m_flashEnabled, value); }
    void SetParameterTintColor(Color value) { Set(m_parameters.m_tintColor, value); }
    void SetParameterButtonControllerEnabled(bool value) { Set(m_parameters.m_buttonControllerEnabled, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterShearEnabled(bool value) { Set(m_parameters.m_shearEnabled, value); }
    void SetParameterOuterOutlineVisible(bool value) { Set(m_parameters.m_outerOutlineVisible, value); }
    void SetParameterXpIconVisible(bool value) { Set(m_parameters.m_xpIconVisible, value); }
    void SetParameterTopText(const std::string& value) { Set(m_parameters.m_topText, value); }
    void SetParameterBottomText(const std::string& value) { Set(m_parameters.m_bottomText, value); }
    void SetParameterCheckmarkVisible(bool value) { Set(m_parameters.m_checkmarkVisible, value); }
    void SetParameterGetText(const std::string& value) { Set(m_parameters.m_getText, value); }
    void SetParameterGetTextVisible(bool value) { Set(m_parameters.m_getTextVisible, value); }
    void SetParameterMaxSize(float value) { Set(m_parameters.m_maxSize, value); }

    // Carries the slant of the whole ticket. The texts have a shear of their own, which
    // m_shearEnabled doesn't touch.
    Exposed<TransformModifier> BaseElementModifier;
    Exposed<Button> BaseElementController;
};

// The defaults describe a ticket still on offer: outlined, pressable and calling "GET!", without
// tick or XP icon. To show it as owned, a caller has to change these flags one by one, as no
// single field switches between the two states.
struct ZVButtonSeasonPremiumPassParams {
    // Shows the claim flash over the ticket's face; here, unlike on the free ticket, the
    // constructor reads the flag.
    bool m_flashEnabled = false;
    Color m_tintColor = "FFFFFF";
    bool m_buttonControllerEnabled = true;
    std::string m_buttonAction = "not_set";
    // Off by default, while the free ticket has it on.
    bool m_shearEnabled = false;
    bool m_outerOutlineVisible = true;
    bool m_xpIconVisible = false;
    std::string m_topText = "PREMIUM";
    std::string m_bottomText = "PASS";
    bool m_checkmarkVisible = false;
    std::string m_getText = "GET!";
    // Independent of m_buttonControllerEnabled: hiding the text leaves the button pressable, and
    // disabling the button leaves the text in place.
    bool m_getTextVisible = true;
    float m_maxSize = 180;
};

/// The ticket of the season's premium track.
class ZVButtonSeasonPremiumPassUIA : public ParameterizedAssembly<ZVButtonSeasonPremiumPassParams> {
public:
    // Taking the parameters by value lets the constructor move them into the base, which spares a
    // second copy of the strings.
    explicit ZVButtonSeasonPremiumPassUIA(UIElement parent = {}, Params params = {});

    void SetParameterFlashEnabled(bool value) { Set(m_parameters.m_flashEnabled, value); }
    void SetParameterTintColor(Color value) { Set(m_parameters.m_tintColor, value); }
    void SetParameterButtonControllerEnabled(bool value) { Set(m_parameters.m_buttonControllerEnabled, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterShearEnabled(bool value) { Set(m_parameters.m_shearEnabled, value); }
    void SetParameterOuterOutlineVisible(bool value) { Set(m_parameters.m_outerOutlineVisible, value); }
    void SetParameterXpIconVisible(bool value) { Set(m_parameters.m_xpIconVisible, value); }
    void SetParameterTopText(const std::string& value) { Set(m_parameters.m_topText, value); }
    void SetParameterBottomText(const std::string& value) { Set(m_parameters.m_bottomText, value); }
    void SetParameterCheckmarkVisible(bool value) { Set(m_parameters.m_checkmarkVisible, value); }
    void SetParameterGetText(const std::string& value) { Set(m_parameters.m_getText, value); }
    void SetParameterGetTextVisible(bool value) { Set(m_parameters.m_getTextVisible, value); }
    void SetParameterMaxSize(float value) { Set(m_parameters.m_maxSize, value); }

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<Button> BaseElementController;
};

}  // namespace Scrimlands

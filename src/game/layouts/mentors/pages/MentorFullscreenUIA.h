/*
 * Declares the page of a single mentor, with plain values going in through the parameters and
 * built elements coming out through the Exposed members. Texts, pictures, colours and flags are
 * set one by one. The steps and the social links have no parameter: code that supplies them works
 * on Content and Socials, which exist once the constructor has run.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// The defaults are sample content, so a page made without parameters shows a complete made-up
// mentor. A caller has to set each shown value that should differ, the flag and the country
// separately.
struct MentorFullscreenParams {
    Color m_cardColor = "FFFFFF";
    std::string m_mentorImage = "images/mentors/mentor_bmx_riovantel_slanted";
    std::string m_subtitleText = "Core Mentor";
    std::string m_mentorName = "Rio Vantel";
    std::string m_styleIcon = "reward_trick_card_dark";
    // Hides the icon alone; the subtitle in the same row stays.
    bool m_styleIconVisible = true;
    std::string m_mentorLevel = "3";  // stored only
    // A colour for the portrait and not an amount, despite the name.
    Color m_mentorImageDarkening = "FFFFFF";
    bool m_levelVisible = true;  // stored only
    bool m_lockVisible = false;
    bool m_upgradeAvailable = false;                // stored only
    std::string m_infoText = "Upgrade to Level 3";  // stored only
    bool m_priceVisible = true;                     // stored only
    std::string m_buttonAction = "open_mentor";     // stored only
    std::string m_country = "Norhaven";
    std::string m_flag = "flag_norhaven";
    // Used as a text id, not as the text to show.
    std::string m_quote = "Every line starts with one more try.";
    // The share of the progress line that is filled, from 0 to 1. It is not worked out from the
    // steps, so whoever changes them sets it as well.
    float m_pathLineFill = 0.5f;
    std::string m_quote2 = "-";  // stored only
};

/// One mentor's page: their scrolling path of levels beside who they are.
class MentorFullscreenUIA : public ParameterizedAssembly<MentorFullscreenParams> {
public:
    explicit MentorFullscreenUIA(UIElement parent = {}, Params params = {});

    void SetParameterCardColor(Color value) { Set(m_parameters.m_cardColor, value); }
    void SetParameterMentorImage(const std::string& value) { Set(m_parameters.m_mentorImage, value); }
    void SetParameterSubtitleText(const std::string& value) { Set(m_parameters.m_subtitleText, value); }
    void SetParameterMentorName(const std::string& value) { Set(m_parameters.m_mentorName, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterStyleIconVisible(bool value) { Set(m_parameters.m_styleIconVisible, value); }
    void SetParameterMentorLevel(const std::string& value) { Set(m_parameters.m_mentorLevel, value); }
    void SetParameterMentorImageDarkening(Color value) { Set(m_parameters.m_mentorImageDarkening, value); }
    void SetParameterLevelVisible(bool value) { Set(m_parameters.m_levelVisible, value); }
    void SetParameterLockVisible(bool value) { Set(m_parameters.m_lockVisible, value); }
    void SetParameterUpgradeAvailable(bool value) { Set(m_parameters.m_upgradeAvailable, value); }
    void SetParameterInfoText(const std::string& value) { Set(m_parameters.m_infoText, value); }
    void SetParameterPriceVisible(bool value) { Set(m_parameters.m_priceVisible, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterCountry(const std::string& value) { Set(m_parameters.m_country, value); }
    void SetParameterFlag(const std::string& value) { Set(m_parameters.m_flag, value); }
    void SetParameterQuote(const std::string& value) { Set(m_parameters.m_quote, value); }
    void SetParameterPathLineFill(float value) { Set(m_parameters.m_pathLineFill, value); }
    void SetParameterQuote2(const std::string& value) { Set(m_parameters.m_quote2, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> Socials;
    Exposed<UIElement> Scroller;
    // Needs the Pravix:: prefix, because the bare name Scroller means the element declared just
    // above.
    Exposed<Pravix::Scroller> ScrollerController;
    // Parent of the steps and also of the line that runs behind them.
    Exposed<UIElement> Content;

private:
    void BuildProfile(ElementBuilder card);
    void BuildPath(ElementBuilder card);
};

}  // namespace Scrimlands

/*
 * Declares the assemblies for a sport's mentors page: the page itself, the stats column it holds
 * and the card for one mentor. Each takes a plain struct of defaults in its constructor, and each
 * setter hands one field of that struct and the new value to Set, so values can also change after
 * construction. The page exposes its stats column as a typed member, while for cards it offers
 * just the Grid element.
 */
#pragma once

#include "game/layouts/tokens/ResourceWidgets.h"

namespace Scrimlands {

struct MentorStatsWindowParams {
    Color m_sportColor = "E16847";
};

/// The column of a sport's stats beside its mentors.
class MentorStatsWindowUIA : public ParameterizedAssembly<MentorStatsWindowParams> {
public:
    explicit MentorStatsWindowUIA(UIElement parent = {}, Params params = {});

    // Goes through Set instead of assigning to the field; code that writes to m_parameters
    // directly would bypass whatever Set does with a new value.
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> StatList;
};

// Both defaults name BMX and they are separate strings, so a page for another sport needs both
// texts; changing one leaves the other reading BMX.
struct MentorsMenuParams {
    std::string m_mentorsHeaderText = "BMX Mentors";
    std::string m_statsHeaderText = "BMX Stats";
};

/// The screen of one sport's mentors: a grid for their cards, and the stats.
class MentorsMenuUIA : public ParameterizedAssembly<MentorsMenuParams> {
public:
    explicit MentorsMenuUIA(UIElement parent = {}, Params params = {});

    void SetParameterMentorsHeaderText(const std::string& value) { Set(m_parameters.m_mentorsHeaderText, value); }
    void SetParameterStatsHeaderText(const std::string& value) { Set(m_parameters.m_statsHeaderText, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> MentorsContainer;
    Exposed<UIElement> Grid;
    // Typed as the assembly so that its SetParameterSportColor can be reached from here; the
    // page's own parameters hold no colour.
    Exposed<MentorStatsWindowUIA> MentorStatsWindow;
};

// The flags are independent: SetParameterLockVisible(true) hands just its own field to Set, so
// m_levelVisible stays true until it is set as well.
struct MentorCardParams {
    Color m_cardColor = "FFFFFF";
    std::string m_mentorImage = "images/mentors/mentor_bmx_riovantel_slanted";
    std::string m_subtitleText = "Core Mentor";
    std::string m_mentorName = "Rio Vantel";
    std::string m_styleIcon = "reward_trick_card_dark";
    bool m_styleIconVisible = true;
    // Text, not a number, and nothing here links it to m_infoText: a mentor going from level 3 to
    // 4 needs "4" here and "Upgrade to Level 5" there.
    std::string m_mentorLevel = "3";
    Color m_mentorImageDarkening = "FFFFFF";
    bool m_levelVisible = true;
    bool m_lockVisible = false;
    bool m_upgradeAvailable = false;
    std::string m_infoText = "Upgrade to Level 4";
    bool m_priceVisible = true;
    std::string m_buttonAction = "open_mentor";  // stored only
    float m_mentorNameWidth = 0.75f;
    float m_mentorNameFontSize = 80;
};

/// A mentor with their level or lock, and what the next upgrade costs.
class MentorCardUIA : public ParameterizedAssembly<MentorCardParams> {
public:
    explicit MentorCardUIA(UIElement parent = {}, Params params = {});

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
    void SetParameterMentorNameWidth(float value) { Set(m_parameters.m_mentorNameWidth, value); }
    void SetParameterMentorNameFontSize(float value) { Set(m_parameters.m_mentorNameFontSize, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> Info;
    Exposed<Image> InfoGraphics;
    // The parameters say with m_priceVisible whether a price shows but carry no amount, so an
    // owner reaches the cost itself through this member.
    Exposed<ResourceCostUIA> ResourceCost;

private:
    void BuildBottom(ElementBuilder content);
};

}  // namespace Scrimlands

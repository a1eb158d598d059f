/*
 * Settings and handles for the reveal of a new trick. Setters write to the parameters, which the
 * constructor and its two private helpers hand to the elements through Use or UseAsText.
 */
#pragma once

#include "game/layouts/timers/TimeIndicators.h"

namespace Scrimlands {

struct RewardClaim_newTrickParams {
    std::string m_trickIcon = "trick_skate_TEMP";
    std::string m_styleIcon = "wild_icon";  // stored only
    std::string m_trickName = "Trick Name";
    // The number alone, as the caption beneath it is separate text; UseAsText turns it into text
    // for the plate.
    float m_trickPoints = 1200;
    float m_level = 1;  // stored only
    Color m_trickIconColor = "FFFFFF";
    // Goes to a backdrop whose image is not drawn, unlike m_styleCard, which is the visible icon
    // on the points plate.
    std::string m_styleCardBackground = "trick_card_bg_wild";
    std::string m_styleCorner = "card_corner_wild";  // stored only
    Color m_styleColor = "8EE4D7";                   // stored only
    // A complete phrase shown in capitals above the name; rarity, sport and kind are not separate
    // settings.
    std::string m_trickType = "Common BMX Air Trick";
    std::string m_styleCard = "reward_trick_card_wild";
    std::string m_style = "Wild";
    // Heads the time row. That title starts inactive, and setting this text does not activate it.
    std::string m_timeCopy = "Trick Length";
};

/// Reveals a newly unlocked trick: its picture beside its name, style and points.
class RewardClaim_newTrickUIA : public ParameterizedAssembly<RewardClaim_newTrickParams> {
public:
    explicit RewardClaim_newTrickUIA(UIElement parent = {}, Params params = {});

    void SetParameterTrickIcon(const std::string& value) { Set(m_parameters.m_trickIcon, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterTrickPoints(float value) { Set(m_parameters.m_trickPoints, value); }
    void SetParameterLevel(float value) { Set(m_parameters.m_level, value); }
    void SetParameterTrickIconColor(Color value) { Set(m_parameters.m_trickIconColor, value); }
    void SetParameterStyleCardBackground(const std::string& value) { Set(m_parameters.m_styleCardBackground, value); }
    void SetParameterStyleCorner(const std::string& value) { Set(m_parameters.m_styleCorner, value); }
    void SetParameterStyleColor(Color value) { Set(m_parameters.m_styleColor, value); }
    void SetParameterTrickType(const std::string& value) { Set(m_parameters.m_trickType, value); }
    void SetParameterStyleCard(const std::string& value) { Set(m_parameters.m_styleCard, value); }
    void SetParameterStyle(const std::string& value) { Set(m_parameters.m_style, value); }
    void SetParameterTimeCopy(const std::string& value) { Set(m_parameters.m_timeCopy, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;
    // Sits in a row that starts inactive, so changing the indicator has no visible result until
    // its parent is activated as well.
    Exposed<TimeIndicatorUIA> TimeIndicator;
    // Starts inactive and empty: whoever fills it also has to switch it on.
    Exposed<UIElement> ModifierList;

private:
    // Both helpers read m_parameters and append to the list they are given. The constructor calls
    // each once, before Initialized; a second call would add the same parts again.
    void BuildPoints(ElementBuilder details);
    void BuildHiddenDetails(ElementBuilder details);
};

}  // namespace Scrimlands

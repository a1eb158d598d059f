/*
 * Declares two cards, each as a struct of parameters and a class that keeps them in m_parameters
 * through ParameterizedAssembly. A caller hands the whole struct to the constructor, then changes
 * single values through the SetParameter methods, which pass the stored field and the new value to
 * Set instead of assigning it. The public Exposed members give access to parts of a card, while
 * BuildInfoBox stays private to it.
 */
#pragma once

#include "game/layouts/common/Design.h"

// Earlier designs of the small trick cards: the card of a run and the card slot of a track spot.

namespace Scrimlands {

// The name alone is enough for the Exposed<TimeIndicatorUIA> member of TrickCardSlot, so this
// header includes no definition. Code that works with the indicator itself needs the full type.
class TimeIndicatorUIA;

// The initial values make a default Params a complete sample card. Plain braces fill the fields in
// the order written here, so moving a field changes what such a list means.
struct TrickCardIngameOLDParams {
    std::string m_trickIcon = "trick_bmx_superman";
    std::string m_styleIcon = "dark_icon";
    std::string m_trickName = "Seatgrab Superman";
    float m_trickPoints = 3500;
    /// The card's height.
    float m_maxSize = 160;
    // Independent of the score: a card of 3500 points with this switched on still stores 3500 in
    // m_trickPoints.
    bool m_multiplier = false;
    std::string m_cardImage = "trick_card_ingame_dark";
};

/// The earlier card of a run: one card picture as background and border, the trick's picture, style icon, name and
/// score, and an "x2" badge.
class TrickCardIngameOLDUIA : public ParameterizedAssembly<TrickCardIngameOLDParams> {
public:
    // With both arguments defaulted this is the default constructor too, and explicit keeps a bare
    // UIElement from being converted to a card silently.
    explicit TrickCardIngameOLDUIA(UIElement parent = {}, Params params = {});

    void SetParameterTrickIcon(const std::string& value) { Set(m_parameters.m_trickIcon, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterTrickPoints(float value) { Set(m_parameters.m_trickPoints, value); }
    void SetParameterMaxSize(float value) { Set(m_parameters.m_maxSize, value); }
    void SetParameterMultiplier(bool value) { Set(m_parameters.m_multiplier, value); }
    void SetParameterCardImage(const std::string& value) { Set(m_parameters.m_cardImage, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;

private:
    void BuildInfoBox(ElementBuilder base);
};

struct EarlierTrickCardSlotParams {
    std::string m_trickIcon = "trick_bmx_tailwhip";
    std::string m_styleName = "Dark Air";
    Color m_lengthColor = "555555";  // stored only
    std::string m_styleIcon = "none_icon";
    std::string m_trickTitle = "Trick Name";
    float m_trickPoints = 0;
    float m_cardLevelProgress = 0.5f;  // stored only
    float m_maxSize = 180;
    Color m_trickImageColor = "A8C1E1";
    // False by default, so a slot built without parameters is an empty one, although it still
    // stores a title and an icon.
    bool m_filledSlot = false;
    Color m_emptySlotColor = "000000";  // stored only
    /// Colours a border that stays hidden.
    Color m_affinityBorderColor = "6332E2";
    std::string m_styleBackground = "trick_card_bg_none";
    std::string m_styleFrame = "";
    bool m_noStyle = false;
    LinearGradient m_backgroundColor = LinearGradient("EADFEE", "CED8E1", Axle::VERTICAL);
    bool m_multiplier = false;
};

/// The earlier card slot of a track spot, filled or empty: the slot card with its name above its score.
class TrickCardSlot : public ParameterizedAssembly<EarlierTrickCardSlotParams> {
public:
    // Delegates with an empty parent and default parameters, so both constructors share one path.
    TrickCardSlot() : TrickCardSlot({}, {}) {}
    TrickCardSlot(UIElement parent, Params params);

    void SetParameterTrickIcon(const std::string& value) { Set(m_parameters.m_trickIcon, value); }
    void SetParameterStyleName(const std::string& value) { Set(m_parameters.m_styleName, value); }
    void SetParameterLengthColor(Color value) { Set(m_parameters.m_lengthColor, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterTrickTitle(const std::string& value) { Set(m_parameters.m_trickTitle, value); }
    void SetParameterTrickPoints(float value) { Set(m_parameters.m_trickPoints, value); }
    void SetParameterCardLevelProgress(float value) { Set(m_parameters.m_cardLevelProgress, value); }
    void SetParameterMaxSize(float value) { Set(m_parameters.m_maxSize, value); }
    void SetParameterTrickImageColor(Color value) { Set(m_parameters.m_trickImageColor, value); }
    void SetParameterFilledSlot(bool value) { Set(m_parameters.m_filledSlot, value); }
    void SetParameterEmptySlotColor(Color value) { Set(m_parameters.m_emptySlotColor, value); }
    void SetParameterAffinityBorderColor(Color value) { Set(m_parameters.m_affinityBorderColor, value); }
    void SetParameterStyleBackground(const std::string& value) { Set(m_parameters.m_styleBackground, value); }
    void SetParameterStyleFrame(const std::string& value) { Set(m_parameters.m_styleFrame, value); }
    void SetParameterNoStyle(bool value) { Set(m_parameters.m_noStyle, value); }
    void SetParameterBackgroundColor(LinearGradient value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterMultiplier(bool value) { Set(m_parameters.m_multiplier, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    // A part with a class of its own, unlike the images and the button beside it.
    Exposed<TimeIndicatorUIA> TimeIndicator;

private:
    void BuildInfoBox(ElementBuilder base);
};

}  // namespace Scrimlands

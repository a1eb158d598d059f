/*
 * Declares the upgrade popup's panel and the trick details that can be shown in it, each with a
 * struct of parameters. The constructors build the elements from the parameters, and later changes
 * go through the setters, which hand the field and the new value to Set. What has no parameter is
 * offered as an Exposed member that the constructor fills with As.
 */
#pragma once

#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/texts/FloatingTexts.h"

namespace Scrimlands {

struct ZVContentTrickUpgradeParams {
    float m_gradientTopLayerOffset = 0;     // stored only
    float m_gradientBottomLayerOffset = 0;  // stored only
};

/// The black and blue panel of the trick upgrade popup.
class ZVContentTrickUpgradeUIA : public ParameterizedAssembly<ZVContentTrickUpgradeParams> {
public:
    explicit ZVContentTrickUpgradeUIA(UIElement parent = {}, Params params = {});

    void SetParameterGradientTopLayerOffset(float value) { Set(m_parameters.m_gradientTopLayerOffset, value); }
    void SetParameterGradientBottomLayerOffset(float value) { Set(m_parameters.m_gradientBottomLayerOffset, value); }

    Exposed<Image> BaseElementGraphics;
    // Empty after construction; whoever owns the panel adds the content.
    Exposed<UIElement> ContentContainer;
};

// The defaults describe a sample trick, so a panel built without parameters shows that trick until
// the setters replace its values.
struct ZVContentTrickInfoParams {
    std::string m_trickIcon = "images/trick_images/bmx/trick_crankarm";
    // Shown unchanged, so the caller composes both numbers and the slash.
    std::string m_trickCards = "28/24";
    // Switches the whole "new" tag on and off, not just its text.
    bool m_newVisible = false;
    bool m_upgradeAvailable = false;  // stored only
    std::string m_upgradedPointsSubtitle = "Additional points";
    std::string m_currentPointsSubtitle = "Current points";
    // The gain and not the new total: it is drawn behind a plus sign, so 380 reads as "+380"
    // beside the current 1200.
    float m_upgradedPoints = 380;
    std::string m_timeCopy = "Trick Length";  // stored only
    // Text, so that it can hold a number or a word.
    std::string m_level = "MAX";
    std::string m_style = "Wild";                      // stored only
    std::string m_trickType = "Common BMX Air Trick";  // stored only
    // Colours the plate of the level tag; the style icon does not use it.
    Color m_styleColor = "997EFF";
    // Bound to an image that is built invisible, so a new value does not show by itself.
    std::string m_styleCardBackground = "trick_card_bg_wild";
    Color m_trickIconColor = "FFFFFF";
    float m_trickPoints = 1200;
    std::string m_trickName = "Trick Name";
    std::string m_styleIcon = "wild_icon";  // stored only
    // The style icon beside the trick's name comes from this field and not from m_styleIcon.
    std::string m_styleCard = "images/style/flow_icon";
    // Colours the whole card bar. A caller that wants the colour to tell a full count from a
    // partial one has to set it together with m_trickCards.
    Color m_cardProgressColor = "FFCC00";
};

/// A trick's picture beside its name, level, points and cards, above the place of the upgrade button.
class ZVContentTrickInfoUIA : public ParameterizedAssembly<ZVContentTrickInfoParams> {
public:
    explicit ZVContentTrickInfoUIA(UIElement parent = {}, Params params = {});

    // A setter changes the screen only where the constructor or a Build method reads its field
    // through Use or UseAsText. Setters of fields marked as stored only change the parameters and
    // no element built here.
    void SetParameterTrickIcon(const std::string& value) { Set(m_parameters.m_trickIcon, value); }
    void SetParameterTrickCards(const std::string& value) { Set(m_parameters.m_trickCards, value); }
    void SetParameterNewVisible(bool value) { Set(m_parameters.m_newVisible, value); }
    void SetParameterUpgradeAvailable(bool value) { Set(m_parameters.m_upgradeAvailable, value); }
    void SetParameterUpgradedPointsSubtitle(const std::string& value) {
        Set(m_parameters.m_upgradedPointsSubtitle, value);
    }
    void SetParameterCurrentPointsSubtitle(const std::string& value) {
        Set(m_parameters.m_currentPointsSubtitle, value);
    }
    void SetParameterUpgradedPoints(float value) { Set(m_parameters.m_upgradedPoints, value); }
    void SetParameterTimeCopy(const std::string& value) { Set(m_parameters.m_timeCopy, value); }
    void SetParameterLevel(const std::string& value) { Set(m_parameters.m_level, value); }
    void SetParameterStyle(const std::string& value) { Set(m_parameters.m_style, value); }
    void SetParameterTrickType(const std::string& value) { Set(m_parameters.m_trickType, value); }
    void SetParameterStyleColor(Color value) { Set(m_parameters.m_styleColor, value); }
    void SetParameterStyleCardBackground(const std::string& value) { Set(m_parameters.m_styleCardBackground, value); }
    void SetParameterTrickIconColor(Color value) { Set(m_parameters.m_trickIconColor, value); }
    void SetParameterTrickPoints(float value) { Set(m_parameters.m_trickPoints, value); }
    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterStyleCard(const std::string& value) { Set(m_parameters.m_styleCard, value); }
    void SetParameterCardProgressColor(Color value) { Set(m_parameters.m_cardProgressColor, value); }

    // The edge image around the panel, invisible until it is turned on through this handle.
    Exposed<Image> BaseElementGraphics;
    // Holds the word under the style icon, which starts as "GRIND" whatever m_style says.
    Exposed<ZVTextFloatingStyleUIA> ZVTextFloatingStyle;
    // Holds the line above the trick's name, which m_trickType does not change.
    Exposed<ZVTextFloatingHeaderUIA> ZVTextFloatingHeader;
    Exposed<UIElement> UpgradedPoints;
    Exposed<ClaimFlashUIA> ProgressBarFlash;
    // An empty place, 120 high, for a button that the owner supplies.
    Exposed<UIElement> UpgradeButtonContainer;

private:
    // The constructor calls each of these once. BuildPoints has to run before BuildCardProgress,
    // because both add to the same vertical list and the points stand above the cards.
    void BuildPicture(ElementBuilder half);
    void BuildTitle(ElementBuilder half);
    void BuildPoints(ElementBuilder row);
    void BuildCardProgress(ElementBuilder row);
};

}  // namespace Scrimlands

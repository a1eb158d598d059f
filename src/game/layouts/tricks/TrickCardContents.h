#pragma once

#include "game/layouts/common/Design.h"

// Designed trick cards that fill a framed button: the full card, its in-game variant and the card of a reward.

namespace Scrimlands {

class ZVTextFloatingStyleUIA;

/// The setters that the designed trick cards share: each card's record has these fields, stored or shown.
template <class Record>
class TrickCardContentAssembly : public ParameterizedAssembly<Record> {
public:
    void SetParameterPoints(const std::string& value) { this->Set(this->m_parameters.m_points, value); }
    void SetParameterStyleIcon(const std::string& value) { this->Set(this->m_parameters.m_styleIcon, value); }
    void SetParameterTrickName(const std::string& value) { this->Set(this->m_parameters.m_trickName, value); }
    void SetParameterTrickRarity(const std::string& value) { this->Set(this->m_parameters.m_trickRarity, value); }
    void SetParameterRarityTextColor(Color value) { this->Set(this->m_parameters.m_rarityTextColor, value); }
    void SetParameterRarityTextVisible(bool value) { this->Set(this->m_parameters.m_rarityTextVisible, value); }
    void SetParameterTrickType(const std::string& value) { this->Set(this->m_parameters.m_trickType, value); }
    void SetParameterTrickLevel(float value) { this->Set(this->m_parameters.m_trickLevel, value); }
    void SetParameterProgressBarFill(float value) { this->Set(this->m_parameters.m_progressBarFill, value); }
    void SetParameterUpgradedPoints(const std::string& value) { this->Set(this->m_parameters.m_upgradedPoints, value); }
    void SetParameterUpgradeAvailable(bool value) { this->Set(this->m_parameters.m_upgradeAvailable, value); }
    void SetParameterLevelCircleColor(Color value) { this->Set(this->m_parameters.m_levelCircleColor, value); }
    void SetParameterCardBackgroundGradient(LinearGradient value) {
        this->Set(this->m_parameters.m_cardBackgroundGradient, value);
    }
    void SetParameterWildColor(Color value) { this->Set(this->m_parameters.m_wildColor, value); }
    void SetParameterFreshColor(Color value) { this->Set(this->m_parameters.m_freshColor, value); }
    void SetParameterFlowColor(Color value) { this->Set(this->m_parameters.m_flowColor, value); }
    void SetParameterTrickImage(const std::string& value) { this->Set(this->m_parameters.m_trickImage, value); }
    void SetParameterTrickImageZoom(float value) { this->Set(this->m_parameters.m_trickImageZoom, value); }
    void SetParameterStyleIconSize(float value) { this->Set(this->m_parameters.m_styleIconSize, value); }
    void SetParameterReverseShear(bool value) { this->Set(this->m_parameters.m_reverseShear, value); }
    void SetParameterTricksAmount(const std::string& value) { this->Set(this->m_parameters.m_tricksAmount, value); }

protected:
    using ParameterizedAssembly<Record>::ParameterizedAssembly;
};

struct ZVButtonContentTrickCardParams {
    std::string m_points = "12 800";  // stored only
    float m_styleIconSize = 40;       // stored only
    float m_trickImageZoom = 0.5f;
    std::string m_trickImage = "images/trick_images/bmx/trick_tabletop";
    Color m_flowColor = "9A7FFF";   // stored only
    Color m_freshColor = "0CD4FF";  // stored only
    Color m_wildColor = "FF4FFD";   // stored only
    LinearGradient m_cardBackgroundGradient = LinearGradient("FFFFFF", "FF4FFD", Axle::VERTICAL);
    Color m_levelCircleColor = "C1C1C1";
    bool m_reverseShear = false;
    bool m_upgradeAvailable = false;
    float m_progressBarFill = 0.77f;
    float m_trickLevel = 45;
    std::string m_trickType = "BIG AIR";
    bool m_rarityTextVisible = true;
    Color m_rarityTextColor = "F89C4B";
    std::string m_trickRarity = "RARE";
    std::string m_trickName = "HALIBUT HOT CAKE";
    std::string m_styleIcon = "images/style/wild_icon_tiny";
    std::string m_upgradedPoints = "+750";
    std::string m_tricksAmount = "2600/4000";
};

/// The full trick card: picture on the card's gradient, name, a band with the level, the card count towards the
/// next upgrade and the score, and a row with rarity, type, style and multiplier.
class ZVButtonContentTrickCardUIA : public TrickCardContentAssembly<ZVButtonContentTrickCardParams> {
public:
    explicit ZVButtonContentTrickCardUIA(UIElement parent = {}, Params params = {});

    Exposed<UIElement> TrickName;
    Exposed<Pravix::Text> TrickNameGraphics;
    Exposed<UIElement> TrickRarity;
    Exposed<Pravix::Text> TrickRarityGraphics;
    Exposed<UIElement> TrickType;
    Exposed<Pravix::Text> TrickTypeGraphics;
    Exposed<ZVTextFloatingStyleUIA> ZVTextFloatingStyle;

private:
    void BuildBottomBand(ElementBuilder base);
    void BuildTexts(ElementBuilder base);
};

struct ZVButtonContentTrickCardIngameParams {
    std::string m_points = "12 800";  // stored only
    bool m_trickTypeVisible = false;
    bool m_trickNameVisible = false;
    std::string m_tricksAmount = "2600/4000";
    bool m_reverseShear = false;
    float m_styleIconSize = 60;  // stored only
    float m_trickImageZoom = 1;
    std::string m_trickImage = "images/trick_images/bmx/trick_tabletop";
    Color m_flowColor = "9A7FFF";   // stored only
    Color m_freshColor = "0CD4FF";  // stored only
    Color m_wildColor = "FF4FFD";   // stored only
    bool m_levelVisible = true;
    LinearGradient m_cardBackgroundGradient = LinearGradient("FFFFFF", "FF4FFD", Axle::VERTICAL);
    bool m_upgradeAvailable = false;
    /// Shown by nothing: its element stays inactive.
    std::string m_upgradedPoints = "+750";
    float m_progressBarFill = 0.77f;
    float m_trickLevel = 45;
    std::string m_trickType = "BIG AIR";
    bool m_rarityTextVisible = false;
    Color m_rarityTextColor = "F89C4B";
    std::string m_trickRarity = "RARE";
    std::string m_trickName = "TABLETOP";
    std::string m_styleIcon = "images/style/wild_icon";
    Color m_levelCircleColor = "C1C1C1";
    bool m_progressBarVisible = true;
};

/// The trick card of a run: the full card with its score above the level and bar, and switches for the name, the
/// type, the level and the bar.
class ZVButtonContentTrickCardIngameUIA : public TrickCardContentAssembly<ZVButtonContentTrickCardIngameParams> {
public:
    explicit ZVButtonContentTrickCardIngameUIA(UIElement parent = {}, Params params = {});

    void SetParameterTrickNameVisible(bool value) { Set(m_parameters.m_trickNameVisible, value); }
    void SetParameterTrickTypeVisible(bool value) { Set(m_parameters.m_trickTypeVisible, value); }
    void SetParameterLevelVisible(bool value) { Set(m_parameters.m_levelVisible, value); }
    void SetParameterProgressBarVisible(bool value) { Set(m_parameters.m_progressBarVisible, value); }

    Exposed<UIElement> TrickName;
    Exposed<Pravix::Text> TrickNameGraphics;
    Exposed<UIElement> TrickRarity;
    Exposed<Pravix::Text> TrickRarityGraphics;
    Exposed<UIElement> TrickType;
    Exposed<Pravix::Text> TrickTypeGraphics;
    Exposed<ZVTextFloatingStyleUIA> ZVTextFloatingStyle;

private:
    void BuildBottomBand(ElementBuilder base);
    void BuildTexts(ElementBuilder base);
};

struct ZVButtonRewardContentTrickCardParams {
    std::string m_points = "1 200";  // stored only
    bool m_reverseShear = false;
    float m_styleIconSize = 40;     // stored only
    float m_trickImageZoom = 0.5f;  // stored only
    std::string m_trickImage = "images/trick_images/bmx/trick_bmxairtrickbarspin";
    Color m_flowColor = "9A7FFF";   // stored only
    Color m_freshColor = "0CD4FF";  // stored only
    Color m_wildColor = "FF4FFD";   // stored only
    LinearGradient m_cardBackgroundGradient = LinearGradient("FFFFFF", "FF4FFD", Axle::VERTICAL);
    Color m_levelCircleColor = "C1C1C1";    // stored only
    bool m_upgradeAvailable = false;        // stored only
    std::string m_upgradedPoints = "+750";  // stored only
    float m_progressBarFill = 0.77f;        // stored only
    float m_trickLevel = 45;                // stored only
    std::string m_trickType = "BIG AIR";    // stored only
    bool m_rarityTextVisible = true;
    Color m_rarityTextColor = "F89C4B";
    std::string m_trickRarity = "RARE";
    std::string m_trickName = "HALIBUT HOT CAKE";
    std::string m_styleIcon = "images/style/wild_icon_tiny";
    std::string m_tricksAmount = "2600/4000";  // stored only
    bool m_claim = false;
};

/// A trick card won as a reward: the picture filling the card, the name, the rarity and score in a band, the style,
/// and a claim flash while it waits to be claimed.
class ZVButtonRewardContentTrickCardUIA : public TrickCardContentAssembly<ZVButtonRewardContentTrickCardParams> {
public:
    explicit ZVButtonRewardContentTrickCardUIA(UIElement parent = {}, Params params = {});

    void SetParameterClaim(bool value) { Set(m_parameters.m_claim, value); }

    Exposed<UIElement> TrickRarity;
    Exposed<Pravix::Text> TrickRarityGraphics;
    Exposed<UIElement> TrickName;
    Exposed<Pravix::Text> TrickNameGraphics;
    Exposed<ZVTextFloatingStyleUIA> ZVTextFloatingStyle;
};

}  // namespace Scrimlands

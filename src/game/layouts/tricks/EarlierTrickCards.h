/*
 * Declares three trick cards, each as a struct of parameters and a class derived from
 * ParameterizedAssembly. Constructors take the whole struct, and afterwards each SetParameter
 * method passes one stored field and its new value to Set. LengthBars and UpgradeNotice are extra
 * base classes: they add the same public Exposed members to several cards and let shared build
 * functions bind them through a reference to the card. The private Build methods are called while
 * the constructor runs and expect the parameters to be in place.
 */
#pragma once

#include "game/layouts/common/Design.h"

// Earlier designs of the trick card, which show the trick's length as three stacked bars.

namespace Scrimlands {

/// The three bars of a trick's length, "Time 3" at the top; every card of this family exposes them.
struct LengthBars {
    // Each bar is a pair of its element and the image that colours it. BuildLengthBars binds all
    // six members and gives the three images the same m_lengthColor, so the parameters alone do
    // not tell a short trick from a long one.
    Exposed<UIElement> Time3;
    Exposed<Image> Time3graphics;
    Exposed<UIElement> Time2;
    Exposed<Image> Time2graphics;
    Exposed<UIElement> Time1;
    Exposed<Image> Time1graphics;
};

/// The plate that tells of an upgrade, over a card's level bar.
struct UpgradeNotice {
    // The element that m_upgradeAvailable shows or hides, then its gradient image and its
    // "UPGRADE" text. A card must derive from this struct to pass itself to BuildUpgradeNotice.
    Exposed<UIElement> UpgradeNotification;
    Exposed<Image> UpgradeNotificationGraphics;
    Exposed<Pravix::Text> UpgradeNotificationGraphics1;
};

struct TrickCardOldParams {
    std::string m_trickIcon = "trick_icon_superman";
    std::string m_trickType = "Dark Air";
    Color m_lengthColor = "555555";
    // Used twice: for the large backdrop and for the small icon at the top left.
    std::string m_affinityIcon = "trick_affinity_icon";
    std::string m_trickTitle = "Fireworks Superman";
    float m_trickPoints = 3500;
    float m_cardLevel = 25;
    // A fraction of the bar from 0 to 1, so 0.66 fills about two thirds. It is independent of
    // m_cardLevel.
    float m_cardLevelProgress = 0.66f;
    float m_maxSize = 250;
    bool m_upgradeAvailable = false;
    Color m_trickImageColor = "C0BEFF";
    Color m_affinityBorderColor = "6332E2";
    // Colours the star beside the points, not the "3" written on it.
    Color m_flowChangeIconColor = "FF3B2D";
    // Tints the base and what inherits its colour. White leaves the colours as they are. It is
    // separate from m_inUse, which only shows the label, so a greyed card with its label needs
    // both to be set.
    Color m_inUseOverlay = "FFFFFF";
    bool m_inUse = false;
};

/// The oldest full trick card: picture, type, style, length, an info box with title, points, requirement and change
/// rows, a level bar with its upgrade notice, and an "already in use" label.
class TrickCardOld : public ParameterizedAssembly<TrickCardOldParams>, public LengthBars, public UpgradeNotice {
public:
    // Passes an empty parent and default parameters to the other constructor, which does all the
    // building.
    TrickCardOld() : TrickCardOld({}, {}) {}
    TrickCardOld(UIElement parent, Params params);

    // These setters can run at any time after construction, because the builders were bound to the
    // same fields of m_parameters.
    void SetParameterTrickIcon(const std::string& value) { Set(m_parameters.m_trickIcon, value); }
    void SetParameterTrickType(const std::string& value) { Set(m_parameters.m_trickType, value); }
    void SetParameterLengthColor(Color value) { Set(m_parameters.m_lengthColor, value); }
    void SetParameterAffinityIcon(const std::string& value) { Set(m_parameters.m_affinityIcon, value); }
    void SetParameterTrickTitle(const std::string& value) { Set(m_parameters.m_trickTitle, value); }
    void SetParameterTrickPoints(float value) { Set(m_parameters.m_trickPoints, value); }
    void SetParameterCardLevel(float value) { Set(m_parameters.m_cardLevel, value); }
    void SetParameterCardLevelProgress(float value) { Set(m_parameters.m_cardLevelProgress, value); }
    void SetParameterMaxSize(float value) { Set(m_parameters.m_maxSize, value); }
    void SetParameterUpgradeAvailable(bool value) { Set(m_parameters.m_upgradeAvailable, value); }
    void SetParameterTrickImageColor(Color value) { Set(m_parameters.m_trickImageColor, value); }
    void SetParameterAffinityBorderColor(Color value) { Set(m_parameters.m_affinityBorderColor, value); }
    void SetParameterFlowChangeIconColor(Color value) { Set(m_parameters.m_flowChangeIconColor, value); }
    void SetParameterInUseOverlay(Color value) { Set(m_parameters.m_inUseOverlay, value); }
    void SetParameterInUse(bool value) { Set(m_parameters.m_inUse, value); }

    // The black plate behind the card; BaseElementGraphics1 is the border in
    // m_affinityBorderColor.
    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;

private:
    // Called by the constructor, and itself calls BuildLevelBar with the finished box.
    void BuildInfoBox(ElementBuilder base);
    void BuildLevelBar(ElementBuilder box);
};

struct TrickCard2Params {
    std::string m_trickIcon = "trick_icon_superman_2";
    std::string m_styleName = "Style";
    Color m_lengthColor = "000000";
    std::string m_styleIcon = "trick_affinity_icon";
    std::string m_trickName = "Fireworks Superman";
    float m_trickPoints = 3500;
    // Shown as text on the level plate. The bar beside it takes m_levelProgress, and neither is
    // worked out from the other.
    float m_level = 1;
    float m_levelProgress = 0.5f;
    /// 0 is no cap.
    float m_maxSize = 0;
    bool m_upgradeAvailable = false;
    Color m_trickIconColor = "C0BEFF";
    Color m_styleBorderColor = "5FB141";
    Color m_flowChangeIconColor = "EA9B2F";  // stored only
    Color m_inUseOverlay = "FFFFFF";
    // Shows the badge above the card, whose text is m_onSpot. Setting m_onSpot alone makes nothing
    // visible.
    bool m_inUse = false;
    std::string m_onSpot = "Spot 0";
    Color m_styleNameColor = "FFFFFF";
    // The gradient of the base plate, shared in kind and default with TrickCardMini2Params. The
    // frame around it has its own m_styleBorderColor, so a change of style means setting both.
    LinearGradient m_styleBackgroundColor = LinearGradient("1A0D3A", "32164B", Axle::VERTICAL);
};

/// The second full trick card, drawn at 160 by 160: a spot badge, the style's frame, background and name, the
/// length, and an info box with title, points and level bar.
class TrickCard2UIA : public ParameterizedAssembly<TrickCard2Params>, public LengthBars, public UpgradeNotice {
public:
    TrickCard2UIA() : TrickCard2UIA({}, {}) {}
    TrickCard2UIA(UIElement parent, Params params);

    void SetParameterTrickIcon(const std::string& value) { Set(m_parameters.m_trickIcon, value); }
    void SetParameterStyleName(const std::string& value) { Set(m_parameters.m_styleName, value); }
    void SetParameterLengthColor(Color value) { Set(m_parameters.m_lengthColor, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterTrickPoints(float value) { Set(m_parameters.m_trickPoints, value); }
    void SetParameterLevel(float value) { Set(m_parameters.m_level, value); }
    void SetParameterLevelProgress(float value) { Set(m_parameters.m_levelProgress, value); }
    void SetParameterMaxSize(float value) { Set(m_parameters.m_maxSize, value); }
    void SetParameterUpgradeAvailable(bool value) { Set(m_parameters.m_upgradeAvailable, value); }
    void SetParameterTrickIconColor(Color value) { Set(m_parameters.m_trickIconColor, value); }
    void SetParameterStyleBorderColor(Color value) { Set(m_parameters.m_styleBorderColor, value); }
    void SetParameterFlowChangeIconColor(Color value) { Set(m_parameters.m_flowChangeIconColor, value); }
    void SetParameterInUseOverlay(Color value) { Set(m_parameters.m_inUseOverlay, value); }
    void SetParameterInUse(bool value) { Set(m_parameters.m_inUse, value); }
    void SetParameterOnSpot(const std::string& value) { Set(m_parameters.m_onSpot, value); }
    void SetParameterStyleNameColor(Color value) { Set(m_parameters.m_styleNameColor, value); }
    void SetParameterStyleBackgroundColor(LinearGradient value) { Set(m_parameters.m_styleBackgroundColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;

private:
    // Expects the padded container inside the frame, not the base; given the base, the box would
    // run over the frame.
    void BuildInfoBox(ElementBuilder container);
};

// Leaves out the name, level and size cap of TrickCard2Params, as the compact card has no place
// for them.
struct TrickCardMini2Params {
    std::string m_trickIcon = "trick_icon_superman_2";
    Color m_lengthColor = "000000";
    std::string m_styleIcon = "style_icon_a";
    float m_trickPoints = 3500;
    Color m_trickIconColor = "C0BEFF";
    Color m_styleBorderColor = "6332E2";
    LinearGradient m_styleBackgroundColor = LinearGradient("1A0D3A", "32164B", Axle::VERTICAL);
    // Shows the badge and leaves the score alone: 3500 points are still drawn as 3500 beside the
    // "x2".
    bool m_styleMultiplier = false;
};

/// A compact trick card, drawn at 160 by 160: picture, style icon, length, points and a tilted style-match badge.
class TrickCardMini2UIA : public ParameterizedAssembly<TrickCardMini2Params>, public LengthBars {
public:
    TrickCardMini2UIA() : TrickCardMini2UIA({}, {}) {}
    TrickCardMini2UIA(UIElement parent, Params params);

    void SetParameterTrickIcon(const std::string& value) { Set(m_parameters.m_trickIcon, value); }
    void SetParameterLengthColor(Color value) { Set(m_parameters.m_lengthColor, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterTrickPoints(float value) { Set(m_parameters.m_trickPoints, value); }
    void SetParameterTrickIconColor(Color value) { Set(m_parameters.m_trickIconColor, value); }
    void SetParameterStyleBorderColor(Color value) { Set(m_parameters.m_styleBorderColor, value); }
    void SetParameterStyleBackgroundColor(LinearGradient value) { Set(m_parameters.m_styleBackgroundColor, value); }
    void SetParameterStyleMultiplier(bool value) { Set(m_parameters.m_styleMultiplier, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;

private:
    // Takes the base and not the padded container, because the badge hangs over the card's lower
    // edge.
    void BuildStyleMatch(ElementBuilder base);
};

}  // namespace Scrimlands

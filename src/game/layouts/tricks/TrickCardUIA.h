/*
 * Declares the trick card and the struct that holds its settings. Each setter writes one field
 * through Set, and the fields not marked as stored only are bound to elements when the constructor
 * builds the tree. No setter derives another value, so a change of style means setting the icon,
 * corner, background and colour separately. The Exposed handles are for what the parameters don't
 * cover, such as the time indicator and the modifier list.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// Named here only for the TimeIndicator handle; code that works with the indicator itself needs
// its full definition.
class TimeIndicatorUIA;

struct TrickCardParams {
    std::string m_trickIcon = "trick_skate_TEMP";
    std::string m_inUseIcon = "checkmark_green";
    bool m_selected = false;
    std::string m_placeText = "Place";  // stored only
    // Independent of m_styleMatch: both start false, and nothing here stops both from being true,
    // which would show the warning and the MATCH strip at once.
    bool m_styleUnmatched = false;
    bool m_placeIconVisible = false;         // stored only
    std::string m_placeIcon = "place_icon";  // stored only
    Color m_styleColor = "8EE4D7";
    // Share of the parent's height; the width follows at 0.75 of the card's own height.
    float m_size = 1;
    std::string m_styleCorner = "card_corner_wild";
    bool m_styleMatch = false;
    // Setting this doesn't hide the style icon or the corner, which are built whatever its value.
    bool m_noStyle = true;  // stored only
    std::string m_rarityFrame = "card_frame_common";
    bool m_inUseIconVisible = true;
    std::string m_styleCardBackground = "trick_card_bg_none";
    std::string m_spotName = "Spot 0";
    bool m_inUse = false;
    // Tints the trick picture even while m_inUse is false, so a caller that ends the use must
    // reset this colour too.
    Color m_inUseOverlay = "FFFFFF";
    Color m_flowChangeIconColor = "FF3B2D";  // stored only
    Color m_styleBorderColor = "6332E2";     // stored only
    Color m_trickIconColor = "FFFFFF";
    // True by default, so a card that isn't told otherwise shows the upgrade notification and the
    // arrow.
    bool m_upgradeAvailable = true;
    // Share of the level bar that is filled, from 0 to 1.
    float m_levelProgress = 0.5f;
    float m_level = 1;
    float m_trickPoints = 1200;
    std::string m_trickName = "Trick Name";
    std::string m_styleIcon = "wild_icon";
    Color m_styleNameColor = "FFFFFF";  // stored only
    bool m_upgradeAvailableHighlight = false;
};

/// The full portrait card of a trick: its picture on its style's background, the style corner, its clocks, points,
/// level and progress, its name, and the marks for a selected card, a card in use and a matching style.
class TrickCardUIA : public ParameterizedAssembly<TrickCardParams> {
public:
    // Both arguments can be left out, which builds the card with the default parameters above and
    // an empty parent.
    explicit TrickCardUIA(UIElement parent = {}, Params params = {});

    void SetParameterTrickIcon(const std::string& value) { Set(m_parameters.m_trickIcon, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterTrickPoints(float value) { Set(m_parameters.m_trickPoints, value); }
    void SetParameterLevel(float value) { Set(m_parameters.m_level, value); }
    void SetParameterLevelProgress(float value) { Set(m_parameters.m_levelProgress, value); }
    void SetParameterUpgradeAvailable(bool value) { Set(m_parameters.m_upgradeAvailable, value); }
    void SetParameterTrickIconColor(Color value) { Set(m_parameters.m_trickIconColor, value); }
    void SetParameterStyleBorderColor(Color value) { Set(m_parameters.m_styleBorderColor, value); }
    void SetParameterFlowChangeIconColor(Color value) { Set(m_parameters.m_flowChangeIconColor, value); }
    void SetParameterInUseOverlay(Color value) { Set(m_parameters.m_inUseOverlay, value); }
    void SetParameterInUse(bool value) { Set(m_parameters.m_inUse, value); }
    void SetParameterSpotName(const std::string& value) { Set(m_parameters.m_spotName, value); }
    void SetParameterStyleNameColor(Color value) { Set(m_parameters.m_styleNameColor, value); }
    void SetParameterStyleCardBackground(const std::string& value) { Set(m_parameters.m_styleCardBackground, value); }
    void SetParameterRarityFrame(const std::string& value) { Set(m_parameters.m_rarityFrame, value); }
    void SetParameterNoStyle(bool value) { Set(m_parameters.m_noStyle, value); }
    void SetParameterStyleMatch(bool value) { Set(m_parameters.m_styleMatch, value); }
    void SetParameterStyleCorner(const std::string& value) { Set(m_parameters.m_styleCorner, value); }
    void SetParameterSize(float value) { Set(m_parameters.m_size, value); }
    void SetParameterStyleColor(Color value) { Set(m_parameters.m_styleColor, value); }
    void SetParameterPlaceIcon(const std::string& value) { Set(m_parameters.m_placeIcon, value); }
    void SetParameterPlaceIconVisible(bool value) { Set(m_parameters.m_placeIconVisible, value); }
    void SetParameterStyleUnmatched(bool value) { Set(m_parameters.m_styleUnmatched, value); }
    void SetParameterPlaceText(const std::string& value) { Set(m_parameters.m_placeText, value); }
    void SetParameterSelected(bool value) { Set(m_parameters.m_selected, value); }
    void SetParameterInUseIcon(const std::string& value) { Set(m_parameters.m_inUseIcon, value); }
    void SetParameterInUseIconVisible(bool value) { Set(m_parameters.m_inUseIconVisible, value); }
    void SetParameterUpgradeAvailableHighlight(bool value) { Set(m_parameters.m_upgradeAvailableHighlight, value); }

    // The handles are filled by As while the constructor builds the tree, so use them only after
    // it has returned. BaseElementGraphics is the hidden frame image, not the visible one.
    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> Container;
    Exposed<Image> ContainerGraphics;
    Exposed<UIElement> TimeIcons;
    Exposed<TimeIndicatorUIA> TimeIndicator;
    Exposed<UIElement> InfoBox;
    Exposed<Image> InfoBoxGraphics;
    // Inactive after construction, so its user has to activate it.
    Exposed<UIElement> ModifierList;
    Exposed<UIElement> PointsBG;
    Exposed<Image> PointsBGGraphics;
    Exposed<UIElement> LevelBar;
    Exposed<UIElement> UpgradeNotification;
    Exposed<Image> UpgradeNotificationGraphics;

private:
    // The helpers run once, during construction, and add their children to the element they are
    // given. The constructor calls the first four; BuildLevelBar is called by BuildInfoBox, with
    // the info box as its parent.
    void BuildPicture(ElementBuilder container);
    void BuildStyleCorner(ElementBuilder container);
    void BuildInUse(ElementBuilder container);
    void BuildInfoBox(ElementBuilder container);
    void BuildLevelBar(ElementBuilder box);
};

}  // namespace Scrimlands

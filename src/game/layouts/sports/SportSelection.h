#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/common/Design.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVContainerStarterSportSelectionParams {
    float m_gradientTopLayerOffset = 6;     // stored only
    float m_gradientBottomLayerOffset = 0;  // stored only
    bool m_headerTextVisible = false;       // stored only
};

/// The body of the popup in which a new player picks a sport.
class ZVContainerStarterSportSelectionUIA : public ParameterizedAssembly<ZVContainerStarterSportSelectionParams> {
public:
    explicit ZVContainerStarterSportSelectionUIA(UIElement parent = {}, Params params = {});

    void SetParameterGradientTopLayerOffset(float value) { Set(m_parameters.m_gradientTopLayerOffset, value); }
    void SetParameterGradientBottomLayerOffset(float value) { Set(m_parameters.m_gradientBottomLayerOffset, value); }
    void SetParameterHeaderTextVisible(bool value) { Set(m_parameters.m_headerTextVisible, value); }

    Exposed<UIElement> Header;
    Exposed<ZVTextHeaderUIA> ZVTextHeader;
    Exposed<UIElement> InfoBox;
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
    Exposed<UIElement> CardContainer;
};

struct ZVContainerSportCardParams {
    float m_sportCardHeight = 0.57f;
    bool m_selected = false;
    Color m_statusTextColor = "FFFFFF";                      // stored only
    bool m_unlocked = false;                                 // stored only
    bool m_statusTextVisible = false;                        // stored only
    std::string m_statusTextLocaId = "Unlocks at Rank 25.";  // stored only
    std::string m_statusText;                                // stored only
};

/// A slanted card for one sport, with a button below it while it is selected.
class ZVContainerSportCardUIA : public ParameterizedAssembly<ZVContainerSportCardParams> {
public:
    explicit ZVContainerSportCardUIA(UIElement parent = {}, Params params = {});

    void SetParameterSportCardHeight(float value) { Set(m_parameters.m_sportCardHeight, value); }
    void SetParameterSelected(bool value) { Set(m_parameters.m_selected, value); }
    void SetParameterStatusTextColor(Color value) { Set(m_parameters.m_statusTextColor, value); }
    void SetParameterUnlocked(bool value) { Set(m_parameters.m_unlocked, value); }
    void SetParameterStatusTextVisible(bool value) { Set(m_parameters.m_statusTextVisible, value); }
    void SetParameterStatusTextLocaId(const std::string& value) { Set(m_parameters.m_statusTextLocaId, value); }
    void SetParameterStatusText(const std::string& value) { Set(m_parameters.m_statusText, value); }

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<UIElement> SportCard;
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
    Exposed<ZVButtonBaseUIA> ZVButtonBase1;
};

/// The column for the main menu's sport buttons.
class ZVMenuSportSelectionUIA : public LayoutAssembly {
public:
    explicit ZVMenuSportSelectionUIA(UIElement parent = {});
};

}  // namespace Scrimlands

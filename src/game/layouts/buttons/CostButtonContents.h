/*
 * Declares the faces that go inside a button frame and show what a press costs. Parameters steer
 * visibility and colour, and the exposed nested layouts carry the caption and the amount. Neither
 * face handles presses itself, so the button belongs to whatever holds it.
 */
#pragma once

#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tokens/Tokens.h"

namespace Scrimlands {

// Each of these fields is tied to an element in the constructor. The defaults show the flash and
// the price together.
struct ZVButtonContentUpgradeParams {
    bool m_flashVisible = true;
    Color m_backgroundColor = "FFC732";
    // Switches the container that CostContainer also exposes, so use one of the two ways to avoid
    // conflicting states.
    bool m_costVisible = true;
};

/// A button's face with "upgrade" and a price in skill points.
class ZVButtonContentUpgradeUIA : public ParameterizedAssembly<ZVButtonContentUpgradeParams> {
public:
    explicit ZVButtonContentUpgradeUIA(UIElement parent = {}, Params params = {});

    void SetParameterFlashVisible(bool value) { Set(m_parameters.m_flashVisible, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterCostVisible(bool value) { Set(m_parameters.m_costVisible, value); }

    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize;
    Exposed<UIElement> CostContainer;
    // The amount has no parameter here; the owner sets it on this nested layout.
    Exposed<ZVTokenCostUIA> ZVTokenCost;
};

// Just the background colour and the price's visibility reach the drawing; the other fields hold
// values for the owner to keep.
struct ZVButtonContentPlayCircleParams {
    bool m_selectionActive = true;      // stored only
    bool m_shearReverseActive = false;  // stored only
    Color m_backgroundColor = "FFC732";
    Color m_colorInactive = "D8D9DA";        // stored only
    std::string m_buttonAction = "not_set";  // stored only
    bool m_costVisible = false;
};

/// The face of a round play button, with an optional price at its lower right.
class ZVButtonContentPlayCircleUIA : public ParameterizedAssembly<ZVButtonContentPlayCircleParams> {
public:
    explicit ZVButtonContentPlayCircleUIA(UIElement parent = {}, Params params = {});

    void SetParameterSelectionActive(bool value) { Set(m_parameters.m_selectionActive, value); }
    void SetParameterShearReverseActive(bool value) { Set(m_parameters.m_shearReverseActive, value); }
    // Changes the colour of the circle. To show an inactive state the owner passes the inactive
    // colour here, as the constructor does not read m_colorInactive.
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterColorInactive(Color value) { Set(m_parameters.m_colorInactive, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterCostVisible(bool value) { Set(m_parameters.m_costVisible, value); }

    // The circle itself, the same image that the background colour parameter is tied to.
    Exposed<Image> BaseElementGraphics;
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize;
    Exposed<ZVTokenCostUIA> ZVTokenCost;
};

}  // namespace Scrimlands

/*
 * Declares the card's parameters, their setters and two handles, one for the frame image and one
 * for the button. The constructor builds the whole card once; after that the setters change it
 * through Set, and no method builds it anew.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// By default each optional part is off: no match, warning, place icon, checkmark, flash or
// highlight. A new card shows the frame, the picture, the style icon and the points.
struct ZVTrickCardIngameOldParams {
    std::string m_trickIcon = "images/trick_images/bmx/trick_crankarm";
    // Not the opposite of m_styleMatch: with both false the card shows neither mark, and with both
    // true it shows both.
    bool m_styleUnmatched = false;
    bool m_placeIconVisible = false;
    std::string m_placeIcon = "place_icon";
    std::string m_modifierIcon = "modifier_flow";  // stored only
    // Colours the place icon only; the frame and the style icon take their look from their own
    // image names.
    Color m_styleColor = "8EE4D7";
    // The share of the container's height that the card takes. The width follows, so the card
    // keeps its shape.
    float m_size = 1;
    std::string m_styleCorner = "card_corner_wild";  // stored only
    // Darkens the whole card and puts a checkmark on it.
    bool m_assigned = false;
    // Switches three parts at once: the black band, the word "MATCH" and the "x2" sign.
    bool m_styleMatch = false;
    bool m_noStyle = true;  // stored only
    std::string m_styleFrame = "card_frame_common";
    // A tint on the base and not a separate overlay element. The default is plain white.
    Color m_inUseOverlay = "FFFFFF";
    Color m_flowChangeIconColor = "FF3B2D";  // stored only
    Color m_trickIconColor = "FFFFFF";
    bool m_upgradeAvailable = false;  // stored only
    float m_levelProgress = 1;        // stored only
    // Shown as given; a style match does not double it.
    float m_trickPoints = 1200;
    std::string m_trickName = "Trick Name";  // stored only
    std::string m_styleIcon = "images/style/flow_icon";
    bool m_flashVisible = false;
    bool m_frameHighlightVisible = false;
};

/// An earlier design of the trick card that shows during a run.
class ZVTrickCardIngameOldUIA : public ParameterizedAssembly<ZVTrickCardIngameOldParams> {
public:
    explicit ZVTrickCardIngameOldUIA(UIElement parent = {}, Params params = {});

    // Setters whose field is marked as stored only leave the card's look as it is; the others
    // reach the elements that read the field through Use or UseAsText.
    void SetParameterTrickIcon(const std::string& value) { Set(m_parameters.m_trickIcon, value); }
    void SetParameterStyleUnmatched(bool value) { Set(m_parameters.m_styleUnmatched, value); }
    void SetParameterPlaceIconVisible(bool value) { Set(m_parameters.m_placeIconVisible, value); }
    void SetParameterPlaceIcon(const std::string& value) { Set(m_parameters.m_placeIcon, value); }
    void SetParameterModifierIcon(const std::string& value) { Set(m_parameters.m_modifierIcon, value); }
    void SetParameterStyleColor(Color value) { Set(m_parameters.m_styleColor, value); }
    void SetParameterSize(float value) { Set(m_parameters.m_size, value); }
    void SetParameterStyleCorner(const std::string& value) { Set(m_parameters.m_styleCorner, value); }
    void SetParameterAssigned(bool value) { Set(m_parameters.m_assigned, value); }
    void SetParameterStyleMatch(bool value) { Set(m_parameters.m_styleMatch, value); }
    void SetParameterNoStyle(bool value) { Set(m_parameters.m_noStyle, value); }
    void SetParameterStyleFrame(const std::string& value) { Set(m_parameters.m_styleFrame, value); }
    void SetParameterInUseOverlay(Color value) { Set(m_parameters.m_inUseOverlay, value); }
    void SetParameterFlowChangeIconColor(Color value) { Set(m_parameters.m_flowChangeIconColor, value); }
    void SetParameterTrickIconColor(Color value) { Set(m_parameters.m_trickIconColor, value); }
    void SetParameterUpgradeAvailable(bool value) { Set(m_parameters.m_upgradeAvailable, value); }
    void SetParameterLevelProgress(float value) { Set(m_parameters.m_levelProgress, value); }
    void SetParameterTrickPoints(float value) { Set(m_parameters.m_trickPoints, value); }
    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterFlashVisible(bool value) { Set(m_parameters.m_flashVisible, value); }
    void SetParameterFrameHighlightVisible(bool value) { Set(m_parameters.m_frameHighlightVisible, value); }

    // The frame's edges, whose image follows m_styleFrame.
    Exposed<Image> BaseElementGraphics;
    // The button that spans the whole card, for the owner to attach its handling to.
    Exposed<Button> BaseElementController;

private:
    // The constructor calls BuildFace and then BuildOverlays. BuildFace in turn calls
    // BuildStyleCorner and BuildPoints, so those two are not to be called again from the
    // constructor.
    void BuildFace(ElementBuilder face);
    void BuildStyleCorner(ElementBuilder face);
    void BuildPoints(ElementBuilder face);
    void BuildOverlays(ElementBuilder base);
};

}  // namespace Scrimlands

/*
 * Declares the parameters and handles of the round and the arrow-shaped button plates. An owner
 * passes initial values to the constructor and changes them later through the setters, which write
 * to the stored parameters. The exposed members are bound while the constructor builds the tree,
 * and they give access to the graphics, the click controller and the container for the content.
 * The two plates differ in their defaults, so one cannot simply be swapped for the other.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVButtonBaseCircleParams {
    // The rim shows unless it is switched off; on the arrow it starts hidden.
    bool m_selectionActive = true;
    // Leans the circle by -6, which makes it upright again inside a parent slanted by 6.
    bool m_shearReverseActive = false;
    Color m_backgroundColor = "FFC732";  // stored only
    Color m_colorInactive = "D8D9DA";    // stored only
    // Placeholder that reaches the controller as it is, so an owner has to supply the real action.
    std::string m_buttonAction = "not_set";
    // Inset on each side: a plate of 100 leaves 84 for the content.
    Bounds m_contentMargin{8};
};

/// The round plate of the play buttons. It takes clicks from the start.
class ZVButtonBaseCircleUIA : public ParameterizedAssembly<ZVButtonBaseCircleParams> {
public:
    explicit ZVButtonBaseCircleUIA(UIElement parent = {}, Params params = {});

    void SetParameterSelectionActive(bool value) { Set(m_parameters.m_selectionActive, value); }
    void SetParameterShearReverseActive(bool value) { Set(m_parameters.m_shearReverseActive, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterColorInactive(Color value) { Set(m_parameters.m_colorInactive, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterContentMargin(Bounds value) { Set(m_parameters.m_contentMargin, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<TransformModifier> BaseElementModifier;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> ContentContainer;
};

struct ZVButtonBaseArrowParams {
    Color m_outlineInnerColor = "000000";
    Color m_outlineOuterColor = "FFFFFF";  // stored only
    bool m_outerOutlineVisible = false;
    std::string m_buttonAction = "not_set";
    Color m_shadowColor = "000000";   // stored only
    Bounds m_contentMargin{6};        // stored only
    Bounds m_outlineOuterMargin{-6};  // stored only
    // Applies to the rounded shaft of the outline as well as to the base graphics, but not to the
    // shaft of the border or face, whose seams are fixed.
    Bounds m_outlineSeams{8};
    // Negative values let the outline reach beyond the plate: -5 makes it 10 units wider and
    // higher in total.
    float m_outlineMargin = -5;
    bool m_shearEnabled = false;
    // The arrow ignores clicks until its owner sets this, whereas the circle has no such switch
    // among its parameters.
    bool m_buttonControllerEnabled = false;
    Color m_tintColor = "FFFFFF";
    // Has an effect only while m_shearEnabled is set.
    Float2 m_shearAmount{6, 0};
    // Drives five mirrors at once: border, face, content, outline and shadow.
    bool m_pointingRight = false;
};

/// A red plate in the shape of an arrow to the left or right.
class ZVButtonBaseArrowUIA : public ParameterizedAssembly<ZVButtonBaseArrowParams> {
public:
    explicit ZVButtonBaseArrowUIA(UIElement parent = {}, Params params = {});

    void SetParameterOutlineInnerColor(Color value) { Set(m_parameters.m_outlineInnerColor, value); }
    void SetParameterOutlineOuterColor(Color value) { Set(m_parameters.m_outlineOuterColor, value); }
    void SetParameterOuterOutlineVisible(bool value) { Set(m_parameters.m_outerOutlineVisible, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterShadowColor(Color value) { Set(m_parameters.m_shadowColor, value); }
    void SetParameterContentMargin(Bounds value) { Set(m_parameters.m_contentMargin, value); }
    void SetParameterOutlineOuterMargin(Bounds value) { Set(m_parameters.m_outlineOuterMargin, value); }
    void SetParameterOutlineSeams(Bounds value) { Set(m_parameters.m_outlineSeams, value); }
    void SetParameterOutlineMargin(float value) { Set(m_parameters.m_outlineMargin, value); }
    void SetParameterShearEnabled(bool value) { Set(m_parameters.m_shearEnabled, value); }
    void SetParameterButtonControllerEnabled(bool value) { Set(m_parameters.m_buttonControllerEnabled, value); }
    void SetParameterTintColor(Color value) { Set(m_parameters.m_tintColor, value); }
    void SetParameterShearAmount(Float2 value) { Set(m_parameters.m_shearAmount, value); }
    void SetParameterPointingRight(bool value) { Set(m_parameters.m_pointingRight, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<TransformModifier> BaseElementModifier;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> ContentContainer;
    // The counter-mirror of the content. It has to stay in step with the mirror of the face, or
    // captions appear reversed.
    Exposed<TransformModifier> ContentContainerModifier;
};

}  // namespace Scrimlands

/*
 * Declares the standard button plate, its parameters and the handles its owner works with. Setters
 * write to the stored parameters, which the constructor has tied to the layout, while the exposed
 * members lead straight to the built parts.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVButtonBaseParams {
    Color m_outlineInnerColor = "000000";
    Color m_outlineOuterColor = "FFFFFF";
    bool m_outerOutlineVisible = false;
    // Placeholder; the owner names the real action before enabling the controller.
    std::string m_buttonAction = "not_set";
    Color m_shadowColor = "000000";  // stored only
    Bounds m_contentMargin{7};
    Bounds m_outlineOuterMargin{-6};  // stored only
    // Shared by plate, outline and shadow, so a change keeps their corners alike.
    Bounds m_outlineSeams{8};
    // Negative values push the outline outwards: at -5 a plate 200 wide gets an outline of 210.
    float m_outlineMargin = -5;
    // Slants the plate and also switches on the spinner's counter-slant.
    bool m_shearEnabled = false;
    // Off by default, so a new plate does not react to clicks until this is set.
    bool m_buttonControllerEnabled = false;
    Color m_tintColor = "FFFFFF";
    // The spinner is straightened by a fixed -6, which matches the 6 here; change both together.
    Float2 m_shearAmount{6, 0};
    bool m_xButtonVisible = false;  // stored only
    // Shows the spinner and nothing else. Clicks still depend on m_buttonControllerEnabled.
    bool m_loading = false;
    // The constructor starts no animation; the spinner turns as new angles are set.
    float m_loadingRotation = 0;
};

/// The plate of most buttons. Its owner puts content into `ContentContainer` and switches the controller on.
class ZVButtonBaseUIA : public ParameterizedAssembly<ZVButtonBaseParams> {
public:
    explicit ZVButtonBaseUIA(UIElement parent = {}, Params params = {});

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
    void SetParameterXButtonVisible(bool value) { Set(m_parameters.m_xButtonVisible, value); }
    void SetParameterLoading(bool value) { Set(m_parameters.m_loading, value); }
    void SetParameterLoadingRotation(float value) { Set(m_parameters.m_loadingRotation, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<TransformModifier> BaseElementModifier;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> ContentContainer;
};

}  // namespace Scrimlands

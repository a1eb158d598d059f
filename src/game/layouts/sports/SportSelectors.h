#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct SportSelectorButtonParams {
    std::string m_buttonText = "--";
    std::string m_buttonAction = "select_sport";
    float m_tabHeight = 100;
    Color m_sportColor = "ED7735";
    bool m_activeTab = false;
    Color m_buttonColor = "FFFFFF";
    std::string m_placement = "--";
    std::string m_sportLevel = "--";
    Color m_param1 = "FFFFFF";  // stored only
    Color m_textColor = "FFFFFF";
    Color m_lvlUpColor1 = "FFFFFF";
    Color m_lvlUpColor2 = "FFFFFF";
    Color m_lvlUpColor3 = "1E1F1F";
};

/// One sport tab: its name, a placement, a level with three arrows, and a strip in the sport's colour while selected.
class SportSelectorButtonUIA : public ParameterizedAssembly<SportSelectorButtonParams> {
public:
    /// The heights of a selected tab and of the others.
    static constexpr float SELECTED_HEIGHT = 120;
    static constexpr float UNSELECTED_HEIGHT = 100;

    SportSelectorButtonUIA() : SportSelectorButtonUIA({}, {}) {}
    SportSelectorButtonUIA(UIElement parent, Params params);

    void SetParameterButtonText(const std::string& value) { Set(m_parameters.m_buttonText, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterTabHeight(float value) { Set(m_parameters.m_tabHeight, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterActiveTab(bool value) { Set(m_parameters.m_activeTab, value); }
    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }
    void SetParameterPlacement(const std::string& value) { Set(m_parameters.m_placement, value); }
    void SetParameterSportLevel(const std::string& value) { Set(m_parameters.m_sportLevel, value); }
    void SetParameterParam1(Color value) { Set(m_parameters.m_param1, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterLvlUpColor1(Color value) { Set(m_parameters.m_lvlUpColor1, value); }
    void SetParameterLvlUpColor2(Color value) { Set(m_parameters.m_lvlUpColor2, value); }
    void SetParameterLvlUpColor3(Color value) { Set(m_parameters.m_lvlUpColor3, value); }

    /// Raises the tab and shows its strip.
    void MarkSelected();
    /// Lowers the tab and hides its strip.
    void MarkDelected();

    Exposed<Geometry> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
};

/// The row of the three sport tabs, with BMX selected.
class SportSelectorContainerUIA : public LayoutAssembly {
public:
    explicit SportSelectorContainerUIA(UIElement parent = {});

    Exposed<UIElement> Sports;
    Exposed<SportSelectorButtonUIA> FreerunSelectorButton;
    Exposed<SportSelectorButtonUIA> BmxSelectorButton;
    Exposed<SportSelectorButtonUIA> SkateSelectorButton;
};

}  // namespace Scrimlands

#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVContainerCustomizeParams {
    Color m_tabColor = "99DFF3";
};

/// The customisation screen: a strip for the category buttons, and a row of tabs above a scrolling grid of items.
class ZVContainerCustomizeUIA : public ParameterizedAssembly<ZVContainerCustomizeParams> {
public:
    explicit ZVContainerCustomizeUIA(UIElement parent = {}, Params params = {});

    void SetParameterTabColor(Color value) { Set(m_parameters.m_tabColor, value); }

    Exposed<UIElement> Bottom;
    Exposed<UIElement> TabButtons;
    Exposed<UIElement> Content;
    Exposed<UIElement> GridItems;
};

/// The place of one tab button, which shares the row's width with the others.
class ZVContainerCustomizeTabItemUIA : public LayoutAssembly {
public:
    explicit ZVContainerCustomizeTabItemUIA(UIElement parent = {});

    Exposed<UIElement> ContentContainer;
};

struct ZVContentCustomizeTabItemParams {
    LinearGradient m_tabGradient{"D8D9DA", "797979", Axle::VERTICAL};
    float m_minMargin = 0;
    std::string m_tabIcon = "images/customize_tab_hair";
};

/// The face of a tab button. A negative margin joins the selected tab to the divider below it.
class ZVContentCustomizeTabItemUIA : public ParameterizedAssembly<ZVContentCustomizeTabItemParams> {
public:
    explicit ZVContentCustomizeTabItemUIA(UIElement parent = {}, Params params = {});

    void SetParameterTabGradient(const LinearGradient& value) { Set(m_parameters.m_tabGradient, value); }
    void SetParameterMinMargin(float value) { Set(m_parameters.m_minMargin, value); }
    void SetParameterTabIcon(const std::string& value) { Set(m_parameters.m_tabIcon, value); }
};

struct ZVContainerCustomizeGridItemParams {
    Color m_tabColor = "99DFF3";  // stored only
};

/// The place of one item in the grid.
class ZVContainerCustomizeGridItemUIA : public ParameterizedAssembly<ZVContainerCustomizeGridItemParams> {
public:
    explicit ZVContainerCustomizeGridItemUIA(UIElement parent = {}, Params params = {});

    void SetParameterTabColor(Color value) { Set(m_parameters.m_tabColor, value); }
};

/// The place of one category button.
class ZVContainerCustomizeCategoryUIA : public LayoutAssembly {
public:
    explicit ZVContainerCustomizeCategoryUIA(UIElement parent = {});

    Exposed<UIElement> ContentContainer;
};

}  // namespace Scrimlands

#pragma once

#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVContentCustomizeBodytypeParams {
    LinearGradient m_tabGradient{"07368C", "166CCB", Axle::VERTICAL};  // stored only
    std::string m_iconOutline = "images/customize_tab_body_outline";
    std::string m_iconFill = "images/customize_tab_body_fill";
    bool m_flipIcons = false;
};

/// The face of the body type button: two silhouettes, which change places with the choice.
class ZVContentCustomizeBodytypeUIA : public ParameterizedAssembly<ZVContentCustomizeBodytypeParams> {
public:
    explicit ZVContentCustomizeBodytypeUIA(UIElement parent = {}, Params params = {});

    void SetParameterTabGradient(const LinearGradient& value) { Set(m_parameters.m_tabGradient, value); }
    void SetParameterIconOutline(const std::string& value) { Set(m_parameters.m_iconOutline, value); }
    void SetParameterIconFill(const std::string& value) { Set(m_parameters.m_iconFill, value); }
    void SetParameterFlipIcons(bool value) { Set(m_parameters.m_flipIcons, value); }

    Exposed<UIElement> ItemName;
};

struct ZVContentCustomizeSkinColorParams {
    LinearGradient m_tabGradient{"07368C", "166CCB", Axle::VERTICAL};  // stored only
    std::string m_iconOutline = "images/customize_tab_body_outline";
    std::string m_iconFill = "images/customize_tab_body_fill";
    Color m_iconColor = "FFE8CC";
};

/// The face of the skin colour button: a grid for swatches beside a body in the chosen colour.
class ZVContentCustomizeSkinColorUIA : public ParameterizedAssembly<ZVContentCustomizeSkinColorParams> {
public:
    explicit ZVContentCustomizeSkinColorUIA(UIElement parent = {}, Params params = {});

    void SetParameterTabGradient(const LinearGradient& value) { Set(m_parameters.m_tabGradient, value); }
    void SetParameterIconOutline(const std::string& value) { Set(m_parameters.m_iconOutline, value); }
    void SetParameterIconFill(const std::string& value) { Set(m_parameters.m_iconFill, value); }
    void SetParameterIconColor(Color value) { Set(m_parameters.m_iconColor, value); }

    Exposed<ZVTextHeaderUIA> ZVTextHeader;
    Exposed<UIElement> Grid;
};

struct ZVContentCustomizeHairColorParams {
    LinearGradient m_tabGradient{"07368C", "166CCB", Axle::VERTICAL};  // stored only
    std::string m_iconOutline = "images/customize_tab_haircolor_outline";
    std::string m_iconFill = "images/customize_tab_haircolor_fill";
    Color m_iconColor = "FFE8CC";
};

/// The face of the hair colour button: a grid for swatches beside a head of hair in the chosen colour.
class ZVContentCustomizeHairColorUIA : public ParameterizedAssembly<ZVContentCustomizeHairColorParams> {
public:
    explicit ZVContentCustomizeHairColorUIA(UIElement parent = {}, Params params = {});

    void SetParameterTabGradient(const LinearGradient& value) { Set(m_parameters.m_tabGradient, value); }
    void SetParameterIconOutline(const std::string& value) { Set(m_parameters.m_iconOutline, value); }
    void SetParameterIconFill(const std::string& value) { Set(m_parameters.m_iconFill, value); }
    void SetParameterIconColor(Color value) { Set(m_parameters.m_iconColor, value); }

    Exposed<ZVTextHeaderUIA> ZVTextHeader;
    Exposed<UIElement> Grid;
};

struct ZVContentCustomizeSwatchParams {
    Color m_swatchColor = "FFE8CC";
    Color m_outlineColor = "342D2A";  // stored only
    bool m_selected = false;
};

/// One colour to choose, framed in white while it is selected.
class ZVContentCustomizeSwatchUIA : public ParameterizedAssembly<ZVContentCustomizeSwatchParams> {
public:
    explicit ZVContentCustomizeSwatchUIA(UIElement parent = {}, Params params = {});

    void SetParameterSwatchColor(Color value) { Set(m_parameters.m_swatchColor, value); }
    void SetParameterOutlineColor(Color value) { Set(m_parameters.m_outlineColor, value); }
    void SetParameterSelected(bool value) { Set(m_parameters.m_selected, value); }
};

}  // namespace Scrimlands

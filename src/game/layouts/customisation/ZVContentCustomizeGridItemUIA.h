/*
 * Declares the tile of a cosmetic with the values it shows. The constructor binds the parameter
 * fields to the element tree, and each setter passes its field through Set, so setters can be
 * called in any order after construction. The item's name is not among the parameters; it is
 * reached through ZVTextHeader.
 */
#pragma once

#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVContentCustomizeGridItemParams {
    Color m_tabColor = "99DFF3";
    std::string m_itemImage = "images/customize_items/shirts/shirt_t_GrimvaleOwlMock";
    // Drives two things: the equipped bar and the upside-down sheen.
    bool m_equipped = false;
    std::string m_brandLogo = "images/customize_items/brand_logos/logo_torvane";
    // Colours the equipped bar only; the locked bar keeps its own grey.
    Color m_bottomBannerColor = "BEF03F";
    LinearGradient m_cardGradient{"FFFFFF00", "FFFFFF81", Axle::VERTICAL};
    bool m_newBannerVisible = false;
    bool m_locked = false;
    // Separate from the path in m_brandLogo: setting a logo alone shows nothing until this is
    // true.
    bool m_brandLogoVisible = false;
    Color m_itemImageColor = "FFFFFF";
    bool m_itemNameVisible = true;
};

/// The tile of a cosmetic: its picture, name and brand, and whether it is new, equipped or locked.
class ZVContentCustomizeGridItemUIA : public ParameterizedAssembly<ZVContentCustomizeGridItemParams> {
public:
    explicit ZVContentCustomizeGridItemUIA(UIElement parent = {}, Params params = {});

    void SetParameterTabColor(Color value) { Set(m_parameters.m_tabColor, value); }
    void SetParameterItemImage(const std::string& value) { Set(m_parameters.m_itemImage, value); }
    void SetParameterEquipped(bool value) { Set(m_parameters.m_equipped, value); }
    void SetParameterBrandLogo(const std::string& value) { Set(m_parameters.m_brandLogo, value); }
    void SetParameterBottomBannerColor(Color value) { Set(m_parameters.m_bottomBannerColor, value); }
    void SetParameterCardGradient(const LinearGradient& value) { Set(m_parameters.m_cardGradient, value); }
    void SetParameterNewBannerVisible(bool value) { Set(m_parameters.m_newBannerVisible, value); }
    void SetParameterLocked(bool value) { Set(m_parameters.m_locked, value); }
    void SetParameterBrandLogoVisible(bool value) { Set(m_parameters.m_brandLogoVisible, value); }
    void SetParameterItemImageColor(Color value) { Set(m_parameters.m_itemImageColor, value); }
    void SetParameterItemNameVisible(bool value) { Set(m_parameters.m_itemNameVisible, value); }

    // The plate that m_tabColor paints, not the sheen lying over it.
    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> ItemImage;
    Exposed<Image> ItemImageGraphics;
    Exposed<ZVTextHeaderUIA> ZVTextHeader;

private:
    // Called once, from the constructor, between the picture and the name. It binds to
    // m_parameters, which the base class has filled by then.
    void BuildBanners(ElementBuilder base);
};

}  // namespace Scrimlands

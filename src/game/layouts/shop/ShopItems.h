#pragma once

#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/effects/FrameHighlights.h"
#include "game/layouts/offers/OfferCards.h"
#include "game/layouts/tokens/CostElementUIA.h"

// A grid-based shop: resource tiles, a sheet of them, a category header and the offer containers.

namespace Scrimlands {

struct ShopItemParams {
    bool m_itemNameVisible = false;
    std::string m_itemName = "Gem Bundle";
    bool m_outlineVisible = false;
    std::string m_image = "shop_gacha_1";
    float m_amount = 400;
    bool m_amountVisible = true;
    bool m_flashVisible = false;
    bool m_bgVisible = false;
    bool m_outlineHighlightVisible = false;
    Color m_outlineColor = "27DADA";
    bool m_glowVisible = false;
    std::string m_glowColor = "yellow";
    bool m_floatingAmount = false;
    LinearGradient m_bgColor{"FFFFFF", "FFFFFF", Axle::VERTICAL};
};

/// One shop tile: the item's picture over a glow, its amount in a bar or floating large, and an optional name.
class ShopItemUIA : public ParameterizedAssembly<ShopItemParams> {
public:
    explicit ShopItemUIA(UIElement parent = {}, Params params = {});

    void SetParameterItemNameVisible(bool value) { Set(m_parameters.m_itemNameVisible, value); }
    void SetParameterItemName(const std::string& value) { Set(m_parameters.m_itemName, value); }
    void SetParameterOutlineVisible(bool value) { Set(m_parameters.m_outlineVisible, value); }
    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }
    void SetParameterAmount(float value) { Set(m_parameters.m_amount, value); }
    void SetParameterAmountVisible(bool value) { Set(m_parameters.m_amountVisible, value); }
    void SetParameterFlashVisible(bool value) { Set(m_parameters.m_flashVisible, value); }
    void SetParameterBgVisible(bool value) { Set(m_parameters.m_bgVisible, value); }
    void SetParameterOutlineHighlightVisible(bool value) { Set(m_parameters.m_outlineHighlightVisible, value); }
    void SetParameterOutlineColor(Color value) { Set(m_parameters.m_outlineColor, value); }
    void SetParameterGlowVisible(bool value) { Set(m_parameters.m_glowVisible, value); }
    void SetParameterGlowColor(const std::string& value) { Set(m_parameters.m_glowColor, value); }
    void SetParameterFloatingAmount(bool value) { Set(m_parameters.m_floatingAmount, value); }
    void SetParameterBgColor(const LinearGradient& value) { Set(m_parameters.m_bgColor, value); }

    Exposed<Image> BaseElementGraphics;
};

/// Sixteen tiles, one for each kind of thing the shop sells.
class ShopItemExport : public LayoutAssembly {
public:
    explicit ShopItemExport(UIElement parent = {});

    Exposed<ShopItemUIA> ShopItemGems;
    Exposed<ShopItemUIA> ShopItemGemsIllustration;
    Exposed<ShopItemUIA> ShopItemSkillPoints;
    Exposed<ShopItemUIA> ShopItemSeasonXP;
    Exposed<ShopItemUIA> ShopItemBonusXP;
    Exposed<ShopItemUIA> ShopItemTrackTokenDark;
    Exposed<ShopItemUIA> ShopItemTrackTokenFresh;
    Exposed<ShopItemUIA> ShopItemTrackTokenWild;
    Exposed<ShopItemUIA> ShopItemBuildMaterial;
    Exposed<ShopItemUIA> ShopItemMentorPoints;
    Exposed<ShopItemUIA> ShopItemStatPoints;
    Exposed<ShopItemUIA> ShopItemBonusTrackPiece;
    Exposed<ShopItemUIA> ShopItemJamToken;
    Exposed<ShopItemUIA> ShopItemEntryTicket;
    Exposed<ShopItemUIA> ShopItemGacha;
    Exposed<ShopItemUIA> ShopItemSeasonPass;
};

struct ShopCategoryHeaderParams {
    std::string m_headerText = "Special Offers";
    std::string m_buttonText = "Refresh";
    bool m_buttonVisible = false;
    std::string m_buttonAction = "";  // stored only
    std::string m_headerIcon = "reward_gem";
    bool m_iconVisible = false;
};

/// The title strip of a shop category, with an optional paid button such as a refresh.
class ShopCategoryHeaderUIA : public ParameterizedAssembly<ShopCategoryHeaderParams> {
public:
    explicit ShopCategoryHeaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterButtonText(const std::string& value) { Set(m_parameters.m_buttonText, value); }
    void SetParameterButtonVisible(bool value) { Set(m_parameters.m_buttonVisible, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterHeaderIcon(const std::string& value) { Set(m_parameters.m_headerIcon, value); }
    void SetParameterIconVisible(bool value) { Set(m_parameters.m_iconVisible, value); }
};

/// An empty container that only carries the description of an offer.
class ShopItemContainerUIA : public OfferParametersAssembly {
public:
    explicit ShopItemContainerUIA(UIElement parent = {}, Params params = {});
};

/// One full-size shop item, shown only while the offer asks for a single item.
class Content_full_1UIA : public OfferParametersAssembly {
public:
    explicit Content_full_1UIA(UIElement parent = {}, Params params = {});
};

}  // namespace Scrimlands

#pragma once

#include "game/layouts/menu/NotificationElementUIA.h"

namespace Scrimlands {

struct ShopButtonParams {
    std::string m_shopCopy = "HOT STUFF!!";
    std::string m_shopImage = "sticker_coolbag";
    std::string m_actionKey = "open_shop";
};

/// The lobby's way to the shop.
class ShopButtonUIA : public ParameterizedAssembly<ShopButtonParams> {
public:
    explicit ShopButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterShopCopy(const std::string& value) { Set(m_parameters.m_shopCopy, value); }
    void SetParameterShopImage(const std::string& value) { Set(m_parameters.m_shopImage, value); }
    void SetParameterActionKey(const std::string& value) { Set(m_parameters.m_actionKey, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<NotificationElementUIA> NotificationElement;
};

}  // namespace Scrimlands

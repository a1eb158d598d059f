#pragma once

#include "game/layouts/run/TrickCardIngameUIA.h"

namespace Scrimlands {

struct ZVRewardItemTrickCardParams {
    std::string m_itemNameString = "ITEM";
    std::string m_itemAmountString = "59 000";
    bool m_itemAmountVisible = true;
    std::string m_itemImage = "images/rewards/lootbox_bmx_flow";
    bool m_itemNameVisible = true;
    bool m_newItem = false;
};

/// A trick card as an item of an offer, with its amount and name.
class ZVRewardItemTrickCardUIA : public ParameterizedAssembly<ZVRewardItemTrickCardParams> {
public:
    explicit ZVRewardItemTrickCardUIA(UIElement parent = {}, Params params = {});

    void SetParameterItemNameString(const std::string& value) { Set(m_parameters.m_itemNameString, value); }
    void SetParameterItemAmountString(const std::string& value) { Set(m_parameters.m_itemAmountString, value); }
    void SetParameterItemAmountVisible(bool value) { Set(m_parameters.m_itemAmountVisible, value); }
    void SetParameterItemImage(const std::string& value) { Set(m_parameters.m_itemImage, value); }
    void SetParameterItemNameVisible(bool value) { Set(m_parameters.m_itemNameVisible, value); }
    void SetParameterNewItem(bool value) { Set(m_parameters.m_newItem, value); }

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<UIElement> CardContainer;
    Exposed<Image> CardContainerGraphics;
    Exposed<TrickCardIngameUIA> TrickCardIngame;
    Exposed<UIElement> NEW;
    Exposed<Image> NEWGraphics;
};

}  // namespace Scrimlands

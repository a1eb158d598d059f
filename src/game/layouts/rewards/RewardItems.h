/*
 * Declares five reward items, each a params struct with sample defaults and an assembly class
 * whose constructor builds the layout. The structs repeat the amount and name fields under the
 * same names instead of sharing a base, and the template that builds the plates in the source
 * relies on those names, so a rename has to be made in all structs that use it. Each class exposes
 * its shear modifier; those with a card or item container expose that as well, for owners that add
 * to the item or restyle it.
 */
#pragma once

#include "game/layouts/run/TrickCardIngameUIA.h"

namespace Scrimlands {

struct ZVRewardItemTrickCardParams {
    std::string m_itemNameString = "ITEM";
    // Text just as it will be shown, with the thousands already split: the layout does no number
    // formatting.
    std::string m_itemAmountString = "59 000";
    // Switches the amount's plate and text together, without touching the name.
    bool m_itemAmountVisible = true;
    // Goes to the image of the card container, which is built hidden; the card that shows is the
    // nested TrickCardIngame.
    std::string m_itemImage = "images/rewards/lootbox_bmx_flow";
    bool m_itemNameVisible = true;
    // Off by default, unlike amount and name, so the badge appears only when asked for.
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
    // CardContainer and CardContainerGraphics are one element and the image on it: the first is
    // for place and children, the second for picture and visibility.
    Exposed<UIElement> CardContainer;
    Exposed<Image> CardContainerGraphics;
    Exposed<TrickCardIngameUIA> TrickCardIngame;
    Exposed<UIElement> NEW;
    Exposed<Image> NEWGraphics;
};

struct ZVRewardItemParams {
    std::string m_itemNameString = "ITEM";
    std::string m_itemAmountString = "59 000";
    bool m_itemAmountVisible = true;
    // Drawn as the item's icon, so in this class the image is what the player sees.
    std::string m_itemImage = "images/rewards/lootbox_bmx_flow";
    bool m_itemNameVisible = true;
};

/// An icon as an item of an offer, with its amount and name.
class ZVRewardItemUIA : public ParameterizedAssembly<ZVRewardItemParams> {
public:
    explicit ZVRewardItemUIA(UIElement parent = {}, Params params = {});

    void SetParameterItemNameString(const std::string& value) { Set(m_parameters.m_itemNameString, value); }
    void SetParameterItemAmountString(const std::string& value) { Set(m_parameters.m_itemAmountString, value); }
    void SetParameterItemAmountVisible(bool value) { Set(m_parameters.m_itemAmountVisible, value); }
    void SetParameterItemImage(const std::string& value) { Set(m_parameters.m_itemImage, value); }
    void SetParameterItemNameVisible(bool value) { Set(m_parameters.m_itemNameVisible, value); }

    Exposed<TransformModifier> BaseElementModifier;
};

// The fields of ZVRewardItemParams plus a colour for the amount. The name starts hidden, so by
// default just the icon and its amount show.
struct ZVRewardItemMiniParams {
    std::string m_itemNameString = "ITEM";
    std::string m_itemAmountString = "3000";
    bool m_itemAmountVisible = true;
    std::string m_itemImage = "images/rewards/lootbox_bmx_flow";
    bool m_itemNameVisible = false;
    // The other item structs have no such field; their amount text has no colour bound to a
    // parameter.
    Color m_itemAmountColor = "FFFFFF";
};

/// A small icon with an amount in its corner.
class ZVRewardItemMiniUIA : public ParameterizedAssembly<ZVRewardItemMiniParams> {
public:
    explicit ZVRewardItemMiniUIA(UIElement parent = {}, Params params = {});

    void SetParameterItemNameString(const std::string& value) { Set(m_parameters.m_itemNameString, value); }
    void SetParameterItemAmountString(const std::string& value) { Set(m_parameters.m_itemAmountString, value); }
    void SetParameterItemAmountVisible(bool value) { Set(m_parameters.m_itemAmountVisible, value); }
    void SetParameterItemImage(const std::string& value) { Set(m_parameters.m_itemImage, value); }
    void SetParameterItemNameVisible(bool value) { Set(m_parameters.m_itemNameVisible, value); }
    void SetParameterItemAmountColor(Color value) { Set(m_parameters.m_itemAmountColor, value); }

    Exposed<TransformModifier> BaseElementModifier;
};

struct ZVRewardItemCosmeticParams {
    std::string m_itemNameString = "ITEM";
    std::string m_itemAmountString = "59 000";
    // The amount starts hidden here: an owner that sets m_itemAmountString must also set this to
    // true to make it show.
    bool m_itemAmountVisible = false;
    std::string m_itemImage = "images/rewards/lootbox_bmx_flow";
    bool m_itemNameVisible = true;
    // Switches the corner on the tile and nothing else: name and amount stay as they are.
    bool m_itemOwned = false;
};

/// A cosmetic as an item of an offer. Its owner puts the cosmetic's tile into `AspectRatioContainer`.
class ZVRewardItemCosmeticUIA : public ParameterizedAssembly<ZVRewardItemCosmeticParams> {
public:
    explicit ZVRewardItemCosmeticUIA(UIElement parent = {}, Params params = {});

    void SetParameterItemNameString(const std::string& value) { Set(m_parameters.m_itemNameString, value); }
    void SetParameterItemAmountString(const std::string& value) { Set(m_parameters.m_itemAmountString, value); }
    void SetParameterItemAmountVisible(bool value) { Set(m_parameters.m_itemAmountVisible, value); }
    void SetParameterItemImage(const std::string& value) { Set(m_parameters.m_itemImage, value); }
    void SetParameterItemNameVisible(bool value) { Set(m_parameters.m_itemNameVisible, value); }
    void SetParameterItemOwned(bool value) { Set(m_parameters.m_itemOwned, value); }

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<UIElement> ItemContainer;
    Exposed<Image> ItemContainerGraphics;
    // The constructor already gives this tile an outline and the owned corner. Clearing all its
    // children would remove both, and m_itemOwned would have no corner left to switch.
    Exposed<UIElement> AspectRatioContainer;
};

// Same fields and defaults as ZVRewardItemCosmeticParams, yet a separate type: a change to one
// does not reach the other.
struct ZVRewardItemTrackPieceParams {
    std::string m_itemNameString = "ITEM";
    std::string m_itemAmountString = "59 000";
    bool m_itemAmountVisible = false;
    std::string m_itemImage = "images/rewards/lootbox_bmx_flow";
    bool m_itemNameVisible = true;
    bool m_itemOwned = false;
};

/// A track piece as an item of an offer, with its amount and name.
class ZVRewardItemTrackPieceUIA : public ParameterizedAssembly<ZVRewardItemTrackPieceParams> {
public:
    explicit ZVRewardItemTrackPieceUIA(UIElement parent = {}, Params params = {});

    void SetParameterItemNameString(const std::string& value) { Set(m_parameters.m_itemNameString, value); }
    void SetParameterItemAmountString(const std::string& value) { Set(m_parameters.m_itemAmountString, value); }
    void SetParameterItemAmountVisible(bool value) { Set(m_parameters.m_itemAmountVisible, value); }
    void SetParameterItemImage(const std::string& value) { Set(m_parameters.m_itemImage, value); }
    void SetParameterItemNameVisible(bool value) { Set(m_parameters.m_itemNameVisible, value); }
    void SetParameterItemOwned(bool value) { Set(m_parameters.m_itemOwned, value); }

    Exposed<TransformModifier> BaseElementModifier;
    // The track card nested inside has no handle of its own in this class; it is a child of this
    // container.
    Exposed<UIElement> CardContainer;
    Exposed<Image> CardContainerGraphics;
};

}  // namespace Scrimlands

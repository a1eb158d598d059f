#pragma once

#include "game/protocol/gamedata/Items.h"
#include "ui/elements/tree/UIElement.h"

namespace Scrimlands {

class Cosmetic;

/// The view of one item that an offer grants, built under a parent by the item's kind: a reward tile for resources
/// and tokens, a small trick card, a track-piece card with its trick slots, or a customisation tile. It keeps nothing.
class ZVItem {
public:
    ZVItem(UIElement parent, const ItemResponseData& item);

    static void GetShopItem(UIElement parent, const ProgressionUnlockItemResponseData& item);
    static void GetShopItem(UIElement parent, const GachaItemResponseData& item);
    static void GetShopItem(UIElement parent, const TrackTokenItemResponseData& item);
    static void GetShopItem(UIElement parent, const EnergyItemResponseData& item);
    static void GetShopItem(UIElement parent, const TrickCardItemResponseData& item);
    static void GetShopItem(UIElement parent, const TrackPieceItemResponseData& item);
    static void GetShopItem(UIElement parent, const CosmeticItemResponseData& item);
    static void GetShopItem(UIElement parent, const BasicItemResponseData& item);
    /// A kind that has no view of its own: a plain tile with the item's amount.
    static void GetGenericItem(UIElement parent, const ItemResponseData& item);
    static void CreateCosmeticUIA(UIElement parent, const Cosmetic& cosmetic);

    /// Whether an amount is shown, and its text: "3", or "2 - 5" for a range.
    static bool IsAmountVisible(int minAmount, int maxAmount);
    static std::string AmountText(int minAmount, int maxAmount);
};

}  // namespace Scrimlands

/*
 * Messages that describe the shop and buy from it. The shop is a tree of placements, offers and
 * items, each offer with its price, limit and visuals. A purchase names an offer and its
 * placement, and the answer brings the grant together with the offer's new state.
 */
#pragma once

#include "game/protocol/gamedata/Items.h"
#include "game/protocol/records/Inventory.h"

namespace Scrimlands {

struct OfferVisualsResponseData {
    std::string visualPreset;
    std::string offerLayout;
    std::string bgImage;
    std::string offerImage;
    std::string headerText;
    std::string subtitleText;
    std::string copyText;
    std::string specialBannerText;
    bool heroSlotsVisible = false;
    std::optional<float> value;
    std::string discount;

    void Serialize(engine::Archive& archive);
};

struct PlayerOfferPurchaseLimitResponseData {
    // Both defaults are negative, so an unfilled record is not mistaken for a limit with 0
    // purchases left.
    int purchasesLeft = -1;
    int purchaseLimit = -3;

    void Serialize(engine::Archive& archive);
};

struct OfferResponseData {
    std::string id;
    /// "gems", or "ad" for one rewarded advertisement.
    std::string currency;
    double price = 0;
    /// Absent for an unlimited offer.
    std::optional<PlayerOfferPurchaseLimitResponseData> purchaseLimit;
    std::optional<OfferVisualsResponseData> visuals;
    // Shared pointers, so a copied offer refers to the same items as the original, and a change to
    // an item shows in both.
    std::vector<std::shared_ptr<ItemResponseData>> items;
    bool purchased = false;
    bool owned = false;

    void Serialize(engine::Archive& archive);
};

/// A group of offers at one location of the menus.
struct PlacementResponseData {
    std::string placementId;
    std::string location;
    std::string layout;
    int displayOrder = 0;
    std::optional<engine::DateTime> expiresAt;
    std::vector<OfferResponseData> offers;

    void Serialize(engine::Archive& archive);
};

struct ShopResponseData {
    engine::DateTime nextRefreshAt;
    std::vector<PlacementResponseData> placements;

    void Serialize(engine::Archive& archive);
};

struct GetShopResponseData {
    ShopResponseData shop;

    void Serialize(engine::Archive& archive);
};

// Sends no price or currency; the offer is identified by its ids alone.
struct PurchaseWithVirtualCurrencyRequest {
    std::string offerId;
    std::string placementId;

    void Serialize(engine::Archive& archive);
};

// Repeats the purchaseLimit, purchased and owned fields of OfferResponseData, so the caller can
// find the offer by offerId and update it in place without fetching the shop again.
struct PurchaseWithVirtualCurrencyResponse {
    std::string offerId;
    AddResourceResponseData resources;
    std::optional<PlayerOfferPurchaseLimitResponseData> purchaseLimit;
    bool purchased = false;
    bool owned = false;

    void Serialize(engine::Archive& archive);
};

struct BannerPullRequest {
    std::string bannerId;

    void Serialize(engine::Archive& archive);
};

using BannerPullResponse = ResourcesResponse;

struct RefillEnergyRequest {
    int expectedGemCost = 0;

    void Serialize(engine::Archive& archive);
};

using RefillEnergyResponse = ResourcesResponse;

}  // namespace Scrimlands

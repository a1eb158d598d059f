/*
 * Lists offers by placement, sells them, and opens boxes for banner pulls. GetShop and Purchase
 * both go through IsOnSale and Describe, so what is listed and what can be bought follow the same
 * rules. A purchase is checked first, then paid, recorded on the account and granted. Daily limits
 * rest on boughtToday, which RenewShop empties when the shop's day has moved on, so it has to run
 * before those counts are read.
 */
#include "backend/topics/Shop.h"

#include "backend/server/Router.h"
#include "backend/topics/Grant.h"

namespace Scrimlands::Backend {
namespace {

constexpr std::chrono::days SHOP_DAY{1};

// Counts whole days of 24 hours from the founding, not from midnight: 49 hours after it is day 2.
// A clock set before the founding gives day 0.
int Today(const Call& call) {
    return std::max(0, int((call.now - call.store.FoundedAt()) / SHOP_DAY));
}

/// Whether the gift is one of a kind, and the player has it.
bool IsOwned(const Account& account, const Gift& gift) {
    switch (gift.give) {
        case GiftKind::cosmetic: return Holds(account.inventory.cosmetics, gift.id);
        case GiftKind::piece: return Holds(account.inventory.trackPieces, gift.id);
        case GiftKind::branch: return Holds(account.unlockedBranches, gift.id);
        default: return false;
    }
}

/// A box whose cards are all of a sport that takes no cards yet: it would give skill points alone.
bool IsBoxOfUnusableCards(const PlayerCall& call, const Gift& gift) {
    if (gift.give != GiftKind::box) return false;
    bool holdsCards = false;
    for (const Gift& inside : call.data.boxes.at(gift.id).gives) {
        if (inside.give != GiftKind::cards) continue;
        // One pack of cards without a sport, or of a sport that takes cards, is enough to make the
        // box usable.
        if (!inside.sport || TakesCards(call, *inside.sport)) return false;
        holdsCards = true;
    }
    // False for a box without any cards, which therefore stays on sale.
    return holdsCards;
}

/// An offer of nothing but a sport's cards is sold once that sport's tricks take them.
bool IsOnSale(const PlayerCall& call, const Offer& offer) {
    // A single gift of another kind keeps the whole offer on sale. An offer with no gifts passes
    // the test for all of them, and so is not on sale.
    return !std::ranges::all_of(offer.gives, [&](const Gift& gift) { return IsBoxOfUnusableCards(call, gift); });
}

// Shows the offer as the account stands at the moment of the call. An offer is owned only when
// each of its gifts is, so a cosmetic the player has, bundled with gems, can still be bought.
OfferResponseData Describe(const Account& account, const std::string& id, const Offer& offer) {
    OfferResponseData described{
        .id = id,
        .currency = offer.currency,
        .price = double(offer.price),
        .visuals = OfferVisualsResponseData{.offerLayout = offer.layout,
                                            .bgImage = offer.image,
                                            .headerText = id,
                                            .subtitleText = offer.subtitle,
                                            .specialBannerText = offer.banner,
                                            .value = offer.value},
        .items = ToItems(offer.gives),
        .purchased = Holds(account.boughtOnce, id),
        .owned = std::ranges::all_of(offer.gives, [&](const Gift& gift) { return IsOwned(account, gift); })};
    if (offer.perDay) {
        // An id that is missing from boughtToday means none bought. With a limit of 3 and one
        // bought, the result is 2 left of 3.
        const int bought = account.boughtToday.contains(id) ? account.boughtToday.at(id) : 0;
        described.purchaseLimit = {*offer.perDay - bought, *offer.perDay};
    }
    return described;
}

PurchaseWithVirtualCurrencyResponse Purchase(PlayerCall& call, const PurchaseWithVirtualCurrencyRequest& request) {
    const std::string& id = request.offerId;
    const auto placement = call.data.placements.find(request.placementId);
    // The offer must be in the placement that the request names; an offer id that exists elsewhere
    // is not enough.
    Require(placement != call.data.placements.end() && Holds(placement->second.offers, id), Status::NOT_FOUND,
            "Unknown offer");
    const Offer& offer = call.data.offers.at(id);
    Require(IsOnSale(call, offer), Status::NOT_FOUND, "The offer is not on sale to this player");
    Account& account = call.account;

    // Taken before anything changes, so that the limit, the single purchase and ownership are
    // judged without this purchase.
    const OfferResponseData before = Describe(account, id, offer);
    const bool isLeft = !before.purchaseLimit || before.purchaseLimit->purchasesLeft > 0;
    Require(isLeft && !before.purchased && !before.owned, Status::CONFLICT, "The offer is sold out");
    // An advertisement is the game's business; the daily limit is all that holds such an offer.
    if (offer.currency == "gems") Pay(account.inventory.gems, offer.price);
    // Recorded before the second description below, which reads these to give the new number left.
    if (offer.perDay) ++account.boughtToday[id];
    if (offer.once) account.boughtOnce.push_back(id);

    const bool isListed = FindBy(call.data.catalogues.gachas, &GachaResponseData::id, id) != nullptr;
    const AddResourceResponseData resources = Grant(call).Give(offer.gives, isListed ? id : "").Result();
    // Described anew because the purchase and the gifts may have changed the answer: with a limit
    // of 3, the first purchase reports 2 left.
    const OfferResponseData after = Describe(account, id, offer);
    return {id, resources, after.purchaseLimit, after.purchased, after.owned};
}

BannerPullResponse PullBanner(PlayerCall& call, const BannerPullRequest& request) {
    const auto banner = RequireFound(
        FindBy(call.data.catalogues.trackPieceBanners, &TrackPieceBannerResponseData::bannerId, request.bannerId),
        "banner");
    PlayerInventoryResponseData& inventory = call.account.inventory;
    // All costs are taken before the box is opened. Looking up a token that the player never held
    // adds it at 0, and a banner without a gem cost charges 0 gems.
    Pay(inventory.plywood, banner.plywoodCost);
    Pay(inventory.trackTokens["fresh"], banner.freshTokenCost);
    Pay(inventory.trackTokens["wild"], banner.wildTokenCost);
    Pay(inventory.trackTokens["dark"], banner.darkTokenCost);
    Pay(inventory.gems, banner.gemCost.value_or(0));
    return {Grant(call).OpenBox(banner.gachaId).Result()};
}

}  // namespace

void AddShopRoutes(Router& router) {
    router.Get("/v1/shop", GetShop);
    router.Post("/v1/shop/purchase", Purchase);
    router.Post("/v1/banner/trackPiece/pull", PullBanner);
}

GetShopResponseData GetShop(PlayerCall& call) {
    // The end of the current day: on day 2, 49 hours after the founding, the refresh is at 72
    // hours.
    ShopResponseData shop{.nextRefreshAt = call.store.FoundedAt() + (Today(call) + 1) * SHOP_DAY};
    for (const auto& [id, placement] : call.data.placements) {
        PlacementResponseData described{.placementId = id,
                                        .location = placement.location,
                                        .layout = placement.layout,
                                        .displayOrder = placement.order};
        if (placement.daily) described.expiresAt = shop.nextRefreshAt;
        // This `id` is the offer's and hides the placement's, which was already stored above.
        for (const std::string& id : placement.offers) {
            const Offer& offer = call.data.offers.at(id);
            if (IsOnSale(call, offer)) described.offers.push_back(Describe(call.account, id, offer));
        }
        shop.placements.push_back(std::move(described));
    }
    return {shop};
}

void RenewShop(PlayerCall& call) {
    // Does nothing on the same day, nor when the clock has gone back, so a limit is not lifted
    // twice for one day. After several days away the counts are cleared once.
    if (call.account.shopDay >= Today(call)) return;
    call.account.shopDay = Today(call);
    call.account.boughtToday.clear();
}

}  // namespace Scrimlands::Backend

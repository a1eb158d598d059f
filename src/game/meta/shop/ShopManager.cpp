/*
 * Looks up placements and offers in the current shop, marks offers there as bought or owned, and
 * limits how often the main menu may push an offer. The lookups return pointers into the object
 * behind m_shop, so they last only as long as that object; code that keeps one across a fetch must
 * hold SharedShop() as well. Two sources set the owned flag: UpdateOffers with given values, and
 * ApplyInventoryData from what the player holds.
 */
#include "game/meta/shop/ShopManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/app/utilities/CoroutineHost.h"

namespace Scrimlands {
namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// Whether the item is one of a kind that the inventory holds: a named cosmetic or a named track piece.
bool HoldsUniqueItem(const PlayerInventoryResponseData& inventory, const std::shared_ptr<ItemResponseData>& item) {
    // A null item fails both casts and counts as not held.
    if (const auto* cosmetic = dynamic_cast<const CosmeticItemResponseData*>(item.get())) {
        // A cosmetic without an id names nothing in particular, so it never counts as held.
        return !cosmetic->id.empty() && Holds(inventory.cosmetics, cosmetic->id);
    }
    if (const auto* piece = dynamic_cast<const TrackPieceItemResponseData*>(item.get())) {
        return !piece->id.empty() && Holds(inventory.trackPieces, piece->id);
    }
    // Other kinds of item can be had more than once, so an offer that includes one is never marked
    // owned by its contents.
    return false;
}

}  // namespace

ShopManager::ShopManager() {
    OnShopDataUpdated.Add(this, &ShopManager::OnShopDataUpdatedLog);
    CreateCoroutineHost();
}

void ShopManager::CreateCoroutineHost() {
    // Kept as a weak reference, so it has to be checked before each use.
    m_coroutineHost = &Tolvex::CoroutineHost::CreateInstance(std::string(COROUTINE_HOST_NAME), true);
}

void ShopManager::OnShopDataUpdatedLog() {
    engine::LogInfo("Shop data updated");
}

// Goes on after a match, because the same offer may stand in several placements. All three values
// are overwritten: an empty limit clears the old one, and owned = false undoes what
// ApplyInventoryData set. No event is raised here.
void ShopManager::UpdateOffers(const std::string& offerId,
                               const std::optional<PlayerOfferPurchaseLimitResponseData>& limit, bool purchased,
                               bool owned) {
    for (PlacementResponseData& placement : m_shop->placements) {
        for (OfferResponseData& offer : placement.offers) {
            if (offer.id != offerId) continue;
            offer.purchaseLimit = limit;
            offer.purchased = purchased;
            offer.owned = owned;
        }
    }
}

// Only ever turns the owned flag on. Offers already owned are skipped, so a second call with the
// same inventory changes nothing and raises no event.
void ShopManager::ApplyInventoryData(const PlayerInventoryResponseData& inventory) {
    bool changed = false;
    for (PlacementResponseData& placement : m_shop->placements) {
        for (OfferResponseData& offer : placement.offers) {
            const auto held = [&](const auto& item) { return HoldsUniqueItem(inventory, item); };
            // The check for empty items is needed because all_of is true for an empty range, which
            // would mark an offer without items as owned.
            if (offer.owned || offer.items.empty() || !std::all_of(offer.items.begin(), offer.items.end(), held))
                continue;
            offer.owned = true;
            changed = true;
        }
    }
    // A shop on show meanwhile would otherwise still offer what the backend now refuses as sold out.
    if (changed) OnOffersOwned.Raise();
}

bool ShopManager::CheckIfOfferContentsAreOwnedOrPurchased(const OfferResponseData& offer) {
    return offer.owned || offer.purchased;
}

bool ShopManager::CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(const PlacementResponseData& placement) const {
    // The caller's placement may come from a shop that has since been replaced, so only its id is
    // used and the offers are read from the current one.
    const PlacementResponseData* current = GetPlacementById(placement.placementId);
    if (!current || current->offers.empty()) {
        engine::LogError("ShopManager: Placement has no offers");
        return true;
    }
    if (std::all_of(current->offers.begin(), current->offers.end(), CheckIfOfferContentsAreOwnedOrPurchased)) {
        engine::LogError("ShopManager: All placement offer unique items are owned");
        return true;
    }
    return false;
}

// Returns null when no placement has the id.
const PlacementResponseData* ShopManager::GetPlacementById(const std::string& placementId) const {
    for (const PlacementResponseData& placement : m_shop->placements) {
        if (placement.placementId == placementId) return &placement;
    }
    return nullptr;
}

std::vector<const PlacementResponseData*> ShopManager::GetPlacementsByLocation(const std::string& location) const {
    std::vector<const PlacementResponseData*> placements;
    for (const PlacementResponseData& placement : m_shop->placements) {
        if (placement.location == location) placements.push_back(&placement);
    }
    // Stable, so placements with equal display order keep the backend's order: A, B and C with
    // orders 2, 1 and 1 come out as B, C, A. Only the list of pointers is sorted, not the shop.
    std::stable_sort(placements.begin(), placements.end(),
                     [](const auto* a, const auto* b) { return a->displayOrder < b->displayOrder; });
    return placements;
}

// Ignores display order, so it may differ from the front of GetPlacementsByLocation: in that
// example it returns A.
const PlacementResponseData* ShopManager::GetFirstPlacementByLocation(const std::string& location) const {
    for (const PlacementResponseData& placement : m_shop->placements) {
        if (placement.location == location) return &placement;
    }
    return nullptr;
}

const OfferResponseData* ShopManager::GetOfferById(const std::string& offerId) const {
    const OfferResponseData* found = nullptr;
    for (const PlacementResponseData& placement : m_shop->placements) {
        for (const OfferResponseData& offer : placement.offers) {
            // No early exit: a later match replaces an earlier one.
            if (offer.id == offerId) found = &offer;
        }
    }
    return found;
}

void ShopManager::UpdateShopDataRefreshTimer(const std::string& countdownText) {
    engine::LogInfo("Shop data will refresh at: " + countdownText);
}

// Not a plain query: a true result stores `now` and starts a new interval, so ask only when an
// offer will follow. A pending tutorial returns before that and uses nothing up. The interval must
// be exceeded: after an offer at 12:00:00, 12:05:00 is still refused and 12:05:01 passes.
bool ShopManager::CanOfferAtMainMenu(bool tutorialPending, engine::DateTime now) {
    if (tutorialPending) return false;
    if (now - m_prevMainMenuOfferTime <= m_mainMenuOfferInterval) return false;
    m_prevMainMenuOfferTime = now;
    return true;
}

void ShopManager::ClearOfferAtMainMenuCoroutines() {
    // Stops every routine on the host, and does nothing if the host is gone.
    if (Tolvex::CoroutineHost* host = m_coroutineHost.Get()) host->StopAllCoroutines();
}

}  // namespace Scrimlands

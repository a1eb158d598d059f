#include "game/meta/shop/ShopManager.h"

namespace Scrimlands {
namespace {

OfferResponseData Offer(std::string id, bool owned = false, bool purchased = false) {
    OfferResponseData offer;
    offer.id = std::move(id);
    offer.currency = "gems";
    offer.owned = owned;
    offer.purchased = purchased;
    return offer;
}

PlacementResponseData Placement(std::string id, std::string location, int displayOrder,
                                std::vector<OfferResponseData> offers) {
    PlacementResponseData placement;
    placement.placementId = std::move(id);
    placement.location = std::move(location);
    placement.displayOrder = displayOrder;
    placement.offers = std::move(offers);
    return placement;
}

class Shop : public testing::Test {
protected:
    Shop() {
        m_shop->SharedShop()->placements = {
            Placement("late", "shop", 5, {Offer("gems100"), Offer("pass")}),
            Placement("early", "shop", 1, {Offer("gems100")}),
            Placement("sold", "mainMenu.BMX", 0, {Offer("a", true), Offer("b", false, true)}),
            Placement("empty", "mainMenu.BMX", 1, {}),
        };
    }

    Ptr<ShopManager> m_shop = New<ShopManager>();
};

TEST_F(Shop, LooksPlacementsUpByIdAndLocation) {
    const auto byLocation = m_shop->GetPlacementsByLocation("shop");
    ASSERT_EQ(byLocation.size(), 2u);
    EXPECT_EQ(byLocation[0]->placementId, "early");
    // The first by location keeps the backend's order, not the display order.
    EXPECT_EQ(m_shop->GetFirstPlacementByLocation("shop")->placementId, "late");
    EXPECT_EQ(m_shop->GetPlacementById("sold")->location, "mainMenu.BMX");
    EXPECT_EQ(m_shop->GetOfferById("gems100"), &m_shop->Shop().placements[1].offers[0]);

    EXPECT_TRUE(m_shop->GetPlacementsByLocation("Shop").empty());
    EXPECT_EQ(m_shop->GetPlacementById("none"), nullptr);
    EXPECT_EQ(m_shop->GetFirstPlacementByLocation("none"), nullptr);
    EXPECT_EQ(m_shop->GetOfferById("none"), nullptr);
}

TEST_F(Shop, UpdatesEveryCopyOfABoughtOffer) {
    m_shop->UpdateOffers("gems100", PlayerOfferPurchaseLimitResponseData{.purchasesLeft = 0, .purchaseLimit = 1}, true,
                         false);
    for (const PlacementResponseData* placement : m_shop->GetPlacementsByLocation("shop")) {
        const OfferResponseData& offer = placement->offers[0];
        EXPECT_TRUE(offer.purchased);
        ASSERT_TRUE(offer.purchaseLimit);
        EXPECT_EQ(offer.purchaseLimit->purchasesLeft, 0);
    }
    EXPECT_FALSE(m_shop->GetPlacementById("late")->offers[1].purchased);
}

TEST_F(Shop, TellsPlacementsWithNothingLeftToBuy) {
    EXPECT_FALSE(m_shop->CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(*m_shop->GetPlacementById("late")));
    EXPECT_TRUE(m_shop->CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(*m_shop->GetPlacementById("sold")));
    EXPECT_TRUE(m_shop->CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(*m_shop->GetPlacementById("empty")));
    // A placement is looked up again by its id: one that the shop no longer has counts as empty.
    EXPECT_TRUE(
        m_shop->CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(Placement("gone", "shop", 0, {Offer("x")})));
}

TEST_F(Shop, OffersAtTheMainMenuAtMostOnceInFiveMinutes) {
    const engine::DateTime start = engine::FromUnixMilliseconds(1'700'000'000'000);
    EXPECT_FALSE(m_shop->CanOfferAtMainMenu(true, start));  // tutorial steps pending: no offer, no time stored
    EXPECT_TRUE(m_shop->CanOfferAtMainMenu(false, start));
    EXPECT_FALSE(m_shop->CanOfferAtMainMenu(false, start + std::chrono::minutes(5)));
    EXPECT_TRUE(m_shop->CanOfferAtMainMenu(false, start + std::chrono::minutes(5) + std::chrono::milliseconds(1)));
}

}  // namespace
}  // namespace Scrimlands

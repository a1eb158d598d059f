/*
 * Checks the shop manager in two settings. The first fixture writes placements straight into the
 * shared shop and tests lookups, ownership and the time limit of the main menu offer without any
 * traffic. The second logs in to a test server and follows purchases and shop fetches through
 * events, callbacks and the requests that the server counted. Answers arrive over several frames,
 * so those tests run the host until an event is heard before they check anything.
 */
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "framework/app/utilities/CoroutineHost.h"
#include "game/meta/shop/ShopManager.h"
#include "game/protocol/messages/Login.h"
#include "support/framework/TestApp.h"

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

// The list is deliberately out of display order, and "gems100" stands in two placements, so that
// lookups and updates have to cope with both. "sold" holds one owned and one purchased offer, and
// "empty" holds none.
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

    // The app is declared before the manager, so it is made first and destroyed last. The manager
    // therefore has an app around it for its whole life.
    Testing::TestApp m_app;
    Ptr<ShopManager> m_shop = New<ShopManager>();
};

TEST_F(Shop, RunsTheMenusOfferOnAHostOfItsOwnFromTheStartKeptAcrossSceneLoads) {
    const engine::SceneObject* object =
        engine::Engine::Current().Scene().Find(std::string(ShopManager::COROUTINE_HOST_NAME));
    ASSERT_NE(object, nullptr) << "made with the manager";
    const auto* host = object->GetBehaviour<Tolvex::CoroutineHost>();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->KeptAcrossSceneLoads());
}

TEST_F(Shop, LooksPlacementsUpByIdAndLocation) {
    const auto byLocation = m_shop->GetPlacementsByLocation("shop");
    ASSERT_EQ(byLocation.size(), 2u);
    EXPECT_EQ(byLocation[0]->placementId, "early");
    // The first by location keeps the backend's order, not the display order.
    EXPECT_EQ(m_shop->GetFirstPlacementByLocation("shop")->placementId, "late");
    EXPECT_EQ(m_shop->GetPlacementById("sold")->location, "mainMenu.BMX");
    // Of the two copies, the lookup returns the one in "early", which is second in the list but
    // first in display order. It is a pointer into the shop's own data, not a copy.
    EXPECT_EQ(m_shop->GetOfferById("gems100"), &m_shop->Shop().placements[1].offers[0]);

    // Locations are compared with their letter case, and no match gives an empty list. The lookups
    // of a single item give null instead.
    EXPECT_TRUE(m_shop->GetPlacementsByLocation("Shop").empty());
    EXPECT_EQ(m_shop->GetPlacementById("none"), nullptr);
    EXPECT_EQ(m_shop->GetFirstPlacementByLocation("none"), nullptr);
    EXPECT_EQ(m_shop->GetOfferById("none"), nullptr);
}

TEST_F(Shop, UpdatesEveryCopyOfABoughtOffer) {
    // The new limit belongs to the offer's id, not to one placement. If only one copy changed, the
    // other would still look as if it could be bought.
    m_shop->UpdateOffers("gems100", PlayerOfferPurchaseLimitResponseData{.purchasesLeft = 0, .purchaseLimit = 1}, true,
                         false);
    for (const PlacementResponseData* placement : m_shop->GetPlacementsByLocation("shop")) {
        const OfferResponseData& offer = placement->offers[0];
        EXPECT_TRUE(offer.purchased);
        ASSERT_TRUE(offer.purchaseLimit);
        EXPECT_EQ(offer.purchaseLimit->purchasesLeft, 0);
    }
    // The neighbour "pass" in the same placement must stay as it was.
    EXPECT_FALSE(m_shop->GetPlacementById("late")->offers[1].purchased);
}

TEST_F(Shop, TellsPlacementsWithNothingLeftToBuy) {
    EXPECT_FALSE(m_shop->CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(*m_shop->GetPlacementById("late")));
    // Being owned and being purchased count alike here: the first offer of this placement is owned
    // and the second purchased, so nothing is left.
    EXPECT_TRUE(m_shop->CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(*m_shop->GetPlacementById("sold")));
    EXPECT_TRUE(m_shop->CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(*m_shop->GetPlacementById("empty")));
    // A placement is looked up again by its id: one that the shop no longer has counts as empty.
    EXPECT_TRUE(
        m_shop->CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(Placement("gone", "shop", 0, {Offer("x")})));
}

TEST_F(Shop, CountsAnOfferAsOwnedOnceARewardBringsEveryOneOfAKindThingItSells) {
    const auto cosmetic = [](std::string id) {
        auto item = std::make_shared<CosmeticItemResponseData>();
        item->id = std::move(id);
        return item;
    };
    const auto piece = std::make_shared<TrackPieceItemResponseData>();
    piece->id = "bmx_beach_kicker";
    OfferResponseData hoodie = Offer("hoodie"), outfit = Offer("outfit"), kit = Offer("kit"),
                      mystery = Offer("mystery"), kicker = Offer("kicker");
    hoodie.items = {cosmetic("shirt_hoodie_Gold")};
    outfit.items = {cosmetic("shirt_hoodie_Gold"), cosmetic("bike_Gold")};
    // The basic item is no one-of-a-kind thing that an inventory could hold, so the kit stays on
    // sale although its shirt is owned.
    kit.items = {cosmetic("shirt_hoodie_Gold"), std::make_shared<BasicItemResponseData>()};
    mystery.items = {cosmetic("")};  // a cosmetic drawn at random is never held in advance
    kicker.items = {piece};
    // The offers are copied into the placement here, so their items have to be complete before
    // this line, and the results are read from the shop and not from the local variables.
    m_shop->SharedShop()->placements = {Placement("gear", "shop", 0, {hoodie, outfit, kit, mystery, kicker})};

    PlayerInventoryResponseData inventory;
    inventory.cosmetics = {"shirt_hoodie_Gold"};
    inventory.trackPieces = {"bmx_beach_kicker"};
    m_shop->ApplyInventoryData(inventory);
    std::string owned;
    for (const OfferResponseData& offer : m_shop->Shop().placements[0].offers) owned += offer.owned ? "+" : "-";
    // The hoodie and the kicker are covered completely. The outfit still lacks its bike, so owning
    // a part of an offer is not enough.
    EXPECT_EQ(owned, "+---+") << "hoodie, outfit, kit, mystery, kicker";

    // What the inventory does not hold does not take back what the backend said.
    m_shop->ApplyInventoryData({});
    EXPECT_TRUE(m_shop->Shop().placements[0].offers[0].owned);
}

TEST_F(Shop, OffersAtTheMainMenuAtMostOnceInFiveMinutes) {
    const engine::DateTime start = engine::FromUnixMilliseconds(1'700'000'000'000);
    EXPECT_FALSE(m_shop->CanOfferAtMainMenu(true, start));  // tutorial steps pending: no offer, no time stored
    EXPECT_TRUE(m_shop->CanOfferAtMainMenu(false, start));
    // The limit itself is still too early: after exactly 300,000 ms the answer is no, one
    // millisecond later it is yes. The refusal in between does not store a new time, or the last
    // call would fail.
    EXPECT_FALSE(m_shop->CanOfferAtMainMenu(false, start + std::chrono::minutes(5)));
    EXPECT_TRUE(m_shop->CanOfferAtMainMenu(false, start + std::chrono::minutes(5) + std::chrono::milliseconds(1)));
}

class ShopTraffic : public testing::Test {
protected:
    // The login comes before any purchase. Both listeners write into one string, so a single
    // comparison checks which events came, how often and in what order.
    ShopTraffic() {
        m_app.LogIn();
        m_shop->SharedShop()->placements = {Placement("daily", "shop", 0, {Offer("gems100")})};
        m_shop->OnShopPurchaseInitiated.Add(m_listener, [this](const ShopPurchaseEvent& event) {
            m_heard += " start:" + event.m_purchaseId + "/" + event.m_purchaseType;
        });
        m_shop->OnShopPurchaseFinished.Add(m_listener, [this](bool success, const ShopPurchaseEvent& event) {
            m_heard += std::string(success ? " bought:" : " failed:") + event.m_currency;
        });
    }

    // Buys the only offer and waits until the finishing event is heard. It looks for the outcome
    // anywhere in m_heard, so a test that buys again has to clear the string first, or the wait
    // would end at once on the old outcome.
    void Buy() {
        const PlacementResponseData& placement = *m_shop->GetPlacementById("daily");
        m_shop->Purchase(
            placement, placement.offers[0],
            [this](const AddResourceResponseData& resources) {
                m_heard += " granted:" + std::to_string(resources.inventory.gems);
            },
            [this](PurchaseFailType) { m_heard += " refused"; });
        ASSERT_TRUE(m_app.host.RunUntil([&] {
            return m_heard.find(" bought") != std::string::npos || m_heard.find(" failed") != std::string::npos;
        }));
        // The callbacks for granted and refused purchases come after the finishing event, and
        // these extra frames let them run.
        m_app.host.Frames(2);
    }

    Testing::TestApp m_app;
    Ptr<ShopManager> m_shop = New<ShopManager>();
    Ptr<Object> m_listener = New<Object>();
    std::string m_heard;
};

TEST_F(ShopTraffic, BuysAnOfferAndTakesItsNewLimitFromTheAnswer) {
    PurchaseWithVirtualCurrencyResponse answer;
    answer.offerId = "gems100";
    answer.resources.inventory.gems = 40;
    answer.purchaseLimit = PlayerOfferPurchaseLimitResponseData{.purchasesLeft = 0, .purchaseLimit = 1};
    answer.purchased = true;
    m_app.server.On("/v1/shop/purchase", Testing::TestApp::JsonAnswer(answer));
    Buy();
    // The finishing event precedes the granted callback. The amount of 40 is the one in the
    // answer's resources.
    EXPECT_EQ(m_heard, " start:gems100/virtual bought:gems granted:40");
    const OfferResponseData& offer = m_shop->Shop().placements[0].offers[0];
    EXPECT_TRUE(offer.purchased);
    EXPECT_EQ(offer.purchaseLimit->purchasesLeft, 0);
    EXPECT_EQ(m_app.server.Requests("/v1/shop/purchase").size(), 1u);
}

TEST_F(ShopTraffic, AsksOnceForARefusedPurchaseThenTakesTheBackendsCounts) {
    GetShopResponseData counted;
    // A renewal time in the future keeps the fetched shop from being overdue, so the fetches
    // counted below come from the refusals alone.
    counted.shop.nextRefreshAt = App::ServerTimeNow() + std::chrono::hours(1);
    counted.shop.placements = {Placement("daily", "shop", 0, {Offer("gems100")})};
    counted.shop.placements[0].offers[0].purchaseLimit = {.purchasesLeft = 0, .purchaseLimit = 5};
    m_app.server.On("/v1/shop", Testing::TestApp::JsonAnswer(counted));
    int updates = 0;
    m_shop->OnShopDataUpdated.Add(m_listener, [&] { ++updates; });
    // Both codes count as a refusal by the backend. The answer for the shop stays the same in both
    // rounds, while the purchase answer is replaced in each.
    for (const int status : {409, 400}) {
        SCOPED_TRACE(status);
        m_heard.clear();
        // The server keeps its requests from earlier rounds, so the check compares against the
        // count before the purchase.
        const size_t asked = m_app.server.Requests("/v1/shop/purchase").size();
        m_app.server.On("/v1/shop/purchase", {.status = status, .body = "The offer is sold out"});
        Buy();
        EXPECT_EQ(m_heard, " start:gems100/virtual failed:gems refused");
        // A refusal is the backend's answer: asking again would change nothing.
        EXPECT_EQ(m_app.server.Requests("/v1/shop/purchase").size(), asked + 1);
        // What is left to buy comes from the backend, not from what the shop showed before.
        ASSERT_TRUE(m_app.host.RunUntil([&] { return updates == (status == 409 ? 1 : 2); }));
        EXPECT_EQ(m_shop->Shop().placements[0].offers[0].purchaseLimit->purchasesLeft, 0);
        // The purchase has its own failure path: no retry prompt, no fatal error.
        EXPECT_TRUE(m_app.fatalErrors.empty());
        EXPECT_TRUE(m_app.connectionPrompts.empty());
    }
    // A failure that is no answer of the backend's asks for nothing more.
    const size_t fetched = m_app.server.Requests("/v1/shop").size();
    m_app.server.On("/v1/shop/purchase", {.status = 503});
    m_heard.clear();
    Buy();
    EXPECT_EQ(m_heard, " start:gems100/virtual failed:gems refused");
    // Absence cannot be waited for, so a few frames give an unwanted fetch the time to show up
    // before the requests are counted.
    m_app.host.Frames(10);
    EXPECT_EQ(m_app.server.Requests("/v1/shop").size(), fetched);
    EXPECT_FALSE(m_shop->IsUpdatingShopData());
}

TEST_F(ShopTraffic, FetchesOnceAtATimeAndAtOnceWhenTheRenewalTimeHasPassed) {
    GetShopResponseData renewed;
    renewed.shop.nextRefreshAt = App::ServerTimeNow() + std::chrono::hours(1);
    renewed.shop.placements = {Placement("weekly", "shop", 0, {Offer("pass")})};
    m_app.server.On("/v1/shop", Testing::TestApp::JsonAnswer(renewed));
    int updates = 0;
    m_shop->OnShopDataUpdated.Add(m_listener, [&] { ++updates; });

    // A login whose shop is overdue fetches it straight away, and a second ask meanwhile sends nothing.
    TXLoginResponse login;
    // One minute in the past makes the shop overdue as soon as the login is applied. The renewed
    // shop is due in an hour, so its arrival does not start another fetch.
    login.shop.nextRefreshAt = App::ServerTimeNow() - std::chrono::minutes(1);
    m_shop->ApplyLoginData(login);
    EXPECT_TRUE(m_shop->IsUpdatingShopData());
    // The first request is still open, so this call adds none, and the count below stays at 1.
    m_shop->RefreshShopData();
    ASSERT_TRUE(m_app.host.RunUntil([&] { return updates == 1; }));
    m_app.host.Frames(2);
    EXPECT_EQ(m_app.server.Requests("/v1/shop").size(), 1u);
    EXPECT_FALSE(m_shop->IsUpdatingShopData());
    EXPECT_EQ(m_shop->Shop().placements[0].placementId, "weekly");

    // A login response of another type carries no shop to read, and the manager throws instead of
    // going on without one.
    struct OtherLogin : Tolvex::LoginResponse<Tolvex::PlayerResponseData> {};
    EXPECT_THROW(m_shop->ApplyLoginData(OtherLogin()), InvalidOperationError);
}

}  // namespace
}  // namespace Scrimlands

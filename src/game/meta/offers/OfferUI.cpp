/*
 * Shows one shop offer as a button and carries a tap through to the purchase answer. UpdateContent
 * first moves to the newest shop records, then rebuilds the content and ends by opening or closing
 * the button. A tap leads to Purchase directly, through an advertisement or through a
 * confirmation, depending on currency and price. The m_purchasing flag spans the time from the
 * request to its answer and holds off redraws in between. Both answers clear it, rebuild the
 * content and then tell the creator of the view.
 */
#include "game/meta/offers/OfferUI.h"

#include "engine/log/Log.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/containers/OfferContainers.h"
#include "game/layouts/offers/OfferButtonContents.h"
#include "game/layouts/tokens/Tokens.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/offers/OfferLayouts.h"
#include "game/meta/offers/PurchaseConfirmationPopup.h"
#include "game/meta/offers/PurchaseSuccessPopup.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/rewards/Rewards.h"
#include "game/shell/Game.h"
#include "game/shell/ads/AdManager.h"

namespace Scrimlands {

namespace {

// Used when the offer has no visuals or they name no background image.
constexpr std::string_view DEFAULT_BACKGROUND = "images/offer_images/offer_background_silver";
constexpr std::string_view BUTTON_ACTION = "button_action";
constexpr std::string_view SOLD_TEXT = "offer_sold";
constexpr Color ENABLED_TINT = "FFFFFF";
constexpr Color DISABLED_TINT = "808080";

// An id without a translation is returned as it is, so plain text from the backend can pass
// through here too.
std::string Localized(const std::string& id) {
    return App::LocalizationManager().GetString(id).value_or(id);
}

/// A price or a value as the player reads it: whole numbers without decimals.
std::string NumberText(double value) {
    return FormatNumber(value, "0.##");
}

}  // namespace

// Both records are kept by address, not copied. They must belong to the shop the manager holds
// now, because m_shop is what keeps them alive.
OfferUI::OfferUI(UIElement parent, const PlacementResponseData& placement, const OfferResponseData& offer,
                 ShopManager::SuccessCallback onSuccess, ShopManager::PurchaseFailureCallback onFailure)
    : OnPurchaseSuccessUICallback(std::move(onSuccess)),
      OnPurchaseFailedUICallback(std::move(onFailure)),
      m_placementResponseData(&placement),
      m_offerResponseData(&offer) {
    // Without a running game the view is still built, but it holds no shop and hears of no
    // updates.
    if (Game::TryInstance()) {
        m_shop = Game::Shop().SharedShop();
        Game::Shop().OnShopDataUpdated.Add(this, &OfferUI::OnShopDataUpdated);
        Game::Shop().OnOffersOwned.Add(this, &OfferUI::OnShopDataUpdated);
    }
    m_container = New<ZVContainerOfferUIA>(parent);
    // Gives the container's element a pointer to this view, tying the view's lifetime to what is
    // on screen.
    m_container->BaseElement().Own(Ptr<Object>(this));
    // The button is made once and stays; only the content inside it is replaced by UpdateContent.
    m_offerBase = New<ZVButtonBaseUIA>(m_container->BaseElement());
    m_offerBase->SetParameterButtonControllerEnabled(true);
    UpdateContent();
}

// Also true before the first content has been made, which is why the constructor calls
// UpdateContent directly instead of going through OnShopDataUpdated.
bool OfferUI::IsDestroyed() const {
    return !m_offerContent || m_offerContent->IsDestroyed() || !m_container || m_container->IsDestroyed();
}

// Matches by placement id and offer id together, so an offer is not picked up from another
// placement. Without a match the old records stay in use, kept alive by m_shop.
void OfferUI::FollowShop() {
    Game* game = Game::TryInstance();
    if (!game) return;
    const std::shared_ptr<ShopResponseData>& current = Game::Shop().SharedShop();
    // With the same shop object the addresses are still right, as purchase answers change those
    // records in place.
    if (!current || current == m_shop) return;
    for (const PlacementResponseData& placement : current->placements) {
        if (placement.placementId != m_placementResponseData->placementId) continue;
        for (const OfferResponseData& offer : placement.offers) {
            if (offer.id != m_offerResponseData->id) continue;
            // The shop and the two addresses must change together. Replacing m_shop may free the
            // old shop, so the old addresses must not be read after this line.
            m_shop = current;
            m_placementResponseData = &placement;
            m_offerResponseData = &offer;
            return;
        }
    }
}

void OfferUI::OnShopDataUpdated() {
    // A purchase in flight keeps its button closed until its own answer.
    if (!IsDestroyed() && !m_purchasing) UpdateContent();
}

void OfferUI::UpdateContent() {
    // A fetch may have replaced the shop since this view was built: the counts to show are the new shop's.
    FollowShop();
    // The old content has to go first, or the button would hold two contents at once.
    if (m_offerContent) m_offerContent->Destroy();
    m_offerContent = New<ZVButtonOfferContentUIA>(m_offerBase->ContentContainer());
    ZVButtonOfferContentUIA& content = *m_offerContent;
    const OfferResponseData& offer = *m_offerResponseData;
    // Null when the offer has no visuals; the flags below test it before they read a field, so
    // such an offer shows no badges.
    const OfferVisualsResponseData* visuals = offer.visuals ? &*offer.visuals : nullptr;

    content.SetParameterOfferTitleLocaId(Title());
    const bool subtitle = visuals && !visuals->subtitleText.empty();
    content.SetParameterSubtitleVisible(subtitle);
    if (subtitle) content.SetParameterOfferSubtitleLocaIid(Localized(visuals->subtitleText));
    content.SetParameterImage(visuals && !visuals->bgImage.empty() ? visuals->bgImage
                                                                   : std::string(DEFAULT_BACKGROUND));
    // Being present is what counts, not the size: a value of 2.5 shows as "2.5x", a missing one
    // hides the badge.
    const bool value = visuals && visuals->value;
    content.SetParameterValueVisible(value);
    if (value) {
        content.SetParameterValueMultiplierString(NumberText(*visuals->value) + "x");
        content.SetParameterValueLocaId("VALUE");
    }
    const bool copy = visuals && !visuals->copyText.empty();
    content.SetParameterCopyVisible(copy);
    if (copy) content.SetParameterOfferCopyLocaId(visuals->copyText);
    const bool special = visuals && !visuals->specialBannerText.empty();
    content.SetParameterSpecialVisible(special);
    if (special) content.SetParameterSpecialLocaId(Localized(visuals->specialBannerText));
    const bool discount = visuals && !visuals->discount.empty();
    content.SetParameterDiscountVisible(discount);
    if (discount) content.SetParameterDiscountString(visuals->discount);

    m_offerBase->SetParameterButtonAction(std::string(BUTTON_ACTION));
    m_offerBase->SetAction(std::string(BUTTON_ACTION), Bind(this, &OfferUI::OnTap));

    // Built anew each time because its parent lies in the content that was just replaced. An empty
    // layout code gives the horizontal list.
    m_itemLayout = CreateOfferLayout(visuals ? visuals->offerLayout : "", content.ContentContainer());
    // The season pass card shows no items, though the receipt after a purchase still gets them.
    if (offer.id != "seasonPass") {
        for (const std::shared_ptr<ItemResponseData>& item : offer.items) {
            if (item) m_itemLayout->AddItem(*item);
        }
    }
    // Comes last because it writes the amount and cost into the content created above.
    HandleOfferAvailability(offer.purchaseLimit);
}

// No limit means no badge and no cap. With 2 of 3 purchases left the badge reads "2/3"; at 0 it
// reads "0/3" and the offer closes without asking about ownership.
void OfferUI::HandleOfferAvailability(const std::optional<PlayerOfferPurchaseLimitResponseData>& limit) {
    m_offerContent->SetParameterAmountVisible(limit.has_value());
    if (limit) {
        m_offerContent->SetParameterAmountString(std::to_string(limit->purchasesLeft) + "/" +
                                                 std::to_string(limit->purchaseLimit));
        if (limit->purchasesLeft < 1) {
            DisableOffer();
            return;
        }
    }
    // An offer with purchases left, or without a limit, still closes when the player already has
    // its contents.
    if (ShopManager::CheckIfOfferContentsAreOwnedOrPurchased(*m_offerResponseData)) {
        DisableOffer();
    } else {
        EnableOffer();
    }
}

void OfferUI::EnableOffer() {
    m_offerBase->SetParameterButtonControllerEnabled(true);
    m_offerBase->SetParameterTintColor(ENABLED_TINT);
    ZVTokenCostUIA& cost = m_offerContent->ZVTokenCost();
    // DisableOffer hides the token, so opening the offer has to show it again.
    cost.SetParameterTokenVisible(true);
    const OfferResponseData& offer = *m_offerResponseData;
    // An advertisement has no price, so the icon stands alone and the text is cleared.
    if (offer.currency == "ad") {
        cost.SetParameterTokenImage("ads_icon");
        cost.ZVTextCost().SetParameterTextString("");
    } else {
        cost.SetParameterTokenImage(Rewards::GetResourceIcon(offer.currency));
        cost.ZVTextCost().SetParameterTextString(NumberText(offer.price));
    }
}

void OfferUI::DisableOffer() {
    SetCostButtonText(std::string(SOLD_TEXT), true, true);
    // BuyConfirmed reads this flag to learn whether the offer closed while its question was open.
    m_offerBase->SetParameterButtonControllerEnabled(false);
    m_offerBase->SetParameterTintColor(DISABLED_TINT);
}

// With isLocaId the text is looked up as a localization id, otherwise it is shown as given. The
// icon is only ever hidden here; EnableOffer brings it back.
void OfferUI::SetCostButtonText(const std::string& text, bool isLocaId, bool hideCurrencyIcon) {
    ZVTokenCostUIA& cost = m_offerContent->ZVTokenCost();
    cost.ZVTextCost().SetParameterTextString(isLocaId ? Localized(text) : text);
    if (hideCurrencyIcon) cost.SetParameterTokenVisible(false);
}

void OfferUI::OnTap() {
    Game::PlaySound("/UI/os-button-pos");
    const std::string& currency = m_offerResponseData->currency;
    if (currency == "ad") {
        // The offer is given also when no advertisement could be shown.
        Game::Ads().ShowRewardedAd(std::string(ShopManager::SHOP_REWARDED_AD_PLACEMENT_NAME),
                                   Bind(this, &OfferUI::Purchase));
    } else if (currency == "gems") {
        const double price = m_offerResponseData->price;
        // With 120 gems, a price of 150 opens the out-of-resources popup, 120 asks for
        // confirmation, and 0 buys at once since there is nothing to agree to.
        if (price > Game::PlayerData().Gems()) {
            Game::Popups().OpenOutOfResources("outOfResources_gems");
        } else if (price <= 0) {
            Purchase();
        } else {
            // Gems go only when the player has said so, having read what they buy and what it costs.
            PurchaseConfirmationPopup::Ask(PurchaseConfirmationPopup::BuyQuestion(Title(), price),
                                           Bind(this, &OfferUI::BuyConfirmed));
        }
    } else {
        engine::LogInfo("Buying offers with currency " + currency + " not yet supported");
    }
}

// Repeats the checks of the tap, because time has passed since then.
void OfferUI::BuyConfirmed() {
    // The offer may have sold out or closed, or the gems gone elsewhere, while the question was open.
    if (IsDestroyed() || m_purchasing || !m_offerBase->Parameters().m_buttonControllerEnabled) return;
    if (m_offerResponseData->price > Game::PlayerData().Gems()) {
        Game::Popups().OpenOutOfResources("outOfResources_gems");
        return;
    }
    Purchase();
}

std::string OfferUI::Title() const {
    const OfferResponseData& offer = *m_offerResponseData;
    const OfferVisualsResponseData* visuals = offer.visuals ? &*offer.visuals : nullptr;
    // Falls back to the offer id when there is no header text. The card, the gem question and the
    // receipt all take their name from here, so they agree.
    return Localized(visuals && !visuals->headerText.empty() ? visuals->headerText : offer.id);
}

void OfferUI::Purchase() {
    // Set before the request, so that a shop update arriving meanwhile does not rebuild the card
    // and reopen the button.
    m_purchasing = true;
    DisableOffer();
    SetCostButtonText(std::string(SOLD_TEXT), true, true);
    Game::Shop().Purchase(*m_placementResponseData, *m_offerResponseData, Bind(this, &OfferUI::OnPurchaseSuccess),
                          Bind(this, &OfferUI::OnPurchaseFailure));
}

void OfferUI::OnPurchaseSuccess(const AddResourceResponseData& resources) {
    // Cleared even when the view is gone; in that case neither the popup nor the creator's
    // callback follows.
    m_purchasing = false;
    if (IsDestroyed()) return;
    // Has to run before the record is read below, as it may point m_offerResponseData at a newer
    // shop. It also reopens the button if purchases are left.
    UpdateContent();
    const auto& limit = m_offerResponseData->purchaseLimit;
    engine::LogError("OnPurchaseSuccess: " + (limit ? std::to_string(limit->purchasesLeft) : std::string()));
    // The shop has applied the grant already; the popups only show it.
    const OfferResponseData& offer = *m_offerResponseData;
    PurchaseSuccessPopup::Receipt receipt{.title = Title(), .items = offer.items};
    // Only a paid gem purchase puts an amount on the receipt; free and advertisement offers leave
    // the field untouched.
    if (offer.currency == "gems" && offer.price > 0) receipt.gems = offer.price;
    Game::Popups().Open(New<PurchaseSuccessPopup>(resources, std::move(receipt)));
    if (OnPurchaseSuccessUICallback) OnPurchaseSuccessUICallback(resources);
}

void OfferUI::OnPurchaseFailure(PurchaseFailType failType) {
    m_purchasing = false;
    if (IsDestroyed()) return;
    // Rebuilding undoes the closed look from Purchase, so the player can try again if the offer is
    // still available.
    UpdateContent();
    // Other failure types open no error here and reach only the callback.
    if (failType == PurchaseFailType::SERVER_ERROR) Game::Shop().OpenPurchaseError();
    if (OnPurchaseFailedUICallback) OnPurchaseFailedUICallback(failType);
}

}  // namespace Scrimlands

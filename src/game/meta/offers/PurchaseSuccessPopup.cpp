#include "game/meta/offers/PurchaseSuccessPopup.h"

#include "foundation/text/Strings.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/layouts/containers/OfferContainers.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/offers/ZVItem.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/Game.h"
#include "ui/elements/images/Image.h"

namespace Scrimlands {

namespace {

void Say(Text& line, const std::string& text) {
    line.SetLocalizationId("");
    line.SetContent(text);
}

/// A receipt with pictures is taller than one without, its lines lower, and the pictures in the band over them.
constexpr float CARD_WITH_ITEMS = 0.6f;
constexpr float CARD_WITH_ITEMS_MAX = 900;
constexpr float LINES_WITH_ITEMS = 0.42f;
constexpr float ITEMS_BAND = 0.42f;
constexpr float ITEMS_MARGIN = 24;
constexpr float ITEMS_SPACING = 40;
constexpr float ITEM_PLACE_RATIO = 0.7f;
/// The views are drawn for an offer's card, their names white with a dark outline: each stands on the card's own
/// picture, since on the receipt's white they could not be read.
constexpr std::string_view ITEM_BACKGROUND = "images/offer_images/offer_background_silver";

}  // namespace

PurchaseSuccessPopup::PurchaseSuccessPopup(AddResourceResponseData addedResources, std::optional<Receipt> receipt)
    : ZvPopupState("PurchaseSuccessPopup"),
      m_addedResources(std::move(addedResources)),
      m_receipt(std::move(receipt)) {}

Ptr<PurchaseSuccessPopup> PurchaseSuccessPopup::OpenPaid(const std::string& titleId, int gemsBefore) {
    const int paid = gemsBefore - Game::PlayerData().Gems();
    Receipt receipt{.title = Localized(titleId)};
    if (paid > 0) receipt.gems = paid;
    return Game::Popups().Open(New<PurchaseSuccessPopup>(AddResourceResponseData{}, std::move(receipt)));
}

void PurchaseSuccessPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_content = New<ZVContainerPurchaseSuccessUIA>(UIA()->StaticContentContainer());
    // What was bought and what it cost, so that no gems go without the player seeing where.
    if (m_receipt) {
        Say(m_content->HeaderTextGraphics(),
            LocalizedFormat("purchase_success_bought", m_receipt->title, m_receipt->title + " - yours now!"));
        const std::string price = m_receipt->gems ? FormatNumber(*m_receipt->gems, "0.##") : std::string();
        Say(m_content->BodyTextGraphics(),
            m_receipt->gems ? LocalizedFormat("purchase_success_paid", price, "Paid " + price + " gems.")
                            : Localized("purchase_success_free"));
        if (!m_receipt->items.empty()) showItems();
    }
    m_content->SetAction("yes_button", Bind(this, &PurchaseSuccessPopup::Proceed));
    m_tapGuard.Cover(*this, TAPS_AFTER_SECONDS);
    Game::PlaySound("/UI/os-claim");
}

void PurchaseSuccessPopup::showItems() {
    // The same views as on the card that was tapped, so that the receipt shows the thing bought and not only its name.
    ContainerSize& height = m_content->BaseElement().RulerV<ContainerSize>();
    height.SetRatio(CARD_WITH_ITEMS);
    height.SetMaxSize(CARD_WITH_ITEMS_MAX);
    for (const UIElement child : m_content->ContentContainer().Children()) {
        if (child.Name() == "text_container") child.RulerV<ContainerSize>().SetAlignment(LINES_WITH_ITEMS);
    }
    const UIElement band = UIElement::Create(m_content->ContentContainer(), ContainerSize(),
                                             ContainerSize(ITEMS_BAND).PivotAndAlignment(1).Offset(-ITEMS_MARGIN),
                                             List(Axle::HORIZONTAL, Alignment::CENTER).Spacing(ITEMS_SPACING));
    band.SetName("items");
    // Each view gets a place as narrow as the band is high: a view that grows with its width stays in the band.
    for (const std::shared_ptr<ItemResponseData>& item : m_receipt->items) {
        if (!item) continue;
        const UIElement place = UIElement::Create(band, AspectRatio(ITEM_PLACE_RATIO), ContainerSize());
        auto& backdrop = place.CreateGraphics<Image>();
        backdrop.SetFrame(ITEM_BACKGROUND);
        backdrop.SetMode(Image::Mode::STRETCH);
        ZVItem(place, *item);
        ++m_itemsShown;
    }
}

void PurchaseSuccessPopup::OnExit() {
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->CreateExitPopupStateChangeEvent();
    ZvPopupState::OnExit();
}

void PurchaseSuccessPopup::Proceed() {
    const Ptr<Object> keepAlive(this);
    Exit();
    // A wait bought grants nothing: a reward popup would only flash over the screen and close.
    if (m_addedResources.addedResourceGroups.empty()) return;
    // The reward popup reveals the grant (it waits for the popup to have entered); without one it flies to the
    // counters. The shop has applied the same blocks already, and applying them again changes nothing.
    PopupManager& popups = Game::Popups();
    popups.DeliverReward(popups.OpenRewardClaim(), m_addedResources);
}

}  // namespace Scrimlands

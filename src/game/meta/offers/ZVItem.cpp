/*
 * Builds the view of a single granted item under a parent element, choosing the view by the item's
 * runtime type. The constructor tries the known kinds in turn through TryKind, which hands a match
 * to the GetShopItem overload for that type; an item that matches none is logged and gets the
 * generic tile. Names, pictures and ownership are looked up at that moment from the game's
 * managers, so a view shows the state at the time it was built. Nothing is stored in the object,
 * which is why callers can create it and drop it at once.
 */
#include "game/meta/offers/ZVItem.h"

#include "engine/log/Log.h"
#include "foundation/util/TypeName.h"
#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/layouts/customisation/ZVContentCustomizeGridItemUIA.h"
#include "game/layouts/rewards/RewardItems.h"
#include "game/layouts/rewards/RewardTrackCard.h"
#include "game/layouts/run/TrickCardIngameUIA.h"
#include "game/layouts/track/overview/TrackTiles.h"
#include "game/layouts/track/overview/ZVContainerTrickUIA.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/meta/gacha/GachaData.h"
#include "game/meta/gacha/GachaManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/rewards/Rewards.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

constexpr std::string_view PREMIUM_PASS_IMAGE = "images/tokens/token_premium_pass";
// A prefix: the token's style is appended to it to form the picture's path.
constexpr std::string_view TOKEN_IMAGES = "images/tokens/";
constexpr std::string_view JAM_TICKET_IMAGE = "images/tokens/token_jam_ticket";
/// The picture of an item whose kind has no view of its own.
constexpr std::string_view GENERIC_IMAGE = "default";

// An id without a text is shown as it stands, so a missing translation leaves a readable name and
// not an empty one.
std::string Localized(const std::string& id) {
    return App::LocalizationManager().GetString(id).value_or(id);
}

/// A reward tile with a name, an image and the amount rule.
void RewardTile(UIElement parent, const std::string& name, const std::string& image, int minAmount, int maxAmount) {
    auto tile = New<ZVRewardItemUIA>(parent);
    tile->SetParameterItemNameVisible(true);
    tile->SetParameterItemNameString(name);
    tile->SetParameterItemImage(image);
    tile->SetParameterItemAmountVisible(ZVItem::IsAmountVisible(minAmount, maxAmount));
    tile->SetParameterItemAmountString(ZVItem::AmountText(minAmount, maxAmount));
}

// Builds the view if the item is of this kind and tells whether it was. The cast to the concrete
// type is what lets overload resolution pick the right GetShopItem.
template <class Kind>
bool TryKind(UIElement parent, const ItemResponseData& item) {
    const auto* kind = dynamic_cast<const Kind*>(&item);
    if (kind) ZVItem::GetShopItem(parent, *kind);
    return kind;
}

}  // namespace

// A single item needs no number: 1 to 1 is hidden, while 3 to 3 is shown for being above one and 1
// to 4 for being a range.
bool ZVItem::IsAmountVisible(int minAmount, int maxAmount) {
    return minAmount > 1 || minAmount != maxAmount;
}

// Equal bounds give one number, so 3 and 3 read "3", and 2 and 5 read "2 - 5". Callers set this
// text even when IsAmountVisible hides it.
std::string ZVItem::AmountText(int minAmount, int maxAmount) {
    if (minAmount == maxAmount) return std::to_string(maxAmount);
    return std::to_string(minAmount) + " - " + std::to_string(maxAmount);
}

ZVItem::ZVItem(UIElement parent, const ItemResponseData& item) {
    // The chain stops at the first match, so an item gets one view at most. A cast also matches
    // derived types, so a kind that derives from another in this list has to be tried before it.
    const bool known =
        TryKind<ProgressionUnlockItemResponseData>(parent, item) || TryKind<GachaItemResponseData>(parent, item) ||
        TryKind<TrackTokenItemResponseData>(parent, item) || TryKind<EnergyItemResponseData>(parent, item) ||
        TryKind<TrickCardItemResponseData>(parent, item) || TryKind<TrackPieceItemResponseData>(parent, item) ||
        TryKind<CosmeticItemResponseData>(parent, item) || TryKind<BasicItemResponseData>(parent, item);
    if (known) return;
    // A kind without a view of its own, such as mentor tokens, must not leave the offer half built.
    engine::LogError("Shop item for " + ShortTypeName(typeid(item)) + " is not implemented");
    GetGenericItem(parent, item);
}

// Shows the picture alone, with name and amount hidden, and reads nothing from the item, so it
// works for whatever type arrives.
void ZVItem::GetGenericItem(UIElement parent, const ItemResponseData&) {
    auto tile = New<ZVRewardItemUIA>(parent);
    tile->SetParameterItemNameVisible(false);
    tile->SetParameterItemAmountVisible(false);
    tile->SetParameterItemImage(std::string(GENERIC_IMAGE));
}

// The tile shows the premium pass picture whichever progression is unlocked. The name is set but
// stays hidden.
void ZVItem::GetShopItem(UIElement parent, const ProgressionUnlockItemResponseData& item) {
    auto tile = New<ZVRewardItemUIA>(parent);
    tile->SetParameterItemNameVisible(false);
    tile->SetParameterItemNameString(Localized(item.progressionId));
    tile->SetParameterItemAmountVisible(false);
    tile->SetParameterItemImage(std::string(PREMIUM_PASS_IMAGE));
}

void ZVItem::GetShopItem(UIElement parent, const GachaItemResponseData& item) {
    const GachaData* gacha = Game::GachaManager().GetGachaData(item.id);
    // A box that the catalogue does not know shows under its id with the mystery picture.
    RewardTile(parent, gacha ? gacha->GetName() : Localized(item.id), gacha ? gacha->GetImage() : "reward_gacha",
               item.minAmount, item.maxAmount);
}

void ZVItem::GetShopItem(UIElement parent, const TrackTokenItemResponseData& item) {
    // The style serves twice, as the text id of the name and as the file name of the picture: a
    // style "gold" would load "images/tokens/gold".
    RewardTile(parent, Localized(item.style), std::string(TOKEN_IMAGES) + item.style, item.minAmount, item.maxAmount);
}

void ZVItem::GetShopItem(UIElement parent, const EnergyItemResponseData& item) {
    // The picture is the jam ticket whatever the resource id says; the id decides only the name.
    RewardTile(parent, Localized(item.resourceId), std::string(JAM_TICKET_IMAGE), item.minAmount, item.maxAmount);
}

void ZVItem::GetShopItem(UIElement parent, const TrickCardItemResponseData& item) {
    auto tile = New<ZVRewardItemTrickCardUIA>(parent);
    TrickCardIngameUIA& card = tile->TrickCardIngame();
    tile->SetParameterItemNameVisible(true);
    tile->SetParameterItemAmountVisible(IsAmountVisible(item.minAmount, item.maxAmount));
    tile->SetParameterItemAmountString(AmountText(item.minAmount, item.maxAmount));
    // The card is the one used during a run, where it can carry points; an item on offer has none
    // to show.
    card.SetParameterPointsVisible(false);

    // An id that names no trick shows as the placeholder, like an item without one.
    const Ptr<Trick> trick = item.id.empty() ? nullptr : Game::TrickManager().FindTrick(item.id);
    if (!trick) {
        // The placeholder fills the same fields as a real trick and then returns, so the code
        // below can use the trick without checking it again.
        tile->SetParameterItemNameString(Localized("temp"));
        tile->SetParameterItemImage(Rewards::GetTrickImage("temp"));
        card.SetParameterTrickIcon(Rewards::GetTrickImage("temp"));
        card.SetParameterNoStyle(true);
        card.SetParameterStyleIcon(Rewards::GetTrickStyleIcon(TrickStyle::NONE));
        return;
    }
    tile->SetParameterItemNameString(trick->GetName());
    // The icon goes both to the tile and to the card inside it, as in the placeholder branch
    // above.
    tile->SetParameterItemImage(trick->GetIcon());
    card.SetParameterTrickIcon(trick->GetIcon());
    // ANY counts as no style here, just like NONE, though the style icon is still set from the
    // trick's own value.
    card.SetParameterNoStyle(trick->style == TrickStyle::NONE || trick->style == TrickStyle::ANY);
    card.SetParameterStyleIcon(Rewards::GetTrickStyleIcon(trick->style));
    tile->NEW().SetLayerOffset(1);
    const std::vector<std::string> unlocked = Game::PlayerData().UnlockedTricks();
    // The tile is marked as new when the trick's id is not among those the player has unlocked, so
    // an owned trick on offer carries no mark.
    tile->SetParameterNewItem(std::find(unlocked.begin(), unlocked.end(), trick->id) == unlocked.end());
}

void ZVItem::GetShopItem(UIElement parent, const TrackPieceItemResponseData& item) {
    const auto& config = Game::HomeTrackManager().GetTrackPieceConfigData();
    auto found = config.find(item.id);
    // Checked before any element is created, so a piece that the configuration does not know adds
    // nothing under the parent.
    if (found == config.end()) return;
    const Rewards::TrackPieceInfo info(found->second);

    auto tile = New<ZVRewardItemTrackPieceUIA>(parent);
    tile->SetParameterItemAmountVisible(IsAmountVisible(item.minAmount, item.maxAmount));
    tile->SetParameterItemAmountString(AmountText(item.minAmount, item.maxAmount));
    tile->SetParameterItemOwned(info.isOwned);
    tile->SetParameterItemNameVisible(true);
    tile->SetParameterItemNameString(info.localizedName);

    // The track card is nested in the tile's own container. Its set and piece names are hidden
    // because the tile already shows the piece's name.
    auto card = New<ZVContainerRewardTrackCardUIA>(tile->CardContainer());
    card->SetParameterTrackSetNameVisible(false);
    card->SetParameterTrackPieceNameVisible(false);
    // The thumbnail is found by the configuration's block id, not by the id of the item.
    Rewards::LoadTrackPieceThumbnail(found->second.blockId, card->ZVContentTrackPieceThumbnail());
    // The icon may be absent or empty, and both hide it; it is dereferenced only after this check.
    const bool hasSportIcon = info.sportIcon && !info.sportIcon->empty();
    card->SetParameterSportIconVisible(hasSportIcon);
    if (hasSportIcon) card->SetParameterSportImage(*info.sportIcon);
    // One slot for each trick spot of the piece, in the order of the list. A slot shows only the
    // style's colour and icon; score, name and upgrade marks are switched off, so a piece with no
    // spots has an empty row.
    for (const Rewards::TrackPieceSpotInfo& spot : info.spots) {
        auto holder = New<ZVContainerTrickHolderUIA>(card->SlotList());
        auto slot = New<ZVContainerTrickUIA>(holder->BaseElement());
        slot->SetParameterNotificationVisible(false);
        slot->SetParameterUpgradeArrowVisible(false);
        slot->SetParameterUpgradeVisible(false);
        slot->SetParameterTrickScoreVisible(false);
        slot->SetParameterNameVisible(false);
        slot->SetParameterStyleVisible(true);
        slot->SetParameterBackgroundColor(spot.styleBgColor);
        slot->SetParameterStyleIcon(spot.styleIcon);
    }
}

void ZVItem::GetShopItem(UIElement parent, const CosmeticItemResponseData& item) {
    const Cosmetic* cosmetic = Game::PlayerCustomizationsManager().GetCosmeticById(item.id);
    // The lookup gives null for an unknown id. It is logged and nothing is built, since
    // CreateCosmeticUIA takes a reference and needs a real cosmetic.
    if (!cosmetic) {
        engine::LogError("No cosmetic data found for " + item.id);
        return;
    }
    CreateCosmeticUIA(parent, *cosmetic);
}

// Plain resources take their picture from category and resource id together, while the name comes
// from the resource id alone.
void ZVItem::GetShopItem(UIElement parent, const BasicItemResponseData& item) {
    RewardTile(parent, Localized(item.resourceId), Rewards::GetIcon(item.category, item.resourceId), item.minAmount,
               item.maxAmount);
}

// Takes the cosmetic itself and not an offer's item, so it needs no lookup, and it shows no amount
// text of its own.
void ZVItem::CreateCosmeticUIA(UIElement parent, const Cosmetic& cosmetic) {
    auto tile = New<ZVRewardItemCosmeticUIA>(parent);
    tile->SetParameterItemNameVisible(true);
    tile->SetParameterItemNameString(Localized(cosmetic.id));
    auto content = New<ZVContentCustomizeGridItemUIA>(tile->AspectRatioContainer());
    // The header's text id is the slot's enum name, so renaming an enumerator also changes which
    // text is looked up. Sport equipment adds an underscore and the sport's name, giving each
    // sport its own header.
    std::string header = engine::EnumName(cosmetic.slot);
    if (cosmetic.slot == CharacterVisualSlot::SPORT_EQUIPMENT) {
        header += "_" + (cosmetic.sport ? engine::EnumName(*cosmetic.sport) : std::string());
    }
    content->ZVTextHeader().SetParameterTextLocaId(header);
    content->SetParameterItemImage(cosmetic.icon);
    content->SetParameterBrandLogoVisible(!cosmetic.brandLogo.empty());
    // Set only when there is a logo; otherwise the line above has hidden its element.
    if (!cosmetic.brandLogo.empty()) content->SetParameterBrandLogo(cosmetic.brandLogo);
}

}  // namespace Scrimlands

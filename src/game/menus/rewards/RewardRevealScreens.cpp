// The new-item screens and the overview of one opened box.

#include "engine/serialization/EnumNames.h"
#include "framework/app/Log.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/layouts/customisation/ZVContentCustomizeGridItemUIA.h"
#include "game/layouts/rewards/RevealCards.h"
#include "game/layouts/rewards/RewardTrackCard.h"
#include "game/layouts/rewards/claim/RewardClaim_newTrickUIA.h"
#include "game/layouts/rewards/claim/RewardOverviewCards.h"
#include "game/layouts/rewards/claim/RewardOverviewContainers.h"
#include "game/layouts/rewards/claim/RewardsClaimUIA.h"
#include "game/layouts/track/overview/TrackTiles.h"
#include "game/layouts/track/overview/ZVContainerTrickUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/rewards/RewardClaimPopup.h"
#include "game/meta/cosmetics/Cosmetic.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/meta/data/GraphicsManager.h"
#include "game/meta/rewards/Rewards.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/runs/hud/SpotIngameUI.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

std::string Upper(std::string text) {
    // The character goes in as unsigned because toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

/// A trick of the catalogue, or null for a name that it does not hold.
Ptr<Trick> FindTrick(const std::string& name) {
    // An exception from the lookup ends here as a logged null, so one unknown name costs a single
    // item and not the rest of the reveal.
    try {
        return Game::TrickManager().GetTrick(name);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("not trick data for: {} ({})", name, error.what()));
        return nullptr;
    }
}

// The result points at the catalogue's entry and not at a copy, so use it at once and don't store
// it. Null means that the name isn't in the catalogue.
const TrackPieceResponseData* FindTrackPiece(const std::string& name) {
    const auto& pieces = Game::HomeTrackManager().GetTrackPieceConfigData();
    const auto found = pieces.find(name);
    return found == pieces.end() ? nullptr : &found->second;
}

/// A card of the track piece with its block's thumbnail.
void BuildTrackCard(UIElement parent, const TrackPieceResponseData& piece, ZVContainerRewardTrackCardUIA*& card) {
    auto layout = New<ZVContainerRewardTrackCardUIA>(parent);
    layout->SetParameterTrackSetNameVisible(true);
    layout->SetParameterTrackSet(Localized(piece.pieceSet));
    Rewards::LoadTrackPieceThumbnail(piece.blockId, layout->ZVContentTrackPieceThumbnail());
    // The caller gets a plain pointer that owns nothing, meant for filling the card straight away.
    card = layout.Get();
}

/// One tile for each spot of the piece, coloured by its style.
void BuildSpotTiles(UIElement parent, const TrackPieceResponseData& piece) {
    for (const TrackPieceSpotData& spot : piece.spots) {
        auto holder = New<ZVContainerTrickHolderUIA>(parent);
        auto tile = New<ZVContainerTrickUIA>(holder->BaseElement());
        // The tile is the one used for tricks. A spot has no trick to show, so name, score,
        // upgrade and notification are switched off, and colour and style icon remain.
        tile->SetParameterNotificationVisible(false);
        tile->SetParameterUpgradeArrowVisible(false);
        tile->SetParameterUpgradeVisible(false);
        tile->SetParameterTrickScoreVisible(false);
        tile->SetParameterNameVisible(false);
        // Upper case makes the comparison independent of how the data spells the style: "wild" and
        // "Wild" both match.
        const std::string style = Upper(spot.style);
        const auto& colors = tile->Parameters();
        if (style == "WILD") {
            tile->SetParameterBackgroundColor(colors.m_colorWild);
            tile->SetParameterStyleIcon("images/style/wild_icon");
        } else if (style == "FRESH") {
            tile->SetParameterBackgroundColor(colors.m_colorFresh);
            tile->SetParameterStyleIcon("images/style/fresh_icon");
        } else {
            // Any style other than the two above, an empty one included, gets the flow look.
            tile->SetParameterBackgroundColor(colors.m_colorFlow);
            tile->SetParameterStyleIcon("images/style/flow_icon");
        }
        tile->SetParameterStyleVisible(true);
    }
}

std::string AmountText(int amount) {
    return std::to_string(amount);
}

}  // namespace

// Looks in the unlocks of the current box, so the answer holds only once that list has been filled
// for the box.
bool RewardClaimPopup::isNew(std::string_view category, const std::string& name) const {
    return std::any_of(m_unlocks.begin(), m_unlocks.end(), [&](const Tolvex::ResourceResponseData& unlock) {
        return unlock.category == category && unlock.name == name;
    });
}

bool RewardClaimPopup::showNew() {
    // With two unlocks and the index at 0, the calls return false, false and then true. The last
    // one leaves the screen as it was, so that the caller can go on from there.
    if (m_newIndex >= m_newCount) return true;
    Game::PlaySound("/UI/os-toggle");
    // The trick cards are held by this popup apart from the container, so emptying the container
    // doesn't release them and both have to be cleared.
    m_uia->RewardContainerList().DestroyChildren();
    m_trickCards.clear();
    destroyLootboxScene();

    // Needs m_newCount to be no larger than m_unlocks. The entry is a reference into that list, so
    // the list must not change while the screen is built.
    const Tolvex::ResourceResponseData& entry = m_unlocks[m_newIndex];
    if (entry.category == Rewards::CATEGORY_TRICKS) {
        showNewTrick(entry);
    } else if (entry.category == Rewards::CATEGORY_TRACK_PIECES) {
        showNewTrackPiece(entry);
    } else if (entry.category == Rewards::CATEGORY_COSMETICS) {
        showNewCosmetic(entry);
    } else {
        Log::Error(entry.category + " handling not implemented");
    }
    // Moves on even when the category is unknown or the lookup failed. Otherwise each further tap
    // would come back to the same entry.
    ++m_newIndex;
    showContinueHint(true);
    return false;
}

void RewardClaimPopup::showNewTrick(const Tolvex::ResourceResponseData& entry) {
    const Ptr<Trick> trick = FindTrick(entry.name);
    // Leaves before anything is built, so the container stays empty and the background keeps its
    // colour.
    if (!trick) return;
    const TrickStyleConfig& style = TrickManager::GetStyleConfig(trick->style);
    auto card = New<RewardClaim_newTrickUIA>(m_uia->RewardContainerList());
    card->SetParameterTrickName(trick->GetName());
    card->SetParameterTrickIcon(trick->GetIcon());
    card->SetParameterTrickPoints(trick->GetScore().score);
    card->SetParameterStyleIcon(style.icon);
    card->SetParameterStyleColor(style.bannerColor);
    card->SetParameterStyleCard(style.styleRewardIcon);
    card->SetParameterStyle(RewardTexts::StyleText(engine::EnumName(trick->style), trick->sport));
    TimeIndicatorUIA& clocks = card->TimeIndicator();
    const int clockCount = trick->GetClockCount();
    // The flags add up: a count of 2 gives true, true, false, false, and a count above 4 still
    // lights four.
    clocks.SetParameterTrickLength1(clockCount > 0);
    clocks.SetParameterTrickLength2(clockCount > 1);
    clocks.SetParameterTrickLength3(clockCount > 2);
    clocks.SetParameterTrickLength4(clockCount > 3);
    // This colour outlasts the card. The overview sets its own background again.
    m_uia->SetParameterBgColor(style.bannerColor);

    std::string kind;
    // The air test comes first, so a trick that passes both tests is named as an air trick.
    if (trick->IsAirTrick()) {
        kind = Localized("air_trick");
    } else if (trick->IsGrindTrick()) {
        kind = Localized("grind_trick");
        // Clears the style line that was set above, so this has to stay after that call.
        card->SetParameterStyle("");
    } else {
        kind = Localized("trick");
    }
    // Rarity and sport become text ids by their suffixes, and the three localised parts are joined
    // in this fixed order.
    card->SetParameterTrickType(Localized(trick->GetRarityName() + "_rarity") + " " +
                                Localized(engine::EnumName(trick->sport) + "_sport") + " " + kind);
}

void RewardClaimPopup::showNewTrackPiece(const Tolvex::ResourceResponseData& entry) {
    const TrackPieceResponseData* piece = FindTrackPiece(entry.name);
    if (!piece) {
        Log::Error("not track piece data for: " + entry.name);
        return;
    }
    auto screen = New<ZVContainerRewardNewTrackUIA>(m_uia->RewardContainerList());
    // The title is already localised and goes in as finished text, while the block id below is
    // passed as a text id.
    screen->ZVTextFloatingHeader().SetParameterTextString(RewardTexts::TrackPieceTitle(*piece));
    screen->ZVTextHeader().SetParameterTextLocaId(piece->blockId);
    screen->SetParameterSportImage(Game::Graphics().GetSportNameImage(piece->sport));
    ZVContainerRewardTrackCardUIA* card = nullptr;
    BuildTrackCard(screen->TrackPieceContainer(), *piece, card);
    // The spots go to the right side of this screen. In the overview they sit inside the card
    // itself.
    BuildSpotTiles(screen->Right(), *piece);
}

void RewardClaimPopup::showNewCosmetic(const Tolvex::ResourceResponseData& entry) {
    const Cosmetic* cosmetic = Game::PlayerCustomizationsManager().GetCosmeticById(entry.name);
    // Checked before the screen is created, so an unknown id leaves no half-filled screen behind.
    if (!cosmetic) {
        Log::Error("not cosmetic data for: " + entry.name);
        return;
    }
    auto screen = New<ZVContainerRewardNewCosmeticUIA>(m_uia->RewardContainerList());
    screen->ZVTextFloatingHeader().SetParameterTextLocaId(RewardTexts::CosmeticSlotId(cosmetic->slot, cosmetic->sport));
    screen->ZVTextHeader().SetParameterTextLocaId(cosmetic->id);
    screen->SetParameterItemImage(cosmetic->icon);
    screen->SetParameterBrandLogoVisible(!cosmetic->brandLogo.empty());
    // The image is set only when there is one, so no empty path is handed to the element.
    if (!cosmetic->brandLogo.empty()) screen->SetParameterBrandLogo(cosmetic->brandLogo);
}

void RewardClaimPopup::showOverview() {
    Game::PlaySound("/UI/os-claim");
    m_lootboxVisible = false;
    m_uia->RewardContainerList().DestroyChildren();
    m_trickCards.clear();
    // Replaces the style colour that a new trick's screen may have left.
    m_uia->SetParameterBgColor(Color(OVERVIEW_BACKGROUND));
    destroyLootboxScene();
    showContinueHint(false);

    auto column = New<RewardContainerVerticalListUIA>(m_uia->RewardContainerList());
    auto majorRow = New<RewardsContainerUIA>(column->BaseElement());
    auto minorRow = New<RewardsContainerResourcesUIA>(column->BaseElement());
    for (const Tolvex::ResourceResponseData& entry : m_major) fillMajorItem(entry, majorRow->Rewards());
    // Without major items the minor ones move up into the first row. A box with just gems and
    // coins fills that row, and the second stays empty.
    const UIElement minorList = m_major.empty() ? majorRow->Rewards() : minorRow->Rewards();
    for (const Tolvex::ResourceResponseData& entry : m_minor) fillMinorItem(entry, minorList);
}

void RewardClaimPopup::fillMajorItem(const Tolvex::ResourceResponseData& entry, UIElement list) {
    auto item = New<RewardItemClaimStateUIA>(list);
    item->SetParameterRewardAmount(AmountText(entry.amount));
    item->SetParameterRewardIconVisible(false);
    // A default that the branches below may override, so it has to come first. An amount of 1 is
    // hidden, while 0 or 5 would show.
    item->SetParameterAmountVisible(entry.amount != 1);

    if (entry.category == Rewards::CATEGORY_TRICK_CARDS) {
        const Ptr<Trick> trick = FindTrick(entry.name);
        if (!trick) return;
        // Kept in the member because a local pointer would let go of the card at the end of this
        // block, while its layout stays in the tile.
        m_trickCards.push_back(New<TrickCardIngameUI>(*trick, true, item->TrickCardContainer()));
        item->SetParameterTrickCard(true);
        item->SetParameterRewardImage("");
        // Asks for the trick and not for the card, since the unlocks hold tricks under their own
        // category. Hiding the amount also covers the 0 of a card that was added for an unlock.
        if (isNew(Rewards::CATEGORY_TRICKS, entry.name)) {
            item->SetParameterNewItem(true);
            item->SetParameterAmountVisible(false);
        }
        // The values are compared whole and not as bits: 4 and 8 share one text, and a 3 would
        // fall through to "trick".
        const int type = static_cast<int>(trick->type);
        std::string kind = type == 1                  ? "quick_trick"
                           : type == 2                ? "air_trick"
                           : (type == 4 || type == 8) ? "trick_singular"
                                                      : "trick";
        item->SetParameterCopyText(RewardTexts::StyleText(engine::EnumName(trick->style), trick->sport) + " " +
                                   Localized(kind));
        item->SetParameterHeaderVisible(true);
        item->SetParameterHeaderText(Localized(RewardTexts::TrickHeaderId(entry.name)));
    } else if (entry.category == Rewards::CATEGORY_TRACK_PIECES) {
        const TrackPieceResponseData* piece = FindTrackPiece(entry.name);
        if (!piece) return;
        if (isNew(Rewards::CATEGORY_TRACK_PIECES, entry.name)) item->SetParameterNewItem(true);
        item->SetParameterTrackPiece(true);
        // Hidden whatever the amount is, so a piece granted twice shows one tile without a count.
        item->SetParameterAmountVisible(false);
        item->SetParameterWidthAspect(1.25f);
        item->SetParameterHeaderText(RewardTexts::TrackPieceTitle(*piece));
        item->SetParameterCopyText("");
        ZVContainerRewardTrackCardUIA* card = nullptr;
        BuildTrackCard(item->TrackContainer(), *piece, card);
        // The spots go into the slot list of the card just built, so the card has to exist first.
        BuildSpotTiles(card->SlotList(), *piece);
    } else if (entry.category == Rewards::CATEGORY_COSMETICS) {
        if (isNew(Rewards::CATEGORY_COSMETICS, entry.name)) item->SetParameterNewItem(true);
        // Badge, kind and hidden amount are set before the lookup, so they hold even when the
        // cosmetic isn't found.
        item->SetParameterCosmeticItem(true);
        item->SetParameterAmountVisible(false);
        item->SetParameterCopyText("");
        const Cosmetic* cosmetic = Game::PlayerCustomizationsManager().GetCosmeticById(entry.name);
        if (!cosmetic) {
            Log::Error("not cosmetic data for: " + entry.name);
            return;
        }
        // As on a trick's card, the kind is the small line and the name the large one: the tile's own name would lie
        // in the corner that the badge of a new item covers.
        item->SetParameterCopyText(Localized(RewardTexts::CosmeticSlotId(cosmetic->slot, cosmetic->sport)));
        item->SetParameterHeaderText(Localized(cosmetic->id));
        auto tile = New<ZVContentCustomizeGridItemUIA>(item->CosmeticItemContainer());
        tile->ZVTextHeader().SetParameterTextLocaId(cosmetic->id);
        tile->SetParameterItemNameVisible(false);
        tile->SetParameterItemImage(cosmetic->icon);
        tile->SetParameterBrandLogoVisible(!cosmetic->brandLogo.empty());
        // As on the new-item screen, an empty logo is hidden and not set.
        if (!cosmetic->brandLogo.empty()) tile->SetParameterBrandLogo(cosmetic->brandLogo);
    }
}

void RewardClaimPopup::fillMinorItem(const Tolvex::ResourceResponseData& entry, UIElement list) {
    auto item = New<RewardItem_resourceUIA>(list);
    item->SetParameterRewardAmount(AmountText(entry.amount));
    item->SetParameterRewardIconVisible(false);
    // The text id is the resource name with a suffix: "coins" becomes "coins_resource".
    item->SetParameterHeaderText(Localized(entry.name + "_resource"));
    item->SetParameterAmountVisible(entry.amount != 1);
    // Looked up once and used twice, because a name without an icon logs an error on each lookup.
    const std::string icon = RewardResourceIcon(entry.name);
    item->SetParameterRewardIcon(icon);
    item->SetParameterRewardImage(icon);
}

}  // namespace Scrimlands

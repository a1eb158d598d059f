/*
 * Builds the cards that show a trick in lists and slots, with the helpers that the spot views
 * share for upgrade progress, price and length. Progress is a snapshot of the player's cards and
 * the upgrade's requirements, so it is taken afresh for each redraw. The full card is owned by its
 * layout and repaints itself when its trick is upgraded; the list entry around it holds it only
 * weakly. An entry's spot has to be set before the refresh that shows it. Button presses either
 * request an upgrade or go to the owner's callbacks.
 */
#include "game/hometrack/views/TrickCardViews.h"

#include "engine/log/Log.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/timers/TimeIndicators.h"
#include "game/layouts/tokens/CostElementUIA.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

constexpr char IN_USE_WHITE[] = "FFFFFF";
constexpr char LOCKED_GREY[] = "444444";

// NONE and ANY both count as having no style, so such cards keep the layout's default look.
bool HasStyle(const Trick& trick) {
    return trick.style != TrickStyle::NONE && trick.style != TrickStyle::ANY;
}

std::string SpotName(const Spot& spot) {
    return "SPOT " + std::to_string(spot.Index() + 1);
}

}  // namespace

std::string_view OutOfTricksLocation(Sport sport) {
    switch (sport) {
        case Sport::BMX: return "outOfTricksBmx";
        case Sport::SKATE: return "outOfTricksSkate";
        case Sport::FREERUN: return "outOfTricksFreerun";
        // Callers test for the empty result and then open no popup at all.
        default: return {};
    }
}

// Gathers the numbers once, by value. They do not follow later changes, so callers take a new one
// after an upgrade instead of keeping it.
TrickCardProgress TrickCardProgress::Of(const Trick& trick) {
    const TrickUpgradeRequirement requirement = Game::TrickManager().GetUpgradeRequirement(trick);
    return {.cardsOwned = Game::PlayerData().GetTrickCardCount(trick.id),
            .cardsRequired = requirement.cards,
            .skillPointsRequired = requirement.skillPoints,
            .maxLevel = trick.GetLevel() >= TrickManager::GetMaxTrickLevel()};
}

float TrickCardProgress::Fill() const {
    // Guards the division when no cards are required, and counts that case as full. Otherwise 3 of
    // 10 gives 0.3, and a surplus such as 12 of 10 is held at 1.
    if (cardsRequired <= 0) return 1;
    return std::clamp(float(cardsOwned) / float(cardsRequired), 0.0f, 1.0f);
}

std::string TrickCardProgress::CardCount() const {
    if (maxLevel) return "MAX LEVEL";
    // The count is not capped as the bar is: a player with 12 cards where 10 are needed sees
    // "12/10".
    return fmt::format("{}/{}", cardsOwned, cardsRequired);
}

// Reads the score one level above the current one, so callers leave out tricks at their highest
// level. The result and the button colour depend on cards alone; a player with enough cards but
// too few skill points still sees the lit button and learns of the shortage on pressing it.
bool ShowUpgradeOffer(SpotTrickSlotUIA& uia, const Trick& trick, const TrickCardProgress& progress) {
    const int level = trick.GetLevel();
    uia.SetParameterCurrentPower(std::to_string(TrickManager::GetTrickScore(trick, level)));
    uia.SetParameterUpgradedPower(std::to_string(TrickManager::GetTrickScore(trick, level + 1)));
    uia.CostElement().SetParameterAmount(std::to_string(progress.skillPointsRequired));
    uia.CostElement().SetParameterIcon("reward_sp");
    const bool enoughCards = progress.cardsOwned >= progress.cardsRequired;
    uia.SetParameterUpgradeButtonColor(enoughCards ? UPGRADE_BUTTON_READY : UPGRADE_BUTTON_WAITING);
    return enoughCards;
}

// Each of the four marks lights when the trick is at least that long: 2 clocks light the first two
// and leave the others off, and anything above 4 looks like 4. Hiding is one way here, as nothing
// in this function shows the indicator again.
void ShowTrickLength(TimeIndicatorUIA& indicator, const Trick& trick) {
    if (!trick.IsAirTrick()) {
        indicator.BaseElement().SetActivity(false);
        return;
    }
    const int clocks = trick.GetClockCount();
    indicator.SetParameterTrickLength1(clocks > 0);
    indicator.SetParameterTrickLength2(clocks > 1);
    indicator.SetParameterTrickLength3(clocks > 2);
    indicator.SetParameterTrickLength4(clocks > 3);
}

TrickCardUI::TrickCardUI(Ptr<Trick> trick, UIElement parent, bool showCardCount, Action clicked)
    : m_trick(std::move(trick)), m_showCardCount(showCardCount) {
    const TrickCardProgress progress = TrickCardProgress::Of(*m_trick);
    TrickCardParams params;
    // The same title field carries either the card count or the name; ShowProgress makes the same
    // choice when the card is refreshed.
    params.m_trickName = m_showCardCount ? progress.CardCount() : m_trick->GetName();
    params.m_trickPoints = m_trick->GetScore().score;
    params.m_trickIcon = m_trick->GetIcon();
    params.m_level = float(m_trick->GetLevel());
    params.m_levelProgress = progress.Fill();
    params.m_rarityFrame = TrickManager::GetRarityConfig(m_trick->rarity).cardFrame;
    params.m_upgradeAvailable = progress.UpgradeAvailable();
    if (HasStyle(*m_trick)) {
        const TrickStyleConfig& style = TrickManager::GetStyleConfig(m_trick->style);
        params.m_noStyle = false;
        params.m_trickIconColor = style.cardTrickIconColor;
        params.m_styleBorderColor = style.cardBorderColor;
        params.m_styleCardBackground = style.cardBackground;
        params.m_styleIcon = style.icon;
        params.m_styleCorner = style.iconCorner;
    }
    m_uia = New<TrickCardUIA>(parent, std::move(params));

    const UIElement base = m_uia->BaseElement();
    // A trick below level 1 is one the player does not own. Its card is made unclickable, as is
    // one created without a click action.
    if (clicked && m_trick->GetLevel() >= 1) {
        m_uia->BaseElementController().SetClickAction(std::move(clicked));
    } else {
        base.SetInteractability(false);
    }
    ShowTrickLength(m_uia->TimeIndicator(), *m_trick);

    // The listener added here is taken off in LayoutDestroyed, which the next line ties to the end
    // of the layout. The two belong together, or the trick would go on calling a card without a
    // layout.
    m_trick->OnUpgrade.Add(this, &TrickCardUI::onUpgrade);
    base.AddDestroyListener(this, &TrickCardUI::LayoutDestroyed);
    base.Own(Ptr<Object>(this));  // the card lives with its layout
}

void TrickCardUI::LayoutDestroyed() {
    // The layout owns a reference to this card and may give it up while it is being destroyed.
    // This extra reference keeps the object valid until the last line here has run.
    const Ptr<Object> keepAlive(this);
    m_trick->OnUpgrade.Remove(this);
    // From here on IsDestroyed is true and UIA gives null, and the public methods that change the
    // card's look return early.
    m_uia.Reset();
}

// Uses the layout without a check, so the caller has to make sure that it still exists, as
// onUpgrade does.
void TrickCardUI::ShowProgress(const TrickCardProgress& progress) {
    TrickCardUIA& uia = *m_uia;
    uia.SetParameterTrickName(m_showCardCount ? progress.CardCount() : m_trick->GetName());
    uia.SetParameterUpgradeAvailable(progress.UpgradeAvailable());
    uia.SetParameterLevelProgress(progress.Fill());
}

void TrickCardUI::onUpgrade() {
    if (!m_uia) return;
    m_uia->SetParameterLevel(float(m_trick->GetLevel()));
    m_uia->SetParameterTrickPoints(m_trick->GetScore().score);
    ShowProgress(TrickCardProgress::Of(*m_trick));
}

void TrickCardUI::SetSelected(bool selected) {
    if (!m_uia) return;
    m_uia->SetParameterSelected(selected);
    m_uia->SetParameterInUseIconVisible(selected);
    // The highlight needs both conditions: a selected card with 3 of 10 cards stays without it,
    // and deselecting takes it away.
    m_uia->SetParameterUpgradeAvailableHighlight(selected && TrickCardProgress::Of(*m_trick).UpgradeAvailable());
}

void TrickCardUI::SetSpot(Spot& spot) {
    // The spot is recorded even when the layout is gone, so GetSpot stays right whatever can still
    // be drawn.
    m_spot = &spot;
    if (!m_uia) return;
    m_uia->SetParameterInUse(true);
    m_uia->SetParameterSpotName(SpotName(spot));
    m_uia->SetParameterPlaceIcon("remove_icon");
}

void TrickCardUI::RemoveSpot() {
    m_spot = nullptr;
    if (!m_uia) return;
    m_uia->SetParameterInUse(false);
    // The overlay colour is shared with SetLocked, which turns it grey, so it is put back to white
    // here.
    m_uia->SetParameterInUseOverlay(IN_USE_WHITE);
    m_uia->SetParameterPlaceIcon("place_icon");
}

// Borrows the marks of a placed trick to show the lock: the in-use overlay turns grey, and
// "LOCKED" stands where the spot's name would be.
void TrickCardUI::SetLocked() {
    if (!m_uia) return;
    m_uia->SetParameterInUse(true);
    m_uia->SetParameterInUseOverlay(LOCKED_GREY);
    m_uia->SetParameterSpotName("LOCKED");
    m_uia->SetParameterInUseIcon("lock_icon");
    m_uia->TimeIcons().SetActivity(false);
    m_uia->PointsBG().SetActivity(false);
    m_uia->LevelBar().SetActivity(false);
}

void TrickCardUI::SetStyleMatch(bool match) {
    if (!m_uia) return;
    m_uia->SetParameterStyleMatch(match);
    // A match also takes back an earlier mismatch's warning, so that the card never shows both.
    m_uia->SetParameterStyleUnmatched(!match);
}

// Clears both marks, which is a third state besides match and mismatch: the style is not being
// compared.
void TrickCardUI::RemoveStyleMatch() {
    if (!m_uia) return;
    m_uia->SetParameterStyleMatch(false);
    m_uia->SetParameterStyleUnmatched(false);
}

// Fills the card once from the trick as it is now. It does not listen for upgrades, so the score
// shown is the one at the time of creation.
TrickCardSlotUI::TrickCardSlotUI(Ptr<Trick> trick, UIElement parent, Clicked clicked)
    : BaseUI(parent), m_trick(std::move(trick)), m_clicked(std::move(clicked)) {
    TrickCardSlotUIA& uia = *UIA();
    uia.BaseElementController().SetClickAction(Bind(this, [this] {
        if (m_clicked) m_clicked(*this);
    }));
    uia.SetParameterTrickName(m_trick->GetName());
    uia.SetParameterTrickPoints(m_trick->GetScore().score);
    uia.SetParameterTrickIcon(m_trick->GetIcon());
    uia.SetParameterMaxSize(280);
    uia.SetParameterFilledSlot(true);
    if (HasStyle(*m_trick)) {
        const TrickStyleConfig& style = TrickManager::GetStyleConfig(m_trick->style);
        uia.SetParameterNoStyle(false);
        uia.SetParameterStyleName(style.localizationId);
        uia.SetParameterStyleIcon(style.icon);
        uia.SetParameterTrickIconColor(style.cardTrickIconColor);
        uia.SetParameterStyleBorderColor(style.cardBorderColor);
        uia.SetParameterStyleBackgroundColor(style.cardBackgroundColor);
        uia.SetParameterStyleBackground(style.cardBackground);
        uia.SetParameterStyleFrame(style.cardFrame);
    }
    ShowTrickLength(uia.TimeIndicator(), *m_trick);
}

TrickEntryUI::TrickEntryUI(Ptr<Trick> trick, UIElement parent, TrickCallback select, TrickCallback place,
                           TrickCallback remove)
    : BaseUI(parent),
      m_trick(std::move(trick)),
      OnSelect(std::move(select)),
      OnPlace(std::move(place)),
      OnRemove(std::move(remove)) {
    // The entry listens for itself besides its card: the card renews level, score and progress,
    // while UpdateUI renews the price and powers around it. Until the first upgrade these show
    // only once the owner calls UpdateUI.
    m_trick->OnUpgrade.Add(this, &TrickEntryUI::UpdateUI);
    SpotTrickSlotUIA& uia = *UIA();
    uia.SetAction("upgrade", Bind(this, &TrickEntryUI::Upgrade));
    uia.SetAction("place", Bind(this, &TrickEntryUI::Place));
    uia.SetAction("remove", Bind(this, &TrickEntryUI::Remove));
    uia.SetParameterSelected(false);
    // Storing the new card in a weak pointer is enough, because the card's constructor hands a
    // reference to its own layout.
    m_trickCardUI = New<TrickCardUI>(m_trick, uia.CardContainer(), true, Bind(this, [this] {
                                         if (OnSelect) OnSelect(*m_trick);
                                     }));
}

void TrickEntryUI::OnDestroy() {
    m_trick->OnUpgrade.Remove(this);
}

void TrickEntryUI::SetSpot(Spot* spot, int slotIndex) {
    // Held weakly, so a spot that no longer exists reads as null and UpdateUI shows the trick as
    // not placed.
    m_spot = spot;
    m_slotIndex = slotIndex;
}

void TrickEntryUI::UpdateUI() {
    SpotTrickSlotUIA* uia = UIA();
    if (!m_trick || !uia) return;
    const TrickCardProgress progress = TrickCardProgress::Of(*m_trick);
    // At the highest level there is no next score to read, so the offer is left as it was.
    if (!progress.maxLevel) {
        uia->ClaimFlash().SetParameterEnabled(ShowUpgradeOffer(*uia, *m_trick, progress));
    }

    TrickCardUI* card = m_trickCardUI.Get();
    // The card can go before the entry does, and can also remain for a moment without its layout;
    // both are checked.
    if (!card || !card->UIA()) return;
    // Level 0 means the trick is not owned, and it shows as locked whatever spot is set. For an
    // owned one, a spot with index 2 gives the text "In Spot 3".
    if (m_trick->GetLevel() >= 1) {
        if (Spot* spot = m_spot.Get()) {
            card->SetSpot(*spot);
            card->UIA()->SetParameterInUse(true);
            card->UIA()->SetParameterPlaceText("In Spot " + std::to_string(spot->Index() + 1));
        } else {
            card->UIA()->SetParameterInUse(false);
        }
    } else {
        card->SetLocked();
    }
}

// The order of the tests decides what the player sees. A trick at level 0 with 1 of 5 cards opens
// the popup for missing tricks; with 5 of 5 it stops silently at the level test. Skill points are
// compared only for an owned trick that can still rise.
void TrickEntryUI::Upgrade() {
    if (m_trick->IsUpgrading()) return;
    const TrickCardProgress progress = TrickCardProgress::Of(*m_trick);
    PlayerDataManager& player = Game::PlayerData();
    if (progress.cardsOwned < progress.cardsRequired) {
        const std::string_view location = OutOfTricksLocation(player.SelectedSport());
        if (!location.empty()) Game::Popups().OpenOutOfResources(std::string(location));
    } else if (progress.maxLevel || m_trick->GetLevel() < 1) {
        // Nothing to ask the backend for: past the highest level, or a trick that the player lacks.
        return;
    } else if (player.SkillPoints() >= progress.skillPointsRequired) {
        player.UpgradeTrick(m_trick, {});
    } else {
        Game::Popups().OpenOutOfResources("upgradeTrick");
    }
}

void TrickEntryUI::Place() {
    engine::LogError("Place to Spot");
    // The entry's own record of the spot does not change here; the owner sets it with SetSpot and
    // then refreshes the entry.
    if (OnPlace) OnPlace(*m_trick);
}

void TrickEntryUI::Remove() {
    engine::LogError("Remove from Spot");
    if (OnRemove) OnRemove(*m_trick);
}

}  // namespace Scrimlands

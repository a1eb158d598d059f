/*
 * Draws a spot's trick slots in two forms: a banner hung over the spot with an interactive view
 * per slot, and a compact tile with a small card per slot. The spot and its tricks hold the state
 * and the views copy from it, so a change to the spot shows only after an update or set call. Slot
 * clicks travel upwards as callbacks, from slot to banner to owner. Upgrades travel the other way:
 * the trick announces one, and the listening slot or tile redraws.
 */
#include "game/hometrack/views/SpotViews.h"

#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/camera/CameraManager.h"
#include "game/hometrack/views/TrickCardViews.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/timers/TimeIndicators.h"
#include "game/layouts/tokens/CostElementUIA.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/shell/Game.h"
#include "ui/core/animation/Driver.h"
#include "ui/elements/controllers/SyncPosition.h"

namespace Scrimlands {

namespace {

/// A spot or trick of any style has no look of its own; it shows as one without style.
const TrickStyleConfig& StyleConfig(TrickStyle style) {
    return TrickManager::GetStyleConfig(style == TrickStyle::ANY ? TrickStyle::NONE : style);
}

std::string SpotName(const Spot& spot) {
    // Spot indices count from zero while players read from one, so index 0 shows as "Spot 1".
    return "Spot " + std::to_string(spot.Index() + 1);
}

}  // namespace

// SlotUI

SlotUI::SlotUI(int index, Ptr<Spot> spot, Ptr<Trick> trick, TrickStyle style, UIElement parent, Callback onSelect,
               Callback onRemove)
    : BaseUI(parent),
      m_style(style),
      m_index(index),
      m_spot(std::move(spot)),
      OnSelect(std::move(onSelect)),
      OnRemove(std::move(onRemove)) {
    SpotTrickSlotUIA& uia = *UIA();
    // The slot's second button takes the trick off the spot.
    uia.SetParameterButtonAction("remove");
    // The first card is built on the same path as later changes. The style is already set by then,
    // which matters because both the match mark and the empty card read it.
    SetTrick(std::move(trick));
    uia.SetAction("upgrade", Bind(this, &SlotUI::Upgrade));
    uia.SetAction("remove", Bind(this, &SlotUI::Remove));
    uia.SetParameterSelected(false);
}

// Swaps the slot's content by rebuilding it: the old card goes with the container's children, and
// either a trick card or an empty card takes its place. The order matters at the start, since the
// listener has to come off the old trick while m_trick still points to it. Passing null empties
// the slot.
void SlotUI::SetTrick(Ptr<Trick> trick) {
    SpotTrickSlotUIA* uia = UIA();
    if (!uia) return;
    StopListening();
    m_trick = std::move(trick);
    uia->CardContainer().DestroyChildren();
    m_trickCardUI = nullptr;
    m_trickSlotUI = nullptr;

    if (m_trick) {
        m_trick->OnUpgrade.Add(this, &SlotUI::UpdateData);
        m_trickCardUI = New<TrickCardUI>(m_trick, uia->CardContainer(), true, Bind(this, &SlotUI::SelectStep));
        // The style is compared only when both slot and trick have one; with NONE on either side
        // the card shows neither a match nor a mismatch.
        if (m_style != TrickStyle::NONE && m_trick->style != TrickStyle::NONE)
            m_trickCardUI->SetStyleMatch(m_style == m_trick->style);
    } else {
        const TrickStyleConfig& config = StyleConfig(m_style);
        m_trickSlotUI = New<TrickSlotUIA>(uia->CardContainer(), TrickSlotParams{.m_style = config.emptySlotIcon,
                                                                                .m_outlineColor = config.bannerColor,
                                                                                .m_styleCorner = config.iconCorner,
                                                                                .m_styleIcon = config.icon});
        m_trickSlotUI->BaseElementController().SetClickAction(Bind(this, &SlotUI::SelectStep));
    }
    // Selection belongs to the slot and outlives a change of trick, so the fresh card in a
    // selected slot must be made unclickable again here.
    if (const UIElement card = ShownCard()) card.SetInteractability(!m_isSelected);
    UpdateData();
}

UIElement SlotUI::ShownCard() const {
    // The card object can outlast its layout, in which case its UIA is null; both levels are
    // tested before the element is used. With neither card present the result is an empty element,
    // which callers test for.
    if (m_trickCardUI && m_trickCardUI->UIA()) return m_trickCardUI->UIA()->BaseElement();
    if (m_trickSlotUI && !m_trickSlotUI->IsDestroyed()) return m_trickSlotUI->BaseElement();
    return {};
}

void SlotUI::UpdateData() {
    SpotTrickSlotUIA* uia = UIA();
    if (!uia) return;
    // A placed trick can always be taken off again, and upgraded until its last level.
    uia->RemoveButton().SetActivity(m_trick != nullptr);
    uia->UpgradeButton().SetActivity(m_trick && !TrickManager::IsMaxLevel(*m_trick));
    // The offer reads the trick's score one level up, so a trick at its last level has to stop
    // here, as does an empty slot.
    if (!m_trick || TrickManager::IsMaxLevel(*m_trick)) return;

    const bool enoughCards = ShowUpgradeOffer(*uia, *m_trick, TrickCardProgress::Of(*m_trick));
    uia->ClaimFlash().BaseElement().SetActivity(enoughCards);
}

// Checks the cards before the skill points, so a player short of both is told about the cards.
// With 2 of 5 cards and no points, for example, the popup for the sport's tricks opens and the
// points are not looked at.
void SlotUI::Upgrade() {
    // A press while an upgrade is still running is ignored, so that it does not ask for a second
    // one.
    if (!m_trick || m_trick->IsUpgrading()) return;
    PlayerDataManager& player = Game::PlayerData();
    const TrickCardProgress progress = TrickCardProgress::Of(*m_trick);
    if (progress.cardsOwned < progress.cardsRequired) {
        const std::string_view location = OutOfTricksLocation(player.SelectedSport());
        if (!location.empty()) Game::Popups().OpenOutOfResources(std::string(location));
    } else if (player.SkillPoints() >= progress.skillPointsRequired) {
        // Nothing is redrawn here; the trick's OnUpgrade event brings the new level to this slot
        // through UpdateData.
        player.UpgradeTrick(m_trick, {});
    } else {
        Game::Popups().OpenOutOfResources("upgradeTrick");
    }
}

void SlotUI::Remove() {
    // The slot only reports the press and keeps its trick; it empties when SetTrick is called with
    // null.
    if (OnRemove) OnRemove(*this);
}

void SlotUI::SelectStep() {
    // Selecting first means the owner's callback already finds IsSelected true for this slot, and
    // can deselect the others without special care for this one.
    Select();
    if (OnSelect) OnSelect(*this);
}

// Turns off clicks on the shown card, so a slot that is already selected does not report itself
// again. Deselect turns them back on.
void SlotUI::Select() {
    m_isSelected = true;
    UpdateData();
    if (const UIElement card = ShownCard()) card.SetInteractability(false);
    if (SpotTrickSlotUIA* uia = UIA()) uia->SetParameterSelected(true);
}

void SlotUI::Deselect() {
    m_isSelected = false;
    UpdateData();
    if (const UIElement card = ShownCard()) card.SetInteractability(true);
    if (SpotTrickSlotUIA* uia = UIA()) uia->SetParameterSelected(false);
}

void SlotUI::StopListening() {
    if (m_trick) m_trick->OnUpgrade.Remove(this);
}

void SlotUI::OnDestroy() {
    // The trick can live longer than this view, so the listener must come off or a later upgrade
    // would call into a destroyed slot.
    StopListening();
    m_trickCardUI = nullptr;
    m_trickSlotUI = nullptr;
}

// SpotUI

SpotUI::SpotUI(Ptr<Spot> spot, UIElement parent, SlotUI::Callback selectSlot,
               std::function<void(const Ptr<Trick>&)> onRemoveTrick)
    : BaseUI(parent),
      OnSelectSlot(std::move(selectSlot)),
      OnRemoveTrick(std::move(onRemoveTrick)),
      m_spot(std::move(spot)) {
    SpotUIA& uia = *UIA();
    uia.SetParameterName(SpotName(*m_spot));
    uia.BaseElementModifier().SetScale(SCALE);
    uia.BaseElement().SetInteractability(false);
    const TrickStyleConfig& config = StyleConfig(m_spot->Style());
    uia.SetParameterStyleIcon(config.icon);
    uia.SetParameterBannerColor(config.bannerColor);
    uia.SetParameterLineColor(config.bannerLineColor);

    auto& sync = uia.BaseElement().CreateController<Pravix::SyncPosition>();
    // The position flows one way: the setter discards its value, and the getter works out the
    // banner's place from the spot's world position.
    sync.SetDriver(New<Pravix::Driver<Float2>>([](Float2) {}, Bind(this, &SpotUI::ScreenPosition)));

    const Tricks& tricks = m_spot->Tricks();
    for (int slot = 0; slot < std::ssize(tricks); ++slot) {
        // Each view's place in m_slots equals its index in the spot's trick list; UpdateCards and
        // RemoveTrick rely on that. Empty slots get a view too, with a null trick.
        m_slots.push_back(New<SlotUI>(slot, m_spot, tricks[slot], m_spot->Style(), uia.List(),
                                      Bind(this,
                                           [this](SlotUI& selected) {
                                               if (OnSelectSlot) OnSelectSlot(selected);
                                           }),
                                      Bind(this, [this](SlotUI& removed) {
                                          // The callback gets the trick while it is still on the
                                          // spot. The removal itself is done by RemoveTrick.
                                          if (OnRemoveTrick) OnRemoveTrick(removed.GetTrick());
                                      })));
    }
    UpdateTimeIndicator();
}

Float2 SpotUI::ScreenPosition() const {
    // The offset is read on every call, so a change made by UpdateYOffset moves the banner the
    // next time the position is asked for.
    const float2 screen = Tolvex::App::CameraManager().WorldToScreenPoint(m_spot->Position() + float3(0, m_yOffset, 0));
    return {screen.x, screen.y};
}

void SpotUI::UpdateYOffset(SelectionState state) {
    switch (state) {
        case SelectionState::Ingame: m_yOffset = Y_OFFSET; break;
        case SelectionState::Overview: m_yOffset = OVERVIEW_Y_OFFSET; break;
        case SelectionState::OverviewSelected: m_yOffset = SELECTED_Y_OFFSET; break;
    }
}

void SpotUI::Update() {
    UpdateCards();
    UpdateTimeIndicator();
}

void SpotUI::UpdateCards() {
    const Tricks& tricks = m_spot->Tricks();
    for (const Ptr<SlotUI>& slot : m_slots) {
        // Views whose index lies beyond the spot's trick list keep what they show.
        if (slot && slot->Index() < std::ssize(tricks)) slot->SetTrick(tricks[slot->Index()]);
    }
}

// Rebuilds the clock icons from nothing by comparing the clocks its tricks use with those the air
// spot offers. With 4 offered and 2 used, the first two icons keep their default look and the last
// two take the free colour. With 3 offered and 5 used, all three keep the default look, the
// warning is set and two red icons follow in the second row.
void SpotUI::UpdateTimeIndicator() {
    SpotUIA* uia = UIA();
    if (!uia) return;
    TimeSlotsUIA& clocks = uia->TimeSlots();
    // Only an air spot has clocks to offer; for another kind the cast gives null and the whole
    // indicator is hidden.
    const auto* air = dynamic_cast<const AirSpot*>(m_spot.Get());
    if (!air) {
        clocks.BaseElement().SetActivity(false);
        return;
    }
    clocks.Icons().DestroyChildren();
    clocks.IconsOver().DestroyChildren();
    int used = 0;
    for (const Ptr<Trick>& trick : m_spot->Tricks())
        if (trick) used += trick->GetClockCount();
    const int capacity = air->GetClockCount();

    for (int clock = 0; clock < capacity; ++clock) {
        const auto icon = New<TimeIconUIA>(clocks.Icons(), TimeIconParams{});
        if (clock >= used) icon->SetParameterIconColor(FREE_CLOCK_COLOR);
    }
    clocks.SetParameterWarning(used > capacity);
    for (int missing = capacity; missing < used; ++missing)
        New<TimeIconUIA>(clocks.IconsOver(), TimeIconParams{.m_iconColor = MISSING_CLOCK_COLOR});
}

void SpotUI::RemoveTrick(const Ptr<Trick>& trick) {
    // Despite its name, HasTrick gives the index of the slot, negative when the trick is not
    // there. A null trick is treated the same way.
    const int slot = trick ? m_spot->HasTrick(trick) : -1;
    if (slot < 0) return;
    // The spot changes first, because the clock count at the end is taken from the spot's tricks
    // and not from the slot views.
    m_spot->SetTrick(slot, nullptr);
    if (slot < std::ssize(m_slots) && m_slots[slot]) m_slots[slot]->SetTrick(nullptr);
    UpdateTimeIndicator();
}

bool SpotUI::GetEmptySlot(int& slotIndex) const {
    for (int slot = 0; slot < std::ssize(m_slots); ++slot) {
        if (!m_slots[slot]) {
            slotIndex = slot;
            return true;
        }
    }
    slotIndex = -1;
    return false;
}

// SpotOverviewUI

SpotOverviewUI::SpotOverviewUI(UIElement parent, Ptr<Spot> spot, std::function<void(Spot&)> spotClick)
    : BaseUI(parent), m_trickCards(size_t(spot->SlotCount())), m_spot(std::move(spot)) {
    // The card list is declared before m_spot, so its initialiser reads the slot count before the
    // pointer is moved away. Swapping the two members would break that.
    SpotOverviewUIA& uia = *UIA();
    uia.SetParameterName(SpotName(*m_spot));
    const TrickStyleConfig& config = StyleConfig(m_spot->Style());
    uia.SetParameterStyleIcon(config.icon);
    uia.SetParameterSpotColor(config.color);
    uia.SetParameterSpotMultiplier(fmt::format("{}x", m_spot->StyleMultiplier()));
    // The click handler holds the spot weakly, so it does not keep the spot alive by itself and
    // does nothing once the spot is gone.
    uia.BaseElementController().SetClickAction([spotClick = std::move(spotClick), spot = Weak<Spot>(m_spot)] {
        if (spotClick && spot) spotClick(*spot);
    });
    Update();
}

// Goes through the slots in order and replaces every card, even unchanged ones. As new cards join
// at the end of the row, this also restores the order: after SetTrick on slot 0 of three the row
// reads 1, 2, 0, and after this it reads 0, 1, 2.
void SpotOverviewUI::Update() {
    const Tricks& tricks = m_spot->Tricks();
    for (int slot = 0; slot < m_spot->SlotCount(); ++slot) {
        if (tricks[slot]) {
            SetTrick(tricks[slot], slot);
        } else {
            RemoveTrick(nullptr, slot);
        }
    }
}

void SpotOverviewUI::DestroyCard(int slot) {
    // Also makes room for the slot, so it has to run before a card is stored. Slot 3 in a list of
    // two grows it to four, with a null entry at 2. Callers turn negative slots away beforehand.
    if (slot >= std::ssize(m_trickCards)) m_trickCards.resize(size_t(slot) + 1);
    if (Ptr<TrickCardOverviewUIA>& card = m_trickCards[slot]; card) {
        if (!card->IsDestroyed()) card->Destroy();
        card = nullptr;
    }
}

void SpotOverviewUI::SetTrick(const Ptr<Trick>& trick, int slot) {
    SpotOverviewUIA* uia = UIA();
    if (!uia || !trick || slot < 0) return;
    Log::Info("set trick to overview");
    DestroyCard(slot);
    const TrickStyleConfig& config = StyleConfig(trick->style);
    const auto card = New<TrickCardOverviewUIA>(
        uia->Cards(), TrickCardOverviewParams{.m_cardIcon = config.icon,
                                              .m_cardColor = config.color,
                                              .m_iconColor = "FFFFFF",
                                              .m_upgradeAvailable = TrickCardProgress::Of(*trick).UpgradeAvailable()});
    // The card's own end stops it listening.
    trick->OnUpgrade.Add(card.Get(), Bind(this, &SpotOverviewUI::Update));
    m_trickCards[slot] = card;
}

void SpotOverviewUI::RemoveTrick(const Ptr<Trick>&, int slot) {
    SpotOverviewUIA* uia = UIA();
    if (!uia || slot < 0) return;
    DestroyCard(slot);
    // An empty card takes its icon from the spot's style, where a filled one takes it from the
    // trick's.
    m_trickCards[slot] = New<TrickCardOverviewUIA>(
        uia->Cards(), TrickCardOverviewParams{.m_cardIcon = StyleConfig(m_spot->Style()).icon});
}

// Finds the slots through the spot's own list, so it has to be called while the trick is still on
// the spot; afterwards it finds nothing to clear.
void SpotOverviewUI::RemoveTrick(const Ptr<Trick>& trick) {
    const Tricks& tricks = m_spot->Tricks();
    for (int slot = 0; slot < std::ssize(tricks); ++slot) {
        if (trick && tricks[slot] == trick) RemoveTrick(trick, slot);
    }
}

}  // namespace Scrimlands

#pragma once

#include "game/hometrack/views/TrickCardViews.h"
#include "game/layouts/track/SpotMarkers.h"
#include "game/layouts/tricks/TrickSlots.h"
#include "game/menus/BaseUI.h"
#include "game/protocol/Enums.h"

namespace Pravix {
class SyncPosition;
}

namespace Scrimlands {

class Spot;
class Trick;
class TrickCardUI;

/// One trick slot of a spot: the placed trick's card with the powers before and after its next upgrade, the price of
/// that upgrade and the buttons to upgrade and to remove it; or, for an empty slot, the empty card of the spot's style.
/// The owner decides which slot is selected.
class SlotUI : public BaseUI<SpotTrickSlotUIA> {
public:
    using Callback = std::function<void(SlotUI&)>;

    static constexpr const auto& UPGRADE_READY_COLOR = UPGRADE_BUTTON_READY;
    static constexpr const auto& UPGRADE_WAITING_COLOR = UPGRADE_BUTTON_WAITING;

    SlotUI(int index, Ptr<Spot> spot, Ptr<Trick> trick, TrickStyle style, UIElement parent, Callback onSelect,
           Callback onRemove);

    /// Null in an empty slot.
    const Ptr<Trick>& GetTrick() const { return m_trick; }
    int Index() const { return m_index; }
    bool IsSelected() const { return m_isSelected; }
    /// The card of the placed trick, or the empty card; null while the other shows.
    TrickCardUI* TrickCard() const { return m_trickCardUI.Get(); }
    TrickSlotUIA* EmptySlot() const { return m_trickSlotUI.Get(); }

    void SetTrick(Ptr<Trick> trick);
    /// Selects without telling the owner.
    void Select();
    void Deselect();

protected:
    void OnDestroy() override;

private:
    void UpdateData();
    void Upgrade();
    void Remove();
    void SelectStep();
    void StopListening();
    /// The base element of the card or of the empty slot.
    UIElement ShownCard() const;

    TrickStyle m_style;
    Ptr<Trick> m_trick;
    int m_index;
    bool m_isSelected = false;
    Ptr<TrickCardUI> m_trickCardUI;
    Ptr<TrickSlotUIA> m_trickSlotUI;
    Ptr<Spot> m_spot;
    Callback OnSelect;
    Callback OnRemove;
};

/// The banner that hangs over a spot in the world, with a slot view for each of its trick slots and, for an air
/// spot, the clocks of air time that its tricks use.
class SpotUI : public BaseUI<SpotUIA> {
public:
    enum class SelectionState { Ingame = 0, Overview = 1, OverviewSelected = 2 };

    /// World units above the spot at which the banner hangs, in each state.
    static constexpr float Y_OFFSET = 6;
    static constexpr float OVERVIEW_Y_OFFSET = 20;
    static constexpr float SELECTED_Y_OFFSET = 30;
    static constexpr float SCALE = 0.5f;
    static constexpr float SELECTION_SCALE = 0.75f;  // kept for a selected banner, which nothing enlarges yet
    static constexpr char FREE_CLOCK_COLOR[] = "4ABBE4";
    static constexpr char MISSING_CLOCK_COLOR[] = "FF0000";

    SpotUI(Ptr<Spot> spot, UIElement parent, SlotUI::Callback selectSlot,
           std::function<void(const Ptr<Trick>&)> onRemoveTrick);

    Spot& GetSpot() const { return *m_spot; }
    const std::vector<Ptr<SlotUI>>& Slots() const { return m_slots; }
    float YOffset() const { return m_yOffset; }

    void UpdateYOffset(SelectionState state);
    /// Gives every slot view the spot's trick at its index, then counts the clocks again.
    void Update();
    void UpdateCards();
    void UpdateTimeIndicator();
    /// Takes the trick off the first slot that holds it; a trick not on the spot changes nothing.
    void RemoveTrick(const Ptr<Trick>& trick);
    /// The first position without a slot view; false, and -1, when every slot has one.
    bool GetEmptySlot(int& slotIndex) const;

    // The owner selects through the slot views; these are left for it to call and do nothing.
    void Select(SlotUI&) {}
    void Deselect() {}
    void SetTrick(const Ptr<Trick>&) {}

    SlotUI::Callback OnSelectSlot;
    std::function<void(const Ptr<Trick>&)> OnRemoveTrick;

private:
    Float2 ScreenPosition() const;

    Ptr<Spot> m_spot;
    std::vector<Ptr<SlotUI>> m_slots;
    float m_yOffset = Y_OFFSET;
};

/// A compact tile of a spot: its name, style and multiplier, with a small card for each slot. A click on it reports
/// the spot.
class SpotOverviewUI : public BaseUI<SpotOverviewUIA> {
public:
    SpotOverviewUI(UIElement parent, Ptr<Spot> spot, std::function<void(Spot&)> spotClick);

    Spot& GetSpot() const { return *m_spot; }
    /// By slot; an entry is null where no card was made yet.
    const std::vector<Ptr<TrickCardOverviewUIA>>& Cards() const { return m_trickCards; }

    void Update();
    /// Replaces the slot's card with the trick's; the new card goes to the end of the row.
    void SetTrick(const Ptr<Trick>& trick, int slot);
    /// Replaces the slot's card with an empty one, at the end of the row; the spot itself does not change.
    void RemoveTrick(const Ptr<Trick>& trick, int slot);
    /// Does that for every slot that holds the trick.
    void RemoveTrick(const Ptr<Trick>& trick);

private:
    void DestroyCard(int slot);

    std::vector<Ptr<TrickCardOverviewUIA>> m_trickCards;
    Ptr<Spot> m_spot;
};

}  // namespace Scrimlands

#pragma once

#include "game/layouts/tricks/TrickCardUIA.h"
#include "game/layouts/tricks/TrickSlots.h"
#include "game/menus/BaseUI.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class Spot;
class Trick;
class TimeIndicatorUIA;

/// How far the player's cards of a trick go towards its next level.
struct TrickCardProgress {
    static TrickCardProgress Of(const Trick& trick);

    int cardsOwned = 0;
    int cardsRequired = 0;
    int skillPointsRequired = 0;
    bool maxLevel = false;

    /// Enough cards for the next level, which there is.
    bool UpgradeAvailable() const { return !maxLevel && cardsOwned >= cardsRequired; }
    /// The share of the cards required, 0 to 1; full when none are required.
    float Fill() const;
    /// "MAX LEVEL" at the highest level, else the cards owned over the cards required, as "3/10".
    std::string CardCount() const;
};

/// The colours of an upgrade button: lit once the player has the cards for the next level, grey before.
inline constexpr char UPGRADE_BUTTON_READY[] = "FFCF09";
inline constexpr char UPGRADE_BUTTON_WAITING[] = "999999";

/// Shows on a trick's slot its power now and after the next upgrade, the upgrade's price in skill points and the
/// upgrade button's colour. For a trick below its highest level; says whether the player has the cards.
bool ShowUpgradeOffer(SpotTrickSlotUIA& uia, const Trick& trick, const TrickCardProgress& progress);

/// Shows a trick's length as clocks when it is an air trick; hides the clocks of any other trick.
void ShowTrickLength(TimeIndicatorUIA& indicator, const Trick& trick);

/// Where the shop sends a player who lacks the cards of a trick of the sport; empty for another sport.
std::string_view OutOfTricksLocation(Sport sport);

/// The full card of a trick: its picture, score, level and progress to the next upgrade, rarity and style, with
/// marks for a spot that it is placed on, a lock and a style match. It lives as long as its layout and follows the
/// trick's upgrades by itself.
class TrickCardUI : public Object {
public:
    /// With `showCardCount` the title shows the cards towards the next level in place of the trick's name. A card of
    /// a trick that the player does not own takes no clicks, whatever `clicked` is.
    TrickCardUI(Ptr<Trick> trick, UIElement parent, bool showCardCount, Action clicked = {});

    Trick& GetTrick() const { return *m_trick; }
    /// Null once the layout is destroyed.
    TrickCardUIA* UIA() const { return m_uia.Get(); }
    /// The spot that the trick is placed on, or null.
    Spot* GetSpot() const { return m_spot.Get(); }
    bool IsDestroyed() const override { return !m_uia; }

    void SetSelected(bool selected);
    void SetSpot(Spot& spot);
    void SetLocked();
    /// A mismatch shows the warning.
    void SetStyleMatch(bool match);
    void RemoveStyleMatch();
    void RemoveSpot();

    /// Shows the level, score and progress that an upgrade brought.
    void onUpgrade();

private:
    void ShowProgress(const TrickCardProgress& progress);
    void LayoutDestroyed();

    Ptr<Trick> m_trick;
    Ptr<TrickCardUIA> m_uia;
    Weak<Spot> m_spot;
    bool m_showCardCount;
};

/// A compact card of a trick in the shape of a slot.
class TrickCardSlotUI : public BaseUI<TrickCardSlotUIA> {
public:
    using Clicked = std::function<void(TrickCardSlotUI&)>;

    TrickCardSlotUI(Ptr<Trick> trick, UIElement parent, Clicked clicked);

    Trick& GetTrick() const { return *m_trick; }

private:
    Ptr<Trick> m_trick;
    Clicked m_clicked;
};

/// One entry of a list of tricks: the trick's card with its card count, and buttons to upgrade the trick, to place it
/// on a spot and to take it off again.
class TrickEntryUI : public BaseUI<SpotTrickSlotUIA> {
public:
    using TrickCallback = std::function<void(Trick&)>;

    TrickEntryUI(Ptr<Trick> trick, UIElement parent, TrickCallback select, TrickCallback place, TrickCallback remove);

    Trick& GetTrick() const { return *m_trick; }
    Spot* GetSpot() const { return m_spot.Get(); }
    int SlotIndex() const { return m_slotIndex; }
    /// The entry's card; null once it is destroyed.
    TrickCardUI* Card() const { return m_trickCardUI.Get(); }

    /// Remembers where the trick is placed; `UpdateUI` shows it.
    void SetSpot(Spot* spot, int slotIndex);
    /// Shows the powers and price of the next upgrade, and whether the trick is placed, owned or locked.
    void UpdateUI();

protected:
    void OnDestroy() override;

private:
    void Upgrade();
    void Place();
    void Remove();

    Ptr<Trick> m_trick;
    Weak<TrickCardUI> m_trickCardUI;
    Weak<Spot> m_spot;
    int m_slotIndex = 0;
    TrickCallback OnSelect;
    TrickCallback OnPlace;
    TrickCallback OnRemove;
};

}  // namespace Scrimlands

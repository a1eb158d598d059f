#pragma once

#include "game/layouts/tricks/TrickInfoUIA.h"
#include "game/menus/BaseUI.h"

namespace Scrimlands {

class Trick;
class TrickCardUI;

/// The details of one trick: its card with the card count, name, rarity and style colour, its power now and after
/// the next upgrade, the price of that upgrade, and buttons to upgrade it, to place it and to close the panel.
class TrickInfoUI : public BaseUI<TrickInfoUIA> {
public:
    TrickInfoUI(UIElement parent, Ptr<Trick> trick, Action place);

    Trick& GetTrick() const { return *m_trick; }
    /// The panel's card; null once it is destroyed.
    TrickCardUI* Card() const { return m_trickCardUI.Get(); }

    void ShowPlaceButton(bool show);
    /// Shows the powers and the price of the next upgrade, and whether it can be paid.
    void FillData();

    /// Raised by the close button; the owner closes the panel.
    Event<> OnClose;

private:
    void Upgrade();
    void Close() { OnClose.Raise(); }

    Ptr<Trick> m_trick;
    Weak<TrickCardUI> m_trickCardUI;
    Action m_place;
};

}  // namespace Scrimlands

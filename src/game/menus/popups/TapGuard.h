#pragma once

#include "game/menus/popups/ZvPopupState.h"

namespace Scrimlands {

/// A cover over the whole of a popup's frame that takes every tap for its first moments in sight: a tap that lands
/// then was aimed at what was there before the popup came, such as the second tap of a double tap on the button that
/// opened it. A popup that comes while the black screen hides everything is in sight from the moment that the black
/// starts to fade out, and is covered for its whole wait from then. While it holds, the frame's content shows faint
/// and comes up as it arrives; it stands at full strength from the moment it takes taps, so that nothing looks
/// tappable before it is.
class TapGuard {
public:
    /// How long a popup that comes by itself over a screen in use keeps taps off: one that lands sooner was aimed at
    /// the screen under it.
    static constexpr float ARRIVING_SECONDS = 0.5f;
    /// How strongly the frame's content shows in the popup's first frame, and from the end of the guard's first
    /// wait until it lifts, if the black screen hid the popup then. Below the first, its texts are hard to read; above
    /// the second, it passes for ready.
    static constexpr float ARRIVING_OPACITY = 0.3f;
    static constexpr float WAITING_OPACITY = 0.6f;

    /// Covers `popup`, which has entered, for `seconds` in sight. The guard belongs to the popup: it ends with it.
    void Cover(ZvPopupState& popup, float seconds);
    /// Whether taps are kept off the popup now.
    bool Covers() const { return bool(m_cover); }

private:
    /// Lifts the guard once the popup has been in sight for `seconds`.
    void WaitInSight(ZvPopupState& popup, float seconds);
    void Lift(ZvPopupState& popup, float seconds);

    UIElement m_cover;
};

}  // namespace Scrimlands

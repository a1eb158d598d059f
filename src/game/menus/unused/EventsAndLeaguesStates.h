#pragma once

#include "game/layouts/events/EventsMenus.h"
#include "game/menus/unused/MenuStates.h"

namespace Scrimlands {

/// The events menu as a screen.
class EventsState : public Tolvex::VisualState<EventsMenuUIA> {
public:
    EventsState() = default;

    /// What closing the menu should do was never settled, and nothing calls it.
    void close() {}
};

/// The league overview as a screen, in an overlay popup.
class LeaguesState : public PopupScreenState {
public:
    LeaguesState();
};

}  // namespace Scrimlands

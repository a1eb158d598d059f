#pragma once

#include "game/layouts/common/MenuSketch.h"
#include "game/layouts/modes/PlayMenuUIA.h"

namespace Scrimlands {

/// The same stored-only values as the play menu's: the menus are samples that no parameter changes.
using EventsMenuParams = PlayMenuParams;

/// What both versions of the events menu share: their parameters and the sketch under them.
class EventsMenuBase : public MenuSketchAssembly<EventsMenuParams> {
public:
    Exposed<Pravix::RawImage> BaseElementGraphics;

protected:
    explicit EventsMenuBase(Params params) : MenuSketchAssembly(std::move(params)) {}

    struct Built {
        ElementBuilder base;
        ElementBuilder topBar;  // empty, for the menu's own buttons
    };
    /// The tree over `parent`, with or without the backdrop.
    Built Build(UIElement parent, bool backdrop);
};

/// The events menu: the back button, the challenges, custom games with their price and a list for ranked matches.
class EventsMenuUIA : public EventsMenuBase {
public:
    EventsMenuUIA() : EventsMenuUIA({}, {}) {}
    EventsMenuUIA(UIElement parent, Params params);
};

/// The earlier events menu, without the backdrop and with the bonus and resources in its top bar.
class EventsMenu : public EventsMenuBase {
public:
    EventsMenu() : EventsMenu({}, {}) {}
    EventsMenu(UIElement parent, Params params);
};

}  // namespace Scrimlands

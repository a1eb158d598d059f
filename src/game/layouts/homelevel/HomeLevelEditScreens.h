#pragma once

#include "game/layouts/common/Design.h"

// The editing pages of levels: the home level's, with its lane steppers and block timeline, and the general one,
// with its drawing tools and item strip.

namespace Scrimlands {

class EditorSportSelectorUIA;
class LevelBlockTimelineUIA;
class PrototypeButtonUIA;

/// The home level's editing page. The lane and length steppers start hidden.
class HomeLevelEditStateUIA : public LayoutAssembly {
public:
    explicit HomeLevelEditStateUIA(UIElement parent = {});

    Exposed<UIElement> TouchArea;
    Exposed<UIElement> LaneNumber;
    Exposed<Pravix::Text> LaneNumberGraphics;
    Exposed<UIElement> LaneLength;
    Exposed<Pravix::Text> LaneLengthGraphics;
    Exposed<UIElement> Guid;
    /// The level's identifier, empty until it is written here.
    Exposed<Pravix::Text> GuidGraphics;
    Exposed<LevelBlockTimelineUIA> LevelBlockTimeline;
    Exposed<EditorSportSelectorUIA> SportSelector;
};

/// A level's editing page: camera and sport toggles, draw and erase, a strip of items and the catalogs.
class EditStateUIA : public LayoutAssembly {
public:
    explicit EditStateUIA(UIElement parent = {});

    Exposed<UIElement> TouchArea;
    Exposed<PrototypeButtonUIA> CameraModeToggle;
    Exposed<PrototypeButtonUIA> SportButton;
    Exposed<UIElement> Draw;
    Exposed<Button> DrawController;
    Exposed<UIElement> Erase;
    Exposed<Button> EraseController;
    Exposed<UIElement> ItemScroller;
    Exposed<Scroller> ItemScrollerController;
    /// Where the items go.
    Exposed<UIElement> Items;
    Exposed<PrototypeButtonUIA> DeleteItemButton;
    Exposed<UIElement> Guid;
    Exposed<Pravix::Text> GuidGraphics;
};

/// An empty column for sport buttons.
class EditorSportSelectorUIA : public LayoutAssembly {
public:
    explicit EditorSportSelectorUIA(UIElement parent = {});
};

}  // namespace Scrimlands

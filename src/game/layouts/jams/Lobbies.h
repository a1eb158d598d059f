#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// The ranks lobby: the all-mentors button, the mini navigation and a round play button with a rank challenge behind.
class ZVContainerRanksLobbyUIA : public LayoutAssembly {
public:
    explicit ZVContainerRanksLobbyUIA(UIElement parent = {});

    Exposed<UIElement> ButtonContainer;
};

/// The jams lobby: the all-mentors button, the mini navigation and a round play button at the end.
class ZVContainerJamsLobbyUIA : public LayoutAssembly {
public:
    explicit ZVContainerJamsLobbyUIA(UIElement parent = {});

    Exposed<UIElement> ButtonContainer;
};

}  // namespace Scrimlands

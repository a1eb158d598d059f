#pragma once

#include "game/layouts/homelevel/LobbyPage.h"

namespace Scrimlands {

/// The home level's lobby: the resource bar beside the back button, and the tricks menu folded away.
class HomeLevelLobbyUIA : public LobbyPageUIA {
public:
    explicit HomeLevelLobbyUIA(UIElement parent = {}, Params params = {});
};

}  // namespace Scrimlands

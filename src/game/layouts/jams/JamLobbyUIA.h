#pragma once

#include "game/layouts/homelevel/LobbyPage.h"

namespace Scrimlands {

/// A full lobby screen of one jam: a back control, the jam's window with its results and league, the missions, the
/// challenge, the start and claim buttons, an autofill button, the track strip, the tricks menu and the reactions.
/// What it only stores is not passed on to the jam's window.
class JamLobbyUIA : public LobbyPageUIA {
public:
    explicit JamLobbyUIA(UIElement parent = {}, Params params = {});

    Exposed<UIElement> Content;
    Exposed<JamOverviewWindowUIA> JamOverviewWindow;
};

}  // namespace Scrimlands

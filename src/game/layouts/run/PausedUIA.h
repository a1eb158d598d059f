#pragma once

#include "game/layouts/run/StartRunButtonUIA.h"

namespace Scrimlands {

/// Lies over a paused run. A tap beside its two buttons goes to the element that holds it.
class PausedUIA : public LayoutAssembly {
public:
    explicit PausedUIA(UIElement parent = {});

    Exposed<UIElement> ContentContainer;
    Exposed<StartRunButtonUIA> RestartButton;
};

}  // namespace Scrimlands

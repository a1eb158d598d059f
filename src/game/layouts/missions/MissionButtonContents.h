#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// A mission's row: its description and count over a progress bar, and its reward.
class ZVButtonMissionEntryContentUIA : public LayoutAssembly {
public:
    explicit ZVButtonMissionEntryContentUIA(UIElement parent = {});
};

/// The face of the button that buys more missions, with a countdown and a price.
class ZVButtonMissionRefreshContentUIA : public LayoutAssembly {
public:
    explicit ZVButtonMissionRefreshContentUIA(UIElement parent = {});

    Exposed<Image> BaseElementGraphics;
};

}  // namespace Scrimlands

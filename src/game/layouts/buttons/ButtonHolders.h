#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"

namespace Scrimlands {

/// The frame of the button that refreshes the missions.
class ZVButtonMissionRefreshUIA : public LayoutAssembly {
public:
    explicit ZVButtonMissionRefreshUIA(UIElement parent = {});
};

/// The frame of a wide button of the settings.
class ZVButtonContainerSettingsUIA : public LayoutAssembly {
public:
    explicit ZVButtonContainerSettingsUIA(UIElement parent = {});

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

}  // namespace Scrimlands

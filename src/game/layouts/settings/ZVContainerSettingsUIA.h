#pragma once

#include "game/layouts/popups/ZVContainerSettingsConfirmationUIA.h"
#include "game/layouts/settings/SettingsContents.h"

namespace Scrimlands {

/// The settings panel, with its confirmation dialog over it.
class ZVContainerSettingsUIA : public LayoutAssembly {
public:
    explicit ZVContainerSettingsUIA(UIElement parent = {});

    Exposed<ZVContentSettingsUIA> ZVContentSettings;
    Exposed<ZVContainerSettingsConfirmationUIA> ZVContainertSettingsConfirmat;
};

}  // namespace Scrimlands

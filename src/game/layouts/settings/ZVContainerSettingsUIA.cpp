#include "game/layouts/settings/ZVContainerSettingsUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerSettingsUIA);

ZVContainerSettingsUIA::ZVContainerSettingsUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize().MaxSize(1500), ContainerSize().MaxSize(800));
    base.Nest<ZVContentSettingsUIA>("ZV Content Settings").As(ZVContentSettings);
    base.Nest<ZVContainerSettingsConfirmationUIA>("ZV Containert Settings Confirmat").As(ZVContainertSettingsConfirmat);
    Initialized(base);
}

}  // namespace Scrimlands

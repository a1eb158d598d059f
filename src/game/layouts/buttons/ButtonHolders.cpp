/*
 * Builds two fixed-size button frames around a nested ZVButtonBaseUIA with its outer outline
 * shown.
 */
#include "game/layouts/buttons/ButtonHolders.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonMissionRefreshUIA);
REGISTER_LAYOUT(ZVButtonContainerSettingsUIA);

ZVButtonMissionRefreshUIA::ZVButtonMissionRefreshUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(350).PivotAndAlignment(0), FixedSize(80));
    // This plate is slanted and stays unbound, so its look is settled here.
    base.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true, .m_shearEnabled = true});
    Initialized(base);
}

ZVButtonContainerSettingsUIA::ZVButtonContainerSettingsUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(600), FixedSize(90));
    // This plate has its own button controller enabled and is exposed for the owner to reach.
    base.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true, .m_buttonControllerEnabled = true})
        .As(ZVButtonBase);
    Initialized(base);
}

}  // namespace Scrimlands

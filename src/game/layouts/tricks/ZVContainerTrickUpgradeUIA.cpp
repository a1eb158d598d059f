/*
 * Builds an empty area that takes 0.7 of its parent's width and 0.6 of its height and sits
 * slightly below the middle.
 */
#include "game/layouts/tricks/ZVContainerTrickUpgradeUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerTrickUpgradeUIA);

ZVContainerTrickUpgradeUIA::ZVContainerTrickUpgradeUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    Initialized(Base(parent, ContainerSize(0.7f), ContainerSize(0.6f).Alignment(0.45f)));
}

}  // namespace Scrimlands

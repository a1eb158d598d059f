/*
 * Sets up a container with an empty, centred row along the bottom tenth of its height, exposed for
 * its owner to fill.
 */
#include "game/layouts/containers/GachaBoxContainerUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(GachaBoxContainerUIA);

GachaBoxContainerUIA::GachaBoxContainerUIA(UIElement parent) {
    auto base = Base(parent);
    base.Child("TapProgress", ContainerSize(), ContainerSize(0.1f).PivotAndAlignment(0),
               List().Alignment(Alignment::CENTER).Spacing(10))
        .As(TapProgress);
    Initialized(base);
}

}  // namespace Scrimlands

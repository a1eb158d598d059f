#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// The area in which a box is opened, with a row for the marks that count the taps.
class GachaBoxContainerUIA : public LayoutAssembly {
public:
    explicit GachaBoxContainerUIA(UIElement parent = {});

    Exposed<UIElement> TapProgress;
};

}  // namespace Scrimlands

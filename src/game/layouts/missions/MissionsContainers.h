#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// The title of the missions panel, and a count.
class ZVHeaderMissionsUIA : public LayoutAssembly {
public:
    explicit ZVHeaderMissionsUIA(UIElement parent = {});
};

/// A panel of three missions between a header and a refresh button.
class ZVContainerMissionsUIA : public LayoutAssembly {
public:
    explicit ZVContainerMissionsUIA(UIElement parent = {});
};

}  // namespace Scrimlands

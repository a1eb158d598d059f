#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// The empty frame of a trick catalogue: a grid of cards that scrolls down from its top.
class TrickCatalogUIA : public LayoutAssembly {
public:
    explicit TrickCatalogUIA(UIElement parent = {});
};

}  // namespace Scrimlands

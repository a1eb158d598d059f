#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// Plays a sample skeleton.
class SpineTestUIA : public LayoutAssembly {
public:
    explicit SpineTestUIA(UIElement parent = {});
};

}  // namespace Scrimlands

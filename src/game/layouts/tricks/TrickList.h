#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// An empty scrolling column over a fading backdrop.
class TrickList : public LayoutAssembly {
public:
    explicit TrickList(UIElement parent = {});

    Exposed<UIElement> Scroller;
    Exposed<Pravix::Scroller> ScrollerController;
};

}  // namespace Scrimlands

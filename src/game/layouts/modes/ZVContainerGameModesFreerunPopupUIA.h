#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// Tells the player that freerun is still to come, above the plate of a button that opens the chat group.
class ZVContainerGameModesFreerunPopupUIA : public LayoutAssembly {
public:
    explicit ZVContainerGameModesFreerunPopupUIA(UIElement parent = {});

    Exposed<UIElement> Container;
    Exposed<Image> ContainerGraphics;
    Exposed<UIElement> ContentContainer;
    Exposed<UIElement> ButtonContainer;
    Exposed<UIElement> Button;
    Exposed<Image> ButtonGraphics;
    Exposed<Pravix::Button> ButtonController;
    Exposed<UIElement> ContentContainer1;
};

}  // namespace Scrimlands

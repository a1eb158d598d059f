#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// An early start screen, on which starting the game accepts its terms.
class PolicyAcceptUIA : public LayoutAssembly {
public:
    explicit PolicyAcceptUIA(UIElement parent = {});

    Exposed<UIElement> START;
    Exposed<Button> STARTController;
    Exposed<UIElement> ToS1;
    Exposed<Button> ToS1controller;
    Exposed<UIElement> PrivacyPolicy1;
    Exposed<Button> PrivacyPolicy1controller;
};

}  // namespace Scrimlands

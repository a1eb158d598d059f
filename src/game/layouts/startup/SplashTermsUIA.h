#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// A first-start screen: a welcome, the logo, a slot for the account login and the terms with a round start button.
class ZVContainerTOSUIA : public LayoutAssembly {
public:
    explicit ZVContainerTOSUIA(UIElement parent = {});

    Exposed<UIElement> WelcomeTextContainer;
    Exposed<UIElement> ButtonContainer;
    Exposed<UIElement> ToSContainer;
    Exposed<UIElement> PPContainer;
    Exposed<UIElement> InfoContainer;
    Exposed<UIElement> StartContainer;
};

/// Seven menu widgets side by side in a grid, to be looked at together.
class ZVUIOverviewUIA : public LayoutAssembly {
public:
    explicit ZVUIOverviewUIA(UIElement parent = {});
};

}  // namespace Scrimlands

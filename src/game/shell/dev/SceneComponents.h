#pragma once

#include "engine/scene/Behaviour.h"

namespace Scrimlands {

/// Marks the scene object of the developer log view; it holds the view's scroller and does nothing by itself.
class UIState : public engine::Behaviour {
public:
    Weak<engine::SceneObject> logScroller;
};

/// Stands where a warning about the input system would be shown; there is nothing to warn about.
class InputSystemWarning : public engine::Behaviour {
protected:
    void OnStart() override {}
};

}  // namespace Scrimlands

#pragma once

#include "ui/elements/graphics/Graphics.h"

namespace Pravix {

/// A graphics that counts how often its element measures it and it recalculates, and tells whether it is wholly dirty.
template <class G>
struct CountingGraphics : G {
    using Graphics::IsDirty;

    float GraphicsSize(Axle axle, bool relative, float min, float max) override {
        ++measures;
        return G::GraphicsSize(axle, relative, min, max);
    }
    void OnRecalculate() override {
        ++recalculations;
        G::OnRecalculate();
    }

    int measures = 0;
    int recalculations = 0;
};

}  // namespace Pravix

#pragma once

#include "ui/elements/tree/UIElement.h"

namespace Pravix {

class TransformModifier;

/// Short-lived floaters that appear in one place and may stand there several at once, each on its own clock. A new one
/// takes that place and pushes those still standing aside, so that none is drawn over another.
class FloaterStack {
public:
    /// Gives a floater the modifier that carries the pushes of those that come after it. It must be the element's
    /// first modifier.
    static TransformModifier& Join(UIElement floater);
    /// Moves the floaters that stand beside the newcomer under its parent, named as it is, by the distance.
    static void PushEarlier(UIElement newcomer, Float2 distance);
};

}  // namespace Pravix

/*
 * Finds the floaters to push by name among the newcomer's siblings, and moves each through the
 * modifier in its first slot.
 */
#include "ui/elements/layout/FloaterStack.h"

#include "ui/elements/layout/Modifiers.h"

namespace Pravix {

TransformModifier& FloaterStack::Join(UIElement floater) {
    return floater.CreateModifier<TransformModifier>();
}

void FloaterStack::PushEarlier(UIElement newcomer, Float2 distance) {
    const UIElement parent = newcomer.Parent();
    if (!parent) return;
    for (UIElement floater : parent.Children()) {
        if (floater == newcomer || floater.IsDestroyed() || floater.Name() != newcomer.Name()) continue;
        // A namesake whose first modifier is of another kind stays where it is.
        if (auto* stack = dynamic_cast<TransformModifier*>(floater.GetModifierAt(0))) stack->MoveOffset(distance);
    }
}

}  // namespace Pravix

/*
 * Pairs the setter and getter of one property into a driver, so that a tween can read and write it
 * without knowing the target's class.
 */
#include "ui/core/animation/DriverExtensions.h"

#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/layout/Modifiers.h"

namespace Pravix {

namespace {

// The caller names T, and Target is deduced from all three arguments, which must agree. Both
// accessors must therefore be declared in the target's own class, not inherited, and pass T by
// value.
template <class T, class Target>
Ptr<Driver<T>> DriverOf(Target& target, void (Target::*setter)(T), T (Target::*getter)() const) {
    return New<Driver<T>>(Bind(&target, setter), Bind(&target, getter));
}

}  // namespace

Ptr<Driver<Color>> CreateColorDriver(Graphics& graphics) {
    return DriverOf<Color>(graphics, &Graphics::SetColor, &Graphics::GetColor);
}

Ptr<Driver<Float2>> CreateScaleDriver(ScaleModifier& modifier) {
    return DriverOf<Float2>(modifier, &ScaleModifier::SetScale, &ScaleModifier::Scale);
}

Ptr<Driver<Float2>> CreateScaleDriver(TransformModifier& modifier) {
    return DriverOf<Float2>(modifier, &TransformModifier::SetScale, &TransformModifier::Scale);
}

Ptr<Driver<Float2>> CreateOffsetDriver(TransformModifier& modifier) {
    return DriverOf<Float2>(modifier, &TransformModifier::SetOffset, &TransformModifier::Offset);
}

Ptr<Driver<float>> CreateRotationDriver(TransformModifier& modifier) {
    return DriverOf<float>(modifier, &TransformModifier::SetRotation, &TransformModifier::Rotation);
}

}  // namespace Pravix

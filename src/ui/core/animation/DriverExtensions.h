#pragma once

// The drivers of an element's usual properties. Each holds its target weakly.

#include "foundation/math/Color.h"
#include "ui/core/animation/Driver.h"

namespace Pravix {

class Graphics;
class ScaleModifier;
class TransformModifier;

Ptr<Driver<Color>> CreateColorDriver(Graphics& graphics);
Ptr<Driver<Float2>> CreateScaleDriver(ScaleModifier& modifier);
Ptr<Driver<Float2>> CreateScaleDriver(TransformModifier& modifier);
Ptr<Driver<Float2>> CreateOffsetDriver(TransformModifier& modifier);
/// In degrees.
Ptr<Driver<float>> CreateRotationDriver(TransformModifier& modifier);

}  // namespace Pravix

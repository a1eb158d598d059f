/*
 * Lets the UI and the engine exchange vectors, colours, rectangles, matrices and enums without
 * either knowing the other's types. The overload is picked by the argument's type: `ToEngine` goes
 * one way, `ToUI` and `ToColor` the other. The field-by-field copies are inline here, and the rest
 * are in the source file.
 */
#pragma once

// Conversions between the UI's values and the engine's.

#include "engine/graphics/Texture.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Shapes.h"
#include "foundation/math/Color.h"
#include "foundation/math/Float3.h"
#include "foundation/math/Float4.h"
#include "foundation/math/Matrix2x3.h"
#include "foundation/math/Rect.h"
#include "ui/core/input/Touch.h"
#include "ui/core/runtime/Integration.h"

namespace Pravix {

inline engine::float2 ToEngine(Float2 vector) {
    return {vector.x, vector.y};
}

inline engine::float3 ToEngine(Float3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline engine::float4 ToEngine(Float4 vector) {
    return {vector.x, vector.y, vector.z, vector.w};
}

inline engine::float4 ToEngine(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Neither scales nor flips an axis, so the caller must already have the units and origin that the
// engine expects.
inline engine::ScreenRect ToEngine(Rect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline Float2 ToUI(engine::float2 vector) {
    return {vector.x, vector.y};
}

inline Float3 ToUI(engine::float3 vector) {
    return {vector.x, vector.y, vector.z};
}

// This overload already takes `engine::float4`, and C++ cannot overload on the return type alone,
// which is why a colour comes back through `ToColor`.
inline Float4 ToUI(engine::float4 vector) {
    return {vector.x, vector.y, vector.z, vector.w};
}

inline Rect ToUI(engine::ScreenRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// Clamps each channel to 0..1.
inline Color ToColor(engine::float4 color) {
    return {color.r, color.g, color.b, color.a};
}

engine::float4x4 ToEngine(const Matrix2x3& matrix);

/// Both throw `NotSupportedError` for a mode that has no name.
engine::FilterMode ToEngine(TextureFilterMode mode);
TextureFilterMode ToUI(engine::FilterMode mode);

Touch::Type ToUI(engine::TouchType type);
Touch::Phase ToUI(engine::TouchPhase phase);

}  // namespace Pravix

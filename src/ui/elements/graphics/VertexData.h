#pragma once

#include "foundation/math/Color256.h"
#include "foundation/math/Float2.h"

namespace Pravix {

/// Everything about a vertex but its position, laid out as the UI shaders read it.
struct VertexData {
    VertexData() = default;
    VertexData(Color256 color0, Color256 color1, Float2 uv) : rgba0(color0), u(uv.x), v(uv.y), rgba1(color1) {}

    void Reset() { *this = {}; }
    void SetColor0(Color256 color) { rgba0 = color; }
    void SetColor1(Color256 color) { rgba1 = color; }
    void SetColors(Color256 color) { rgba0 = rgba1 = color; }
    void SetUV(Float2 uv) {
        u = uv.x;
        v = uv.y;
    }
    void SetColorsAndUV(Color256 color, Float2 uv);
    void SetColorsAndUV(const VertexData& other);

    /// Blends everything but `sdf3`. `t` is not clamped.
    void SetLerp(const VertexData& a, const VertexData& b, float t);
    static VertexData Lerp(const VertexData& a, const VertexData& b, float t);

    Color256 rgba0{};  ///< The tint, or the fill of a glyph.
    float u = 0;
    float v = 0;
    float sdf0 = 0;    ///< 1 for a distance-field quad, else 0.
    float sdf1 = 0;    ///< The distance value of the outer edge.
    float sdf2 = 0;    ///< The width of each transition.
    float sdf3 = 0;    ///< The distance value at which the outline meets the fill.
    Color256 rgba1{};  ///< The outline of a glyph.
};

static_assert(sizeof(VertexData) == 32 && offsetof(VertexData, sdf0) == 12 && offsetof(VertexData, rgba1) == 28);

}  // namespace Pravix

/*
 * Copies and blends a vertex's colours, texture coordinates and distance-field values; Lerp
 * handles the ends and leaves the rest to SetLerp.
 */
#include "ui/elements/graphics/VertexData.h"

namespace Pravix {

void VertexData::SetColorsAndUV(Color256 color, Float2 uv) {
    SetColors(color);
    SetUV(uv);
}

void VertexData::SetColorsAndUV(const VertexData& other) {
    // The distance-field values stay as they are.
    rgba0 = other.rgba0;
    rgba1 = other.rgba1;
    SetUV({other.u, other.v});
}

void VertexData::SetLerp(const VertexData& a, const VertexData& b, float t) {
    for (const auto field : {&VertexData::u, &VertexData::v, &VertexData::sdf0, &VertexData::sdf1, &VertexData::sdf2}) {
        this->*field = a.*field + (b.*field - a.*field) * t;
    }
    rgba0 = a.rgba0.Lerp(b.rgba0, t);
    rgba1 = a.rgba1.Lerp(b.rgba1, t);
}

VertexData VertexData::Lerp(const VertexData& a, const VertexData& b, float t) {
    // SetLerp would extrapolate here; an end comes back as a whole copy, sdf3 included.
    if (t <= 0) return a;
    if (t >= 1) return b;
    VertexData blend;
    blend.SetLerp(a, b, t);
    return blend;
}

}  // namespace Pravix

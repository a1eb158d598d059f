#pragma once

#include "foundation/math/Bounds.h"
#include "foundation/math/Matrix2x3.h"
#include "ui/elements/graphics/VertexData.h"

namespace Pravix {

class IMesh;

/// Where a glyph's edges lie in its distance field.
struct SDFValues {
    float outerOffset = 0;
    float outline = 0;
    float softness = 0;
};

/// Lays a picture over the unit square as it is seen, however it is turned or mirrored in its texture.
struct UVMap {
    /// The picture in `uvs`, shown turned clockwise by so many quarter turns.
    static UVMap Turned(const Bounds& uvs, int quarterTurns);

    /// Mirrored on each axis on which `scale` is negative.
    UVMap Mirrored(Float2 scale) const;

    /// The map of a part of the unit square.
    UVMap Part(const Bounds& part) const;

    /// Cuts `rect`, which shows this map, down to `limits`. False, with both unchanged, when nothing would be left.
    bool Clip(Bounds& rect, const Bounds& limits);

    Float2 At(float x, float y) const { return origin + across * x + up * y; }

    Float2 origin;
    Float2 across;
    Float2 up;
};

/// Four vertex slots of a root's mesh, written in place. Corners go left-bottom, left-top, right-top, right-bottom.
class Quad {
public:
    static constexpr int VERTEX_COUNT = 4;
    static constexpr int INDEX_COUNT = 6;

    Quad(IMesh& mesh, uint16_t vertexOffset);

    Float2 VertexPosition(int corner) const { return m_positions[corner]; }
    const VertexData& Data(int corner) const { return m_data[corner]; }
    bool IsInside(Float2 point) const;

    /// Hides the quad and clears its vertices.
    void Reset();

    void SetPositions(const Bounds& rect);
    void SetPositions(const Bounds& rect, const Matrix2x3& matrix);

    void SetColors(Color256 color) { SetColors(color, color, color, color); }
    void SetColors(Color256 c0, Color256 c1, Color256 c2, Color256 c3);
    void SetColor0(Color256 color) { SetColor0(color, color, color, color); }
    void SetColor0(Color256 c0, Color256 c1, Color256 c2, Color256 c3);
    void SetColor1(Color256 color) { SetColor1(color, color, color, color); }
    void SetColor1(Color256 c0, Color256 c1, Color256 c2, Color256 c3);

    /// Vertex i gets texture corner i + rotation. A rotation outside 0..3 changes nothing.
    void SetUVs(const Bounds& uvs, int rotation);
    void SetUVs(const UVMap& map);

    void SetSDF(const SDFValues& values) { SetSDF(values.outerOffset, values.softness, values.outline); }
    void SetSDF(float outerOffset, float softness, float outline);
    void RemoveSDF();

    /// Writes the indices of its two triangles.
    void PushIndices(uint16_t* indexBuffer) const;

    bool isVisible = false;
    uint16_t page = 0;  ///< The atlas page that it shows, for a graphics that draws from several.

private:
    uint16_t m_vertexOffset;
    Float2* m_positions;
    VertexData* m_data;
};

}  // namespace Pravix

/*
 * Writes four-cornered shapes into a mesh's vertex buffers and works out which part of a picture
 * each corner shows. A `Quad` keeps pointers into those buffers, so its setters take effect in
 * place and the buffers must not move while it lives. Positions, texture corners and indices rely
 * on the one corner order of `CornerOf`. A `UVMap` is an origin with two edge vectors, so
 * mirroring and clipping both come down to taking a `Part`.
 */
#include "ui/elements/graphics/Quad.h"

#include "ui/core/engine/IMesh.h"
#include "ui/core/values/Lines.h"

namespace Pravix {

namespace {

/// Corner `index` of the clockwise round that starts at the bottom left.
Float2 CornerOf(const Bounds& rect, int index) {
    // The mask wraps negative numbers too: -1 becomes corner 3.
    const int corner = index & 3;
    return {corner < 2 ? rect.left : rect.right, corner == 1 || corner == 2 ? rect.top : rect.bottom};
}

}  // namespace

UVMap UVMap::Turned(const Bounds& uvs, int quarterTurns) {
    // One turn starts at corner -1, the right bottom: across then runs up the texture, and up runs
    // to its left.
    const Float2 origin = CornerOf(uvs, -quarterTurns);
    return {origin, CornerOf(uvs, 3 - quarterTurns) - origin, CornerOf(uvs, 1 - quarterTurns) - origin};
}

UVMap UVMap::Mirrored(Float2 scale) const {
    Bounds part = Bounds::UV01;
    if (scale.x < 0) part.FlipHorizontal();
    if (scale.y < 0) part.FlipVertical();
    return Part(part);
}

UVMap UVMap::Part(const Bounds& part) const {
    return {At(part.left, part.bottom), across * part.Width(), up * part.Height()};
}

bool UVMap::Clip(Bounds& rect, const Bounds& limits) {
    const Bounds kept = Lbrt(std::max(rect.left, limits.left), std::max(rect.bottom, limits.bottom),
                             std::min(rect.right, limits.right), std::min(rect.top, limits.top));
    // Also turns away a `rect` without width or height, by which the next lines would divide.
    if (kept.Width() <= 0 || kept.Height() <= 0) return false;

    // Shares of the old `rect`, so it is replaced last. Cutting 0..10 down to 4..20 keeps 4..10,
    // which is 0.4 to 1 of the map.
    const Float2 from = (kept.Position() - rect.Position()) / rect.Size();
    const Float2 to = from + kept.Size() / rect.Size();
    *this = Part(Lbrt(from.x, from.y, to.x, to.y));
    rect = kept;
    return true;
}

Quad::Quad(IMesh& mesh, uint16_t vertexOffset) : m_vertexOffset(vertexOffset) {
    // All four slots must fit: in a buffer of 100, offset 96 passes and 97 throws.
    if (size_t{vertexOffset} + VERTEX_COUNT > mesh.VertexPositionBuffer().size()) {
        throw std::out_of_range(fmt::format("A quad at vertex {} lies outside its mesh", vertexOffset));
    }
    m_positions = &mesh.VertexPositionBuffer()[vertexOffset];
    m_data = &mesh.VertexDataBuffer()[vertexOffset];
    Reset();
}

bool Quad::IsInside(Float2 point) const {
    // Tests the positions as written, so the point must be in the same space as they are.
    return MeshUtils::PointInside(point, m_positions[0], m_positions[1], m_positions[2], m_positions[3]);
}

void Quad::Reset() {
    isVisible = false;
    page = 0;
    std::fill_n(m_positions, VERTEX_COUNT, Float2());
    std::fill_n(m_data, VERTEX_COUNT, VertexData());
    // Comes after the fill, which overwrites the texture coordinates as well.
    SetUVs(Bounds::UV01, 0);
}

void Quad::SetPositions(const Bounds& rect) {
    for (int i = 0; i < VERTEX_COUNT; ++i) m_positions[i] = CornerOf(rect, i);
}

void Quad::SetPositions(const Bounds& rect, const Matrix2x3& matrix) {
    for (int i = 0; i < VERTEX_COUNT; ++i) m_positions[i] = CornerOf(rect, i) * matrix;
}

void Quad::SetColors(Color256 c0, Color256 c1, Color256 c2, Color256 c3) {
    SetColor0(c0, c1, c2, c3);
    SetColor1(c0, c1, c2, c3);
}

void Quad::SetColor0(Color256 c0, Color256 c1, Color256 c2, Color256 c3) {
    m_data[0].rgba0 = c0;
    m_data[1].rgba0 = c1;
    m_data[2].rgba0 = c2;
    m_data[3].rgba0 = c3;
}

void Quad::SetColor1(Color256 c0, Color256 c1, Color256 c2, Color256 c3) {
    m_data[0].rgba1 = c0;
    m_data[1].rgba1 = c1;
    m_data[2].rgba1 = c2;
    m_data[3].rgba1 = c3;
}

void Quad::SetUVs(const Bounds& uvs, int rotation) {
    if (rotation < 0 || rotation >= VERTEX_COUNT) return;
    // Rotation 1 gives vertex 0 the left top and vertex 3 the left bottom, a turn the opposite way
    // to `UVMap::Turned`.
    for (int i = 0; i < VERTEX_COUNT; ++i) m_data[i].SetUV(CornerOf(uvs, i + rotation));
}

void Quad::SetUVs(const UVMap& map) {
    m_data[0].SetUV(map.origin);
    m_data[1].SetUV(map.origin + map.up);
    m_data[2].SetUV(map.origin + map.up + map.across);
    m_data[3].SetUV(map.origin + map.across);
}

void Quad::SetSDF(float outerOffset, float softness, float outline) {
    for (VertexData& vertex : std::span(m_data, VERTEX_COUNT)) {
        vertex.sdf0 = 1;
        vertex.sdf1 = outerOffset;
        vertex.sdf2 = softness;
        vertex.sdf3 = outline;
    }
}

void Quad::RemoveSDF() {
    for (VertexData& vertex : std::span(m_data, VERTEX_COUNT))
        vertex.sdf0 = vertex.sdf1 = vertex.sdf2 = vertex.sdf3 = 0;
}

void Quad::PushIndices(uint16_t* indexBuffer) const {
    // Both triangles share the diagonal from corner 0 to 2: offset 8 gives 8, 9, 10 and 10, 11, 8.
    for (const int corner : {0, 1, 2, 2, 3, 0}) *indexBuffer++ = static_cast<uint16_t>(m_vertexOffset + corner);
}

}  // namespace Pravix

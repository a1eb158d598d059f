#include "ui/elements/images/FillMask.h"

#include "foundation/math/M.h"
#include "ui/core/values/Lines.h"

namespace Pravix {

namespace {

/// What is left of a quad after at most two straight cuts, each of which can add a corner.
class Polygon {
public:
    explicit Polygon(const Quad& quad) {
        for (int corner = 0; corner < Quad::VERTEX_COUNT; ++corner)
            Add({quad.VertexPosition(corner), quad.Data(corner)});
    }

    /// The part on the left of the line.
    Polygon LineCut(const Line& line) const {
        Polygon kept;
        for (size_t i = 0; i < m_count; ++i) {
            const Vertex& from = m_vertices[i];
            const Vertex& to = m_vertices[(i + 1) % m_count];
            const float fromSide = line.Orientation(from.position);
            const float toSide = line.Orientation(to.position);
            if (fromSide >= 0) kept.Add(from);
            if ((fromSide > 0 && toSide < 0) || (fromSide < 0 && toSide > 0)) {
                const float t = fromSide / (fromSide - toSide);
                kept.Add({Float2::Lerp(from.position, to.position, t), VertexData::Lerp(from.data, to.data, t)});
            }
        }
        return kept;
    }

    void AddTo(DynamicMesh& mesh) const {
        if (m_count < 3) return;
        const int first = mesh.VertexCount();
        for (const Vertex& vertex : std::span(m_vertices).first(m_count)) mesh.AddVertex(vertex.position, vertex.data);
        for (int i = 2; i < static_cast<int>(m_count); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
    }

private:
    struct Vertex {
        Float2 position;
        VertexData data;
    };

    Polygon() = default;

    void Add(const Vertex& vertex) {
        if (m_count < m_vertices.size()) m_vertices[m_count++] = vertex;
    }

    std::array<Vertex, 8> m_vertices;
    size_t m_count = 0;
};

Float2 Clockwise(Float2 direction, float degrees) {
    return Float2::Rotate(direction, -M::ToRadians(degrees));
}

/// A line of the layout in mesh space, where the quads are. The same points stay on its left under a mirroring matrix.
Line ToMesh(Float2 point, Float2 direction, const Matrix2x3& matrix) {
    const bool mirrors = matrix.m00 * matrix.m11 < matrix.m01 * matrix.m10;
    const Float2 turned = direction * Matrix2x3(matrix.m00, matrix.m01, 0, matrix.m10, matrix.m11, 0);
    return {point * matrix, mirrors ? -turned : turned};
}

}  // namespace

void ClippingMask::BuildMesh(std::span<Quad> quads, DynamicMesh& mesh) {
    mesh.Reset();
    OnBuildMesh(quads, mesh);
    for (Quad& quad : quads) quad.isVisible = false;
}

void FillMask::OnBuildMesh(std::span<const Quad> quads, DynamicMesh& mesh) {
    if (m_amount == 0) {
        mesh.SetVisible(false);
    } else if (std::abs(m_amount) >= 1) {
        for (const Quad& quad : quads) {
            if (quad.isVisible) mesh.AddQuad(quad);
        }
    } else if (m_mode == FillMode::LINEAR) {
        CalculateLinear(quads, mesh);
    } else {
        CalculateRadial(quads, mesh);
    }
}

void FillMask::CalculateLinear(std::span<const Quad> quads, DynamicMesh& mesh) const {
    // The line travels along a diagonal, from the corner that it touches first at this angle.
    const Bounds bounds = m_rect;
    const int firstCorner = 1 + std::min(static_cast<int>(m_angle / 90), 3);
    const Float2 point = Float2::Lerp(bounds.Corner(firstCorner), bounds.Corner(firstCorner + 2),
                                      m_amount < 0 ? m_amount + 1 : m_amount);
    const Line line = ToMesh(point, Clockwise(m_amount < 0 ? Float2::Down : Float2::Up, m_angle), mesh.Matrix());

    for (const Quad& quad : quads) {
        if (quad.isVisible) Polygon(quad).LineCut(line).AddTo(mesh);
    }
}

void FillMask::CalculateRadial(std::span<const Quad> quads, DynamicMesh& mesh) const {
    const float sweep = std::abs(m_amount) * 360;
    const float start = m_amount < 0 ? m_angle - sweep : m_angle;
    const auto ray = [&](float degrees) {
        return ToMesh(m_rect.Center(), Clockwise(Float2::Up, degrees), mesh.Matrix());
    };
    const auto reversed = [](const Line& line) { return Line{line.point, -line.direction}; };
    const Line startRay = ray(start);
    const Line endRay = ray(start + sweep);

    // Up to half a turn, the sector lies right of its start and left of its end. A wider one is the whole right side
    // of its start, and such a sector on the other side.
    for (const Quad& quad : quads) {
        if (!quad.isVisible) continue;
        const Polygon whole(quad);
        if (sweep <= 180) {
            whole.LineCut(reversed(startRay)).LineCut(endRay).AddTo(mesh);
        } else {
            whole.LineCut(reversed(startRay)).AddTo(mesh);
            whole.LineCut(startRay).LineCut(endRay).AddTo(mesh);
        }
    }
}

}  // namespace Pravix

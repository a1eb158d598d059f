/*
 * Turns a grid of byte densities into triangles in two ways, cell by cell. MeshingJob places one
 * vertex in each cell that the surface crosses, and DualCells joins them once the last cell is in.
 * TriangulationJob looks up the triangles of each cell and welds the points that they share. Both
 * pack which corners are solid into a mask that picks the table row.
 */
#include "framework/levels/meshing/OtherMeshingJobs.h"

#include "framework/levels/meshing/DualCells.h"

namespace Tolvex {
namespace {

using HermiteData::CornerValues;
using HermiteData::Crossing;
using MarchingTables::EDGE_CONNECTIONS;
using MarchingTables::EDGE_OFFSETS;

constexpr float HALF = 0.5f;

// Cell plus corner must lie in the grid, which is why both jobs stop one cell short of the
// resolution.
CornerValues ReadCorners(ByteSpan values, int3 resolution, int3 cell, const std::array<int3, 8>& corners) {
    CornerValues read;
    for (size_t k = 0; k < read.size(); ++k) read[k] = values[ArrayUtils::To1D(cell + corners[k], resolution)] / 255.0f;
    return read;
}

template <class IsSolid>
int CornerMask(const CornerValues& values, IsSolid isSolid) {
    // Bit k stands for corner k: with only corners 0 and 3 solid, the mask is 1 + 8 = 9.
    int mask = 0;
    for (size_t k = 0; k < values.size(); ++k) mask |= isSolid(values[k]) << k;
    return mask;
}

/// How far along an edge its point lies. An edge that is wholly solid has one too; one that is wholly empty has none.
std::optional<float> EdgeFraction(float first, float second) {
    // For 0.8 and 0.4 this gives 0.8 - 0.5 + 0.5 = 0.8. The swapped pair gives 1 - 0.3 - 0.5 =
    // 0.2, the same place seen from the other end. The divisor is the solid end, at least 0.5, so
    // it is never zero.
    if (first >= HALF) return second >= HALF ? HALF : first - HALF + second / first;
    return second >= HALF ? std::optional(1 - (second - HALF) - first / second) : std::nullopt;
}

DualCells::VertexData PlaceVertex(const CornerValues& values, float3 origin) {
    std::vector<Crossing> crossings;
    for (const int2& ends : EDGE_CONNECTIONS) {
        if (const auto t = EdgeFraction(values[ends.x], values[ends.y])) {
            const float3 inCell =
                float3(EDGE_OFFSETS[ends.x]) + float3(EDGE_OFFSETS[ends.y] - EDGE_OFFSETS[ends.x]) * *t;
            crossings.push_back({origin + inCell * DualCells::CELL_SIZE, {}});
        }
    }
    // This needs the position of every crossing, hence a second pass. The negated sum points away
    // from the other crossings, so the normals fan out from their middle.
    for (Crossing& crossing : crossings) {
        float3 toOthers;
        for (const Crossing& other : crossings) toOthers += other.position - crossing.position;
        crossing.normal = -engine::NormalizeSafe(toOthers);
    }

    const float3 position = MeshingJob::SchmitzVertexFromHermiteData(crossings, DualCells::WALK_THRESHOLD,
                                                                     origin.z + DualCells::CELL_SIZE / 2);
    return {position, HermiteData::CalculateNormal(values, (position - origin) / DualCells::CELL_SIZE)};
}

}  // namespace

ChunkMesh MeshingJob::Execute() const {
    DualCells cells(m_chunkResolution);
    ArrayUtils::ForEachPoint(m_chunkResolution - 1, [&](int3 cell) {
        const CornerValues values = ReadCorners(m_densities, m_chunkResolution, cell, EDGE_OFFSETS);
        const int cornerMask = CornerMask(values, [](float value) { return value >= HALF; });
        // A cell that is wholly solid or wholly empty has no crossed edge. Without this exit a
        // solid one would still get a vertex, as EdgeFraction answers 0.5 for its edges.
        if (MarchingTables::EDGE_TABLE[cornerMask] == 0) return;
        cells.Add(cell, cornerMask, PlaceVertex(values, m_points[ArrayUtils::To1D(cell, m_chunkResolution)]));
    });

    ChunkMesh mesh;
    cells.Triangulate([&](const DualCells::VertexData& vertex) {
        mesh.m_triangles.push_back(static_cast<int>(mesh.m_vertices.size()));
        mesh.m_vertices.push_back(vertex.m_pos + m_offset);
        mesh.m_normals.push_back(vertex.m_normal);
    });
    return mesh;
}

float3 MeshingJob::SchmitzVertexFromHermiteData(HermiteData::Crossings crossings, float threshold, float z) {
    return HermiteData::WalkParticle(crossings, RoundedVertexFromHermiteData(crossings, z), threshold);
}

float3 MeshingJob::RoundedVertexFromHermiteData(HermiteData::Crossings crossings, float z) {
    return {float2(HermiteData::RoundedVertexFromHermiteData(crossings)), z};
}

float3 MeshingJob::CalculateNormalOnEdge(float3 corner0, float3 corner1, float t, const CornerValues& cube) {
    return HermiteData::CalculateNormal(cube, corner0 + (corner1 - corner0) * t);
}

float3 MeshingJob::GetNormal(std::span<const Corner, 8> corners) {
    float3 gradient;
    // The bits of k choose the signs: corner 5, binary 101, adds its value to x and z and
    // subtracts it from y.
    for (size_t k = 0; k < corners.size(); ++k) {
        for (int axis = 0; axis < 3; ++axis) gradient[axis] += k >> axis & 1 ? corners[k].w : -corners[k].w;
    }
    return engine::NormalizeSafe(gradient);
}

float MeshingJob::Intersect(float w0, float w1) {
    if (w0 > 0) return w1 / w0;
    return w1 > 0 ? (1 - w0) / w1 : HALF;
}

float3 MeshingJob::IntersectAxis(int axis, Corner p0, Corner p1) {
    if (p1.w < p0.w) std::swap(p0, p1);
    float3 point = p0;
    point[axis] += (p1[axis] - p0[axis]) * HermiteData::ZeroCrossing(p0.w, p1.w);
    return point;
}

ChunkMesh TriangulationJob::Execute() const {
    using MarchingTables::CUBE_CORNERS;

    ChunkMesh mesh;
    VertexWelder welder;
    ArrayUtils::ForEachPoint(m_chunkResolution - 1, [&](int3 cell) {
        const CornerValues values = ReadCorners(m_distanceValues, m_chunkResolution, cell, CUBE_CORNERS);
        const auto pointAt = [&](int corner) {
            return m_points[ArrayUtils::To1D(cell + CUBE_CORNERS[corner], m_chunkResolution)];
        };
        const int cornerMask = CornerMask(values, [&](float value) { return m_surface < value; });
        for (const int edge : MarchingTables::Triangulation(cornerMask)) {
            const int a = EDGE_CONNECTIONS[edge].x, b = EDGE_CONNECTIONS[edge].y;
            // The table names only edges with one solid end, so the two values differ and the
            // divisor is not zero. For a surface of 0.5 between 0.4 and 0.8, t is 0.1 / 0.4 =
            // 0.25.
            const float t = (m_surface - values[a]) / (values[b] - values[a]);
            const float3 position = pointAt(a) + (pointAt(b) - pointAt(a)) * t + m_offset;
            const auto [index, isNew] = welder.Weld(position);
            // A vertex is added only along with a new index, which keeps the welder's count and
            // the mesh's in step.
            if (isNew) mesh.AddVertex(position, position, 0, position);
            mesh.m_triangles.push_back(index);
        }
    });
    return mesh;
}

}  // namespace Tolvex

/*
 * Turns a chunk's voxel bytes into a mesh by dual contouring. `FindCells` looks for cells with
 * both solid and empty corners, and `CellCorners` places one vertex in each from the points where
 * the surface crosses its edges. `DualCells` then joins neighbouring vertices into triangles,
 * whose corners `Execute` welds into a `ChunkMesh`. The job's own fields are only read.
 */
#include "framework/levels/meshing/DualContouringJob.h"

#include "framework/levels/meshing/DualCells.h"
#include "framework/levels/meshing/HermiteData.h"
#include "framework/levels/voxels/MarchingUtils.h"

namespace Tolvex {
namespace {

using MarchingTables::EDGE_OFFSETS;

/// A point is solid below this signed value.
constexpr float TOLERANCE_DENSITY = 0.001f;
/// The same bound, as the least voxel byte that is solid.
constexpr uint8_t LEAST_SOLID = MarchingUtils::SetDensityAndMaterial(16, 0);
// `faceMask` and `Execute` compare raw bytes without decoding them. Should the encoding shift the
// bound, the build stops here.
static_assert(MarchingUtils::Decode(LEAST_SOLID).density < TOLERANCE_DENSITY &&
              MarchingUtils::Decode(LEAST_SOLID - 1).density >= TOLERANCE_DENSITY);

/// A soft vertex whose normal has more depth than this is drawn in by a cell, which bevels the sides of a track.
constexpr float SIDE_NORMAL_DEPTH = 0.305f;

/// The eight corners of a cell that the surface passes through.
class CellCorners {
public:
    CellCorners(const DualContouringJob& job, int3 cell) {
        // Chunks are centred on multiples of their size: chunk 1 of size 10 starts at 5.
        const float3 chunkCorner = float3(job.m_chunkCoordinate) * job.m_chunkSize - job.m_chunkSize / 2.0f;
        float densest = std::numeric_limits<float>::max();
        for (size_t k = 0; k < EDGE_OFFSETS.size(); ++k) {
            const int3 point = cell + EDGE_OFFSETS[k];
            const auto voxel = MarchingUtils::Decode(job.m_densities[ArrayUtils::To1D(point, job.m_chunkResolution)]);
            // The mask has one bit per material, so 4 makes material 2 hard.
            const bool isHard = job.m_hardEdgeMaterials >> voxel.material & 1;
            m_positions[k] = chunkCorner + float3(point) * job.m_pointSpacing - job.m_pointSpacing / 2.0f;
            m_values[k] = voxel.density;
            m_hasHardCorner |= isHard;
            // Lower means denser. On a tie the earlier corner keeps its material.
            if (voxel.density < densest) {
                densest = voxel.density;
                m_material = voxel.material;
                m_isHard = isHard;
            }
        }
    }

    // Needs at least one crossed edge, which `FindCells` ensures by skipping empty masks.
    DualCells::VertexData PlaceVertex(int edgeMask) const {
        std::array<HermiteData::Crossing, 12> crossings;
        size_t count = 0;
        for (size_t edge = 0; edge < crossings.size(); ++edge) {
            if (edgeMask >> edge & 1) crossings[count++] = CrossingOf(MarchingTables::EDGE_CONNECTIONS[edge]);
        }

        float3 position =
            HermiteData::SchmitzVertexFromHermiteData({crossings.data(), count}, DualCells::WALK_THRESHOLD);
        // The solver decides only x and y. Depth is fixed at one cell beyond corner 0, which keeps
        // the front of a track flat.
        position.z = m_positions[0].z + DualCells::CELL_SIZE;
        const float3 normal = NormalAt((position - m_positions[0]) / DualCells::CELL_SIZE);
        // A normal depth of 0.5 pulls the vertex back to corner 0's depth; -0.5 pushes it two
        // cells beyond. The normal is not taken anew after the move.
        if (!m_isHard && std::abs(normal.z) > SIDE_NORMAL_DEPTH)
            position.z -= std::copysign(DualCells::CELL_SIZE, normal.z);
        return {position, normal, m_material};
    }

private:
    HermiteData::Crossing CrossingOf(int2 ends) const {
        // Ordering the ends by value makes the fraction run from the solid end, whichever way the
        // table lists the edge.
        const auto [solid, empty] =
            m_values[ends.x] < m_values[ends.y] ? std::pair(ends.x, ends.y) : std::pair(ends.y, ends.x);
        const float fraction = HermiteData::ZeroCrossing(m_values[solid], m_values[empty]);
        // The same crossing in cell units, 0 to 1 on each axis, as the normal is worked out from
        // the corner values.
        const float3 inCell =
            float3(EDGE_OFFSETS[solid]) + float3(EDGE_OFFSETS[empty] - EDGE_OFFSETS[solid]) * fraction;
        return {m_positions[solid] + (m_positions[empty] - m_positions[solid]) * fraction, NormalAt(inCell)};
    }

    float3 NormalAt(float3 inCell) const {
        const float3 normal = HermiteData::CalculateNormal(m_values, inCell);
        // One hard corner of any density is enough to snap the normals, whereas the bevel above
        // asks only about the densest.
        return m_hasHardCorner ? HermiteData::ConvertToDominantAxis(normal) : normal;
    }

    std::array<float3, 8> m_positions;
    HermiteData::CornerValues m_values{};
    /// Of the densest corner.
    int m_material = 0;
    bool m_isHard = false;
    bool m_hasHardCorner = false;
};

DualCells FindCells(const DualContouringJob& job) {
    const int3 resolution = job.m_chunkResolution;
    // The solid corners of the face at this depth, which is the far face of one cell and the near face of the next.
    const auto faceMask = [&](int x, int y, int z) {
        // Bits 0 to 3 go around the face: this point, the next in x, the one diagonally across,
        // the next in y. Callers must stay one short of the last x and y.
        const uint8_t* face = &job.m_densities[ArrayUtils::To1D({x, y, z}, resolution)];
        return (face[0] >= LEAST_SOLID) | (face[1] >= LEAST_SOLID) << 1 | (face[resolution.x + 1] >= LEAST_SOLID) << 2 |
               (face[resolution.x] >= LEAST_SOLID) << 3;
    };

    DualCells cells(resolution);
    for (int x = 0; x < resolution.x - 1; ++x) {
        for (int y = 0; y < resolution.y - 1; ++y) {
            // The first face starts in the upper half, since the loop shifts before use. If it has
            // bits 0011 and the next face 1111, the first mask is 0xF3.
            int cornerMask = faceMask(x, y, 0) << 4;
            for (int z = 0; z < resolution.z - 1; ++z) {
                cornerMask = cornerMask >> 4 | faceMask(x, y, z + 1) << 4;
                const int edgeMask = MarchingTables::EDGE_TABLE[cornerMask];
                // The table gives 0 for a cell wholly solid or wholly empty, which gets no vertex.
                if (edgeMask != 0) cells.Add({x, y, z}, cornerMask, CellCorners(job, {x, y, z}).PlaceVertex(edgeMask));
            }
        }
    }
    return cells;
}

}  // namespace

ChunkMesh DualContouringJob::Execute() const {
    ChunkMesh mesh;
    // Spares an empty chunk the walk. A wholly solid one passes but finds no cells, so its mesh is
    // empty too.
    if (std::ranges::none_of(m_densities, [](uint8_t voxel) { return voxel >= LEAST_SOLID; })) return mesh;

    VertexWelder welder;
    FindCells(*this).Triangulate([&](const DualCells::VertexData& vertex) {
        const float3 position = vertex.m_pos + m_offset;
        // Corners that weld together keep the normal and material of the first to arrive.
        const auto [index, isNew] = welder.Weld(position);
        // Texture coordinates leave out `m_offset`: a vertex at x 12.5 before the shift gets 2.5
        // wherever the mesh is put.
        if (isNew)
            mesh.AddVertex(position, vertex.m_normal, vertex.m_color, (position - m_offset) / ChunkMesh::TEXTURE_SIZE);
        // Pushed for known vertices too, as each run of three indices is a triangle.
        mesh.m_triangles.push_back(index);
    });
    return mesh;
}

}  // namespace Tolvex

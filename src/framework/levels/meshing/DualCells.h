#pragma once

#include "framework/levels/meshing/MarchingTables.h"
#include "framework/levels/voxels/ArrayUtils.h"

namespace Tolvex {

/// The cells of a chunk that the surface passes through, each with its one vertex. Every crossed edge makes a quad of
/// the four cells around it.
class DualCells {
public:
    /// The meshers step in depth by this, the spacing of the track's grid, whatever the spacing of theirs.
    static constexpr float CELL_SIZE = 0.5555556f;
    /// The square of the force at which a vertex has settled.
    static constexpr float WALK_THRESHOLD = 0.01f;

    struct VertexData {
        float3 m_pos;
        float3 m_normal;
        /// The material.
        int m_color = 0;
    };

    explicit DualCells(int3 resolution)
        : m_resolution(resolution), m_cellAt(resolution.x * resolution.y * resolution.z, NONE) {}

    /// `cornerMask` has a bit for each solid corner.
    void Add(int3 coordinate, int cornerMask, const VertexData& vertex) {
        m_cellAt[ArrayUtils::To1D(coordinate, m_resolution)] = static_cast<int>(m_cells.size());
        m_cells.push_back({coordinate, cornerMask, vertex});
    }

    /// Calls `write` for each corner of each triangle, cell by cell in the order of their adding.
    template <class Write>
    void Triangulate(Write&& write) const {
        for (const Cell& cell : m_cells) {
            for (const Quad& quad : QUADS) {
                if (MarchingTables::EDGE_TABLE[cell.cornerMask] >> quad.edge & 1) WriteQuad(cell, quad, write);
            }
        }
    }

private:
    static constexpr int NONE = -1;

    struct Cell {
        int3 coordinate;
        int cornerMask;
        VertexData vertex;
    };

    /// One of the three edges that meet at a cell's far corner.
    struct Quad {
        int edge;
        /// The cells around the edge, as corners of this one.
        std::array<int, 4> slots;
        /// Whether this corner is solid decides which way the quad faces.
        int orientationCorner;
    };

    static constexpr std::array<Quad, 3> QUADS{{{10, {0, 1, 2, 3}, 6}, {6, {0, 4, 7, 3}, 7}, {5, {0, 1, 5, 4}, 5}}};

    template <class Write>
    void WriteQuad(const Cell& cell, const Quad& quad, Write& write) const {
        std::array<const VertexData*, 4> corners{};
        for (size_t i = 0; i < corners.size(); ++i) {
            const int3 neighbour = cell.coordinate + MarchingTables::EDGE_OFFSETS[quad.slots[i]];
            const int index = m_cellAt[ArrayUtils::To1D(neighbour, m_resolution)];
            if (index == NONE) return;
            corners[i] = &m_cells[index].vertex;
        }

        const bool inside = cell.cornerMask >> quad.orientationCorner & 1;
        for (const int second : {1, 2}) {
            const int3 triangle = inside ? int3(0, second, second + 1) : int3(0, second + 1, second);
            for (const int corner : MarchingTables::WINDING_ORDER) write(*corners[triangle[corner]]);
        }
    }

    int3 m_resolution;
    std::vector<int> m_cellAt;
    std::vector<Cell> m_cells;
};

}  // namespace Tolvex

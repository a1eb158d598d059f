#pragma once

#include "framework/levels/meshing/ChunkMesh.h"

namespace Tolvex {

/// Makes creases sharp. It groups the triangles into clusters that face roughly along one axis, gives each cluster its
/// own copy of the vertices on its borders, and projects the texture along each triangle's main axis. Nothing moves.
struct MeshOptimizationJob {
    void Execute(ChunkMesh& mesh) const;

    /// What the mesher added to the positions.
    float3 m_offset;
};

}  // namespace Tolvex

#pragma once

#include "framework/levels/meshing/ChunkMesh.h"

namespace Tolvex {

/// Meshes one layer of one chunk: a vertex in each cell that the surface of half density passes through. Only x and y
/// of a vertex are solved for. Its depth is snapped to the grid, which keeps the profile of a track the same across it.
struct DualContouringJob {
    ChunkMesh Execute() const;

    /// The chunk layer's voxel bytes.
    ByteSpan m_densities;
    /// Added to every position.
    float3 m_offset;
    int3 m_chunkResolution;
    int3 m_chunkCoordinate;
    float3 m_chunkSize;
    float3 m_pointSpacing;
    /// A bit for each material whose normals follow the axes.
    uint8_t m_hardEdgeMaterials = 0;
};

}  // namespace Tolvex

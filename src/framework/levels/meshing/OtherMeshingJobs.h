#pragma once

#include "framework/levels/meshing/ChunkMesh.h"
#include "framework/levels/meshing/HermiteData.h"

// Meshers for plain fields: a position and a density from 0 to 255 for each point. The track does not use them.

namespace Tolvex {

/// Dual contouring at half density that solves depth too. Each triangle has vertices of its own, with only a position
/// and a normal, which points into the solid.
struct MeshingJob {
    /// A position, and in w the value there.
    using Corner = float4;

    ChunkMesh Execute() const;

    /// The walk from the crossings' mean x and y at a given depth.
    static float3 SchmitzVertexFromHermiteData(HermiteData::Crossings crossings, float threshold, float z);
    static float3 RoundedVertexFromHermiteData(HermiteData::Crossings crossings, float z);
    static float3 CalculateNormalOnEdge(float3 corner0, float3 corner1, float t, const HermiteData::CornerValues& cube);
    /// The direction in which the values grow across a cell whose corners are numbered by the bits x, y and z.
    static float3 GetNormal(std::span<const Corner, 8> corners);
    static float Intersect(float w0, float w1);
    /// Where the value is zero between two corners that differ on one axis.
    static float3 IntersectAxis(int axis, Corner p0, Corner p1);

    std::span<const float3> m_points;
    ByteSpan m_densities;
    float3 m_offset;
    int3 m_chunkResolution;
};

/// Marching cubes, with welded vertices of material 0. Each vertex has its position for a normal: recalculate them.
struct TriangulationJob {
    ChunkMesh Execute() const;

    std::span<const float3> m_points;
    ByteSpan m_distanceValues;
    float3 m_offset;
    int3 m_chunkResolution;
    /// From 0 to 1. A point is solid above it.
    float m_surface = 0.5f;
};

/// The inputs of a mesher that would keep apart the sheets within a cell. It makes no triangles.
struct ManifoldDualContouring {
    ChunkMesh Execute() const { return {}; }

    std::span<const float3> m_points;
    ByteSpan m_densities;
    float3 m_offset;
    int3 m_chunkResolution;
    float m_surface = 0.5f;
};

}  // namespace Tolvex

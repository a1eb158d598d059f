#pragma once

#include "framework/levels/voxels/ChunkData.h"
#include "framework/levels/voxels/VoxelVolumeData.h"

// How a box of voxels, a level's chunk layer or a brush, is laid over the chunks of a volume.

namespace Tolvex {

/// The points of a grid from `min` to `max` inclusive.
struct PointBox {
    int3 min;
    int3 max;
};

std::optional<PointBox> GetRectangleIntersection(const PointBox& a, const PointBox& b);

/// Where a source overlaps one chunk layer of a volume.
struct LayerIntersectionData {
    LayerKey m_sourceLayerCoordinate;
    /// The first point that they share, in the source and in the volume's chunk.
    int3 m_sourceStartCoordinate;
    int3 m_targetStartCoordinate;
    int3 m_size;
    /// For a brush: the point of the stroke.
    float3 m_sourcePosition;
};

/// By the chunk layer of the volume.
using LayerIntersections = LayerMap<std::vector<LayerIntersectionData>>;

/// Adds an intersection for every chunk that the box meets, in the layer of the source.
void AddIntersections(LayerIntersections& intersections, const VoxelFeatureDescription& grid, const PointBox& box,
                      LayerKey source, float3 sourcePosition = {});

/// How many intersections `AddIntersections` would add for the box, counted so that no box is too large to count.
double CountIntersections(const VoxelFeatureDescription& grid, const PointBox& box);

/// False for a position that is not a number, or so far out that its points cannot be counted.
bool IsWithinVoxelSpace(float3 position);

/// One chunk layer of a volume that a job changes, with what overlaps it.
struct SlotIntersections {
    LayerKey key;
    std::span<uint8_t> bytes;
    std::span<const LayerIntersectionData> intersections;
};

/// Gives each chunk layer a slot. The result refers to both arguments, and is good until the next slot is made.
std::vector<SlotIntersections> LinkSlots(VoxelVolumeData& volume, const LayerIntersections& intersections);

/// One chunk layer of a placed level.
struct LayerMappingData {
    /// The level's position.
    float3 m_layerOffset;
    const LayerData* m_layerData = nullptr;
};

/// The layers of a level that a volume of this grid can take, under the level's own keys.
LayerMap<LayerMappingData> MapLayers(const ChunkMap<ChunkData>& chunks, const VoxelFeatureDescription& grid,
                                     float3 position);

/// Moves each layer up to the next point of the grid, and finds the volume's chunk layers that it then overlaps.
LayerIntersections CalculateVolumeIntersections(const LayerMap<LayerMappingData>& layers,
                                                const VoxelFeatureDescription& grid);

/// Drops the intersections that would bring no matter, so that no slot is made for them: a level's chunk reaches
/// into 26 chunks around its own, most often with nothing.
void DropEmptyIntersections(const LayerMap<LayerMappingData>& layers, LayerIntersections& intersections);

/// Keeps the denser byte at each point, in parallel; of two that are equally dense, the volume's. Answers the chunk
/// layers that changed.
std::vector<LayerKey> MergeLayerIntersections(const LayerMap<LayerMappingData>& layers,
                                              std::span<const SlotIntersections> slots);

}  // namespace Tolvex

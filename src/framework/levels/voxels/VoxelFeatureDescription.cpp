/*
 * Derives the spacing of a grid's points from its chunk size and places single points in space.
 */
#include "framework/levels/voxels/VoxelFeatureDescription.h"

namespace Tolvex {

// Overlapping planes belong to the next chunk, so they do not count toward the spacing: size 14
// with resolution 16 and overlap 2 gives 14 / 14 = 1. The lower limit of 1 prevents a division by
// zero.
VoxelFeatureDescription::VoxelFeatureDescription(std::string id, int3 chunkSize, int3 chunkResolution,
                                                 uint8_t layerCount, int chunkOverlap)
    : id(std::move(id)),
      chunkSize(chunkSize),
      chunkResolution(chunkResolution),
      pointSpacing(float3(chunkSize) / float3(glm::max(chunkResolution - chunkOverlap, 1))),
      chunkPointCount(chunkResolution.x * chunkResolution.y * chunkResolution.z),
      chunkPointOverlap(chunkOverlap),
      layerCount(layerCount),
      layerDescriptions(std::make_shared<std::vector<LayerDescription>>(layerCount)) {}

// The half spacing centres the points when the overlap is 2: in the grid above, chunk 0 runs from
// -7.5 to 7.5.
float3 VoxelFeatureDescription::PointPosition(int3 chunk, int3 point) const {
    return ChunkCenter(chunk) + pointSpacing * float3(point) - float3(chunkSize) / 2.0f - pointSpacing / 2.0f;
}

}  // namespace Tolvex

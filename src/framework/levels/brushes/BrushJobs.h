#pragma once

#include "framework/levels/brushes/VoxelBrush.h"
#include "framework/levels/voxels/LayerIntersections.h"

// The stages of `VoxelVolumeSystem::Draw`.

namespace Tolvex {

/// Where the brush is stamped, and how many times.
std::vector<float3> StrokePoints(const BrushStroke& stroke);
int StrokePointCount(const BrushStroke& stroke);

/// The chunk layers under each stamp. Along an axis of even size, the brush's last plane is left out. Throws
/// `std::invalid_argument` for a layer that the grid lacks, a stroke outside its space or a brush whose bytes do not
/// fill its size, and `std::length_error` for a stroke that would overlap more than 10000 chunk layers in all.
LayerIntersections CalculateBrushToLayerIntersections(const VoxelFeatureDescription& grid, const VoxelBrush& brush,
                                                      const BrushStroke& stroke);

/// Changes the bytes under the stamps, each slot in a job of its own.
void ApplyBrush(const VoxelFeatureDescription& grid, const VoxelBrush& brush, const BrushStroke& stroke,
                std::span<const SlotIntersections> slots);

constexpr float LinearInterpolate(float from, float to, float t) {
    return from + (to - from) * t;
}

/// The corners are in the order of their coordinates, x varying fastest.
constexpr float BilinearInterpolate(float2 position, float4 corners) {
    return LinearInterpolate(LinearInterpolate(corners.x, corners.y, position.x),
                             LinearInterpolate(corners.z, corners.w, position.x), position.y);
}

constexpr float TrilinearInterpolate(float3 position, float4 nearCorners, float4 farCorners) {
    return LinearInterpolate(BilinearInterpolate(position, nearCorners), BilinearInterpolate(position, farCorners),
                             position.z);
}

}  // namespace Tolvex

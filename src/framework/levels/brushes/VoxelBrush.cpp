/*
 * Builds brushes as boxes of encoded voxel bytes. Both creators hand `MakeBrush` a box size and a
 * function for the strength at a point; it checks the size, then encodes point by point. The
 * stronger a point, the lower its stored value.
 */
#include "framework/levels/brushes/VoxelBrush.h"

#include "framework/levels/voxels/ArrayUtils.h"
#include "framework/levels/voxels/MarchingUtils.h"

namespace Tolvex {
namespace {

/// Wide enough for the border that a builder adds to any size it is given.
int CountPoints(glm::i64vec3 size) {
    if (glm::any(glm::lessThan(size, glm::i64vec3(0))))
        throw std::invalid_argument("A brush cannot be smaller than nothing");
    const int64_t plane = size.x * size.y;
    // Dividing the limit tests the product before it is formed.
    if (size.z > 0 && plane > std::numeric_limits<int>::max() / size.z)
        throw std::invalid_argument("A brush has too many points to number");
    return static_cast<int>(plane * size.z);
}

}  // namespace

int VoxelBrush::PointCount(int3 size) {
    return CountPoints(size);
}

namespace BrushUtils {
namespace {

VoxelBrush MakeBrush(BrushActionType type, glm::i64vec3 wideSize, int material,
                     const std::function<double(int3)>& strengthAt) {
    const int count = CountPoints(wideSize);
    const int3 size(wideSize);
    VoxelBrush brush{type, size, Bytes(count)};
    ArrayUtils::ForEachPoint(size, [&](int3 point) {
        const auto strength = static_cast<float>(strengthAt(point));
        // Strength 0.75 becomes 1 - 1.5 = -0.5 and full strength -1; zero, a negative or NaN gives
        // 1.
        brush.m_bytes[ArrayUtils::To1D(point, size)] =
            MarchingUtils::Encode(strength > 0 ? 1 - 2 * strength : 1, material);
    });
    return brush;
}

}  // namespace

VoxelBrush CreateEditorBrush(int3 size, bool rect, int material, float power, BrushActionType type) {
    const float2 center = (float2(size) + 1.0f) / 2.0f;
    const float2 half = float2(size) / 2.0f;
    return MakeBrush(type, glm::i64vec3(size) + int64_t(2), material, [&](int3 point) {
        // A size of 9 makes 11 points a side: 0 and 10 are border, 5 is the centre.
        if (glm::any(glm::equal(point, int3(0))) || glm::any(glm::greaterThan(point, size))) return 0.0;

        const float2 reach = glm::abs(float2(point) - center);
        // At size 9 `half` is 4.5: in a box, a point 2 from the centre rounds 0.56 to 1, one 3
        // away rounds 0.33 to 0. The disc takes its radius from x alone.
        const float strength = rect ? glm::roundEven(1 - std::min(std::max(reach.x / half.x, reach.y / half.y), 1.0f))
                                    : std::max(1 - glm::length(reach) / half.x, 0.0f);
        return std::pow(double(strength), double(power));
    });
}

VoxelBrush CreateRoundBrush(int3 extents, float centerValue, float edgeValue, float power) {
    const float radius = extents.x + 0.5f;
    return MakeBrush(BrushActionType::None, int64_t(2) * glm::i64vec3(extents) + int64_t(1), 0, [&](int3 point) {
        const float distance = glm::length(float3(point - extents));
        if (distance > radius) return 0.0;
        // With extents 1, centre 1, edge 0 and power 2, distance 1 of radius 1.5 gives 1/3,
        // squared to 1/9.
        return std::pow(double((edgeValue - centerValue) * distance / radius + centerValue), double(power));
    });
}

}  // namespace BrushUtils
}  // namespace Tolvex

#include "framework/levels/brushes/VoxelBrush.h"

#include "framework/levels/voxels/ArrayUtils.h"
#include "framework/levels/voxels/MarchingUtils.h"

namespace Tolvex::BrushUtils {
namespace {

VoxelBrush MakeBrush(BrushActionType type, int3 size, int material, const std::function<double(int3)>& strengthAt) {
    VoxelBrush brush{type, size, Bytes(size.x * size.y * size.z)};
    ArrayUtils::ForEachPoint(size, [&](int3 point) {
        const auto strength = static_cast<float>(strengthAt(point));
        brush.m_bytes[ArrayUtils::To1D(point, size)] =
            MarchingUtils::Encode(strength > 0 ? 1 - 2 * strength : 1, material);
    });
    return brush;
}

}  // namespace

VoxelBrush CreateEditorBrush(int3 size, bool rect, int material, float power, BrushActionType type) {
    const float2 center = float2(size + 1) / 2.0f;
    const float2 half = float2(size) / 2.0f;
    return MakeBrush(type, size + 2, material, [&](int3 point) {
        if (glm::any(glm::equal(point, int3(0))) || glm::any(glm::greaterThan(point, size))) return 0.0;

        const float2 reach = glm::abs(float2(point) - center);
        const float strength = rect ? glm::roundEven(1 - std::min(std::max(reach.x / half.x, reach.y / half.y), 1.0f))
                                    : std::max(1 - glm::length(reach) / half.x, 0.0f);
        return std::pow(double(strength), double(power));
    });
}

VoxelBrush CreateRoundBrush(int3 extents, float centerValue, float edgeValue, float power) {
    const float radius = extents.x + 0.5f;
    return MakeBrush(BrushActionType::None, 2 * extents + 1, 0, [&](int3 point) {
        const float distance = glm::length(float3(point - extents));
        if (distance > radius) return 0.0;
        return std::pow(double((edgeValue - centerValue) * distance / radius + centerValue), double(power));
    });
}

}  // namespace Tolvex::BrushUtils

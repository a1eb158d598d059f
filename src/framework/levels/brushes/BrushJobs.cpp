/*
 * Turns a brush stroke into changed voxel bytes. `CalculateBrushToLayerIntersections` checks the
 * stroke, places its stamps and lists the chunk layers that they overlap; `ApplyBrush` takes slots
 * that carry such overlaps with their bytes, and edits those bytes in place. Adding and
 * subtracting work voxel by voxel, while smoothing goes through a copy in the shape of the brush.
 * `ApplyBrush` repeats none of the checks, so the same grid, brush and stroke must have passed the
 * first step.
 */
#include "framework/levels/brushes/BrushJobs.h"

#include "engine/jobs/Jobs.h"
#include "framework/levels/voxels/ArrayUtils.h"
#include "framework/levels/voxels/MarchingUtils.h"

namespace Tolvex {
namespace {

using namespace MarchingUtils;
using ArrayUtils::ForEachPoint;
using ArrayUtils::To1D;

constexpr float STAMPS_PER_UNIT = 2;
/// A stroke is refused, before it changes anything, when it would overlap more chunk layers than this in all. Each
/// overlap may need a slot, and a huge brush or a stroke across the world would need more than there is memory for.
constexpr double MAX_STROKE_INTERSECTIONS = 10000;
constexpr const char* TOO_MANY_INTERSECTIONS = "The stroke reaches too far to draw at once";
/// Only densities this near the surface are smoothed.
constexpr int LEAST_SMOOTHED = 5;
// Both ends are included, so 5 and 26 are smoothed while 4 and 27 stay as they are.
constexpr int MOST_SMOOTHED = 26;

/// One stroke of one brush over the slots that it touches.
class BrushJobs {
public:
    // Holds references and a view, not copies, so the arguments must outlive the object. The
    // methods are const, yet they write through the slots' bytes.
    BrushJobs(const VoxelFeatureDescription& grid, const VoxelBrush& brush, const BrushStroke& stroke,
              std::span<const SlotIntersections> slots)
        : m_grid(grid), m_brush(brush), m_stroke(stroke), m_slots(slots) {}

    void AddSubstractLayersWithBrush() const {
        ChangeVoxels([&](uint8_t voxel, int3 brushPoint, float3 stamp) {
            const int strength = StrengthAt(brushPoint, stamp);
            // The material is read from the brush point itself and never blended like the
            // strength, since a value between two materials would name some other one.
            const int paint = GetMaterialByte(m_brush.m_bytes[IndexOf(brushPoint)]);
            return m_stroke.action == BrushAction::Add ? Add(voxel, strength, paint) : Substract(voxel, strength);
        });
    }

    /// A copy, in the shape of the brush, of what lies under it. Chunks share points, so this is one job.
    Bytes CombineLayerBytesOnBrushArea() const {
        Bytes combined(m_brush.m_bytes.size());
        for (const SlotIntersections& slot : m_slots) {
            ForEachOverlap(slot, [&](int3 point, int3 brushPoint, float3) {
                combined[IndexOf(brushPoint)] = slot.bytes[To1D(point, m_grid.chunkResolution)];
            });
        }
        return combined;
    }

    /// Pulls each density towards the mean of the nine around it in its depth plane, by the brush's strength.
    Bytes SmoothBytesBasedOnBrushDensity(const Bytes& combined) const {
        // Points on the rim in x and y lack some of their nine neighbours and keep the copied
        // value. Depth has no rim, because the mean stays within one plane.
        constexpr int3 RIM(1, 1, 0);
        Bytes smoothed = combined;
        ForEachPoint(RIM, m_brush.m_size - 1 - RIM, [&](int3 point) {
            uint8_t& voxel = smoothed[IndexOf(point)];
            const int density = GetDensityByte(voxel);
            if (density < LEAST_SMOOTHED || density > MOST_SMOOTHED) return;

            int sum = 0;
            // Reads from `combined`, not `smoothed`, so a point never sees neighbours that are
            // already smoothed and the order of visits does not matter.
            ForEachPoint(point - RIM, point + RIM, [&](int3 near) { sum += GetDensityByte(combined[IndexOf(near)]); });
            // Smoothing has a single stamp, at the start of the stroke, so that is the place to
            // sample the brush for.
            const float pull = static_cast<float>(StrengthAt(point, m_stroke.start)) / MAX_DENSITY_VALUE;
            // The mean is a whole number, and the result is rounded up. A density of 20 whose nine
            // sum to 100 has the mean 11; with a pull of 0.5 it becomes 15.5, stored as 16.
            const float pulled = std::ceil(LinearInterpolate(density, sum / 9, pull));
            voxel = SetDensityAndMaterial(static_cast<int>(pulled), GetMaterialByte(voxel));
        });
        return smoothed;
    }

    void SetLayersWithBrush(const Bytes& voxels) const {
        ChangeVoxels([&](uint8_t, int3 brushPoint, float3) { return voxels[IndexOf(brushPoint)]; });
    }

private:
    int IndexOf(int3 brushPoint) const { return To1D(brushPoint, m_brush.m_size); }

    uint8_t Add(uint8_t voxel, int strength, int paint) const {
        // Where the brush is empty nothing may change; without this test the paint would still
        // replace the material there.
        if (strength == 0) return voxel;
        const int density = GetDensityByte(voxel);
        // Taking the greater density means that overlapping stamps do not pile up: 12 under a
        // strength of 20 becomes 20, and stays 20 at the next stamp.
        return SetDensityAndMaterial(m_stroke.affectTextureOnly ? density : std::max(density, strength), paint);
    }

    uint8_t Substract(uint8_t voxel, int strength) const {
        if (m_stroke.affectTextureOnly) return voxel;
        // The strength caps what may remain: at full strength the density drops to 0, and at
        // strength 0 it is unchanged. The material is kept either way.
        return SetDensityAndMaterial(std::min(GetDensityByte(voxel), MAX_DENSITY_VALUE - strength),
                                     GetMaterialByte(voxel));
    }

    int StrengthAt(int3 brushPoint, float3 stamp) const {
        const auto at = [&](int3 point) {
            // Sampling can step one point outside the brush, so the coordinate is clamped and the
            // rim's value is repeated.
            return GetDensityByte(m_brush.m_bytes[IndexOf(glm::clamp(point, int3(0), m_brush.m_size - 1))]);
        };
        if (!m_stroke.interpolateBrush) return at(brushPoint);

        const float3 spacing = m_grid.pointSpacing;
        // Stamps fall between grid points, so the brush is sampled at a matching offset, in x and
        // y only. With a spacing of 1 and a stamp at x 2.25, the fraction 0.25 leaves `first` at
        // the brush point, and the weight is 1 - 0.75 = 0.25 towards the next. At x 2.75 `first`
        // moves back by one and the weight is 0.75.
        const int3 first = brushPoint - int3(glm::greaterThan(glm::fract(stamp / spacing), float3(0.5f)));
        const float2 weights = 1.0f - glm::fract((stamp + spacing / 2.0f) / spacing);
        const float4 corners(at(first), at(first + int3(1, 0, 0)), at(first + int3(0, 1, 0)),
                             at(first + int3(1, 1, 0)));
        return static_cast<int>(glm::roundEven(BilinearInterpolate(weights, corners)));
    }

    // The limit is tested at the voxel's position in space, with its bounds included. It holds
    // back writes alone: the copy taken for smoothing also reads voxels beyond it.
    bool IsWithinLimit(int3 chunk, int3 point) const {
        if (!m_stroke.limit) return true;
        const float3 position = m_grid.PointPosition(chunk, point);
        return glm::all(glm::greaterThanEqual(position, m_stroke.limit->min)) &&
               glm::all(glm::lessThanEqual(position, m_stroke.limit->max));
    }

    /// Calls `visit` with each point in the chunk, the same point in the brush, and the place of the stamp.
    template <class Visitor>
    static void ForEachOverlap(const SlotIntersections& slot, Visitor visit) {
        for (const LayerIntersectionData& overlap : slot.intersections) {
            ForEachPoint(overlap.m_size, [&](int3 step) {
                visit(overlap.m_targetStartCoordinate + step, overlap.m_sourceStartCoordinate + step,
                      overlap.m_sourcePosition);
            });
        }
    }

    template <class Change>
    void ChangeVoxels(Change change) const {
        // One job owns one slot, so no two slots may share bytes. Within a slot the overlaps run
        // in order, and each stamp sees what the earlier ones left.
        engine::ParallelFor(m_slots.size(), [&](size_t index) {
            const SlotIntersections& slot = m_slots[index];
            ForEachOverlap(slot, [&](int3 point, int3 brushPoint, float3 stamp) {
                uint8_t& voxel = slot.bytes[To1D(point, m_grid.chunkResolution)];
                if (IsWithinLimit(slot.key, point)) voxel = change(voxel, brushPoint, stamp);
            });
        });
    }

    const VoxelFeatureDescription& m_grid;
    const VoxelBrush& m_brush;
    const BrushStroke& m_stroke;
    std::span<const SlotIntersections> m_slots;
};

}  // namespace

int StrokePointCount(const BrushStroke& stroke) {
    // Smoothing works on one copy of one brush area, so it gets a single stamp. An end outside the
    // voxel space also falls back to one, at the start.
    if (stroke.type == BrushActionType::SmoothSharpen || !IsWithinVoxelSpace(stroke.end)) return 1;
    // A length of 3.2 gives 6.4, rounded up to 7 stamps. A stroke of no length still gets one.
    return static_cast<int>(std::max(std::ceil(glm::distance(stroke.start, stroke.end) * STAMPS_PER_UNIT), 1.0f));
}

std::vector<float3> StrokePoints(const BrushStroke& stroke) {
    const int count = StrokePointCount(stroke);
    if (count == 1) return {stroke.start};

    const float length = glm::distance(stroke.start, stroke.end);
    // The length is divided by the count, not by the count less one, so the last stamp falls one
    // step short of the end: 7 stamps over 3.2 units stop at about 2.74.
    const float3 step = engine::NormalizeSafe(stroke.end - stroke.start) * (length / static_cast<float>(count));
    std::vector<float3> points;
    for (int i = 0; i < count; ++i) points.push_back(stroke.start + step * static_cast<float>(i));
    return points;
}

LayerIntersections CalculateBrushToLayerIntersections(const VoxelFeatureDescription& grid, const VoxelBrush& brush,
                                                      const BrushStroke& stroke) {
    if (!grid.HasLayer(stroke.drawLayer)) throw std::invalid_argument("The volume has no such layer to draw on");
    if (!IsWithinVoxelSpace(stroke.start)) throw std::invalid_argument("The stroke lies too far out");
    // The brush's bytes are later indexed by its size without a further check.
    if (brush.m_bytes.size() != size_t(VoxelBrush::PointCount(brush.m_size)))
        throw std::invalid_argument("The brush has not as many points as its size");
    if (brush.m_bytes.empty()) return {};
    // Every stamp overlaps one chunk layer at least.
    if (StrokePointCount(stroke) > MAX_STROKE_INTERSECTIONS) throw std::length_error(TOO_MANY_INTERSECTIONS);

    // The reach is the same on both sides of the center: a size of 5 gives 2 and covers 5 points,
    // while a size of 4 gives 1 and covers 3.
    const int3 reach = (brush.m_size - 1) / 2;
    LayerIntersections intersections;
    double count = 0;
    for (const float3& stamp : StrokePoints(stroke)) {
        // Depth too is a world position, so it is divided by the spacing like the other axes, not taken as a point.
        const int3 center = glm::roundEven((stamp + grid.pointSpacing / 2.0f) / grid.pointSpacing);
        const PointBox box{center - reach, center + reach};
        // Counted before the overlaps are added, so a stroke over the limit is refused before its
        // list grows past it.
        count += CountIntersections(grid, box);
        if (count > MAX_STROKE_INTERSECTIONS) throw std::length_error(TOO_MANY_INTERSECTIONS);
        AddIntersections(intersections, grid, box, {0, 0, 0, stroke.drawLayer}, stamp);
    }
    return intersections;
}

void ApplyBrush(const VoxelFeatureDescription& grid, const VoxelBrush& brush, const BrushStroke& stroke,
                std::span<const SlotIntersections> slots) {
    const BrushJobs jobs(grid, brush, stroke, slots);
    if (stroke.type == BrushActionType::AddSubstract) {
        jobs.AddSubstractLayersWithBrush();
    } else if (stroke.type == BrushActionType::SmoothSharpen) {
        // Reading, smoothing and writing back are separate passes. The copy must be complete
        // before any slot changes, or neighbours would mix old and new densities.
        jobs.SetLayersWithBrush(jobs.SmoothBytesBasedOnBrushDensity(jobs.CombineLayerBytesOnBrushArea()));
    }
}

}  // namespace Tolvex

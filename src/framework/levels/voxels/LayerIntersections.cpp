/*
 * Lays boxes of voxels over the chunk grid of a volume and merges them into it by density. For a
 * placed level, `MapLayers` picks the layers that fit, `CalculateVolumeIntersections` snaps them
 * to the grid and cuts them at the chunk borders, and `DropEmptyIntersections` removes what would
 * add nothing. `LinkSlots` then turns the remaining map into slots of bytes, and
 * `MergeLayerIntersections` fills them in parallel. The dropping has to come before the linking,
 * since a slot is made for each key in the map and the slots refer to its lists.
 */
#include "framework/levels/voxels/LayerIntersections.h"

#include "engine/jobs/Jobs.h"
#include "framework/app/Log.h"
#include "framework/levels/voxels/ArrayUtils.h"
#include "framework/levels/voxels/MarchingUtils.h"

namespace Tolvex {
namespace {

/// How far from the origin terrain may lie.
constexpr float VOXEL_SPACE_REACH = 1e6f;
/// A level this little beyond a point of the grid still lands on it.
constexpr float SNAP_TOLERANCE = 0.01f;

// Integer division would round toward zero and put points below the origin in the wrong chunk: -1
// / 14 has to give -1, not 0. A double holds every int exactly, which a float does not.
int3 FloorDivide(int3 value, int3 divisor) {
    return glm::floor(glm::dvec3(value) / glm::dvec3(divisor));
}

// Both sides are indexed with the fixed chunk resolution, which is why `MapLayers` refuses any
// other grid. Only the start of each row is looked up; along x the bytes are neighbours.
bool MergeInto(std::span<uint8_t> target, ByteSpan source, const LayerIntersectionData& overlap) {
    constexpr int3 RESOLUTION(ChunkData::RESOLUTION);
    const int3 size = overlap.m_size;
    bool changed = false;
    for (int z = 0; z < size.z; ++z) {
        for (int y = 0; y < size.y; ++y) {
            const int3 row(0, y, z);
            const uint8_t* from = &source[ArrayUtils::To1D(overlap.m_sourceStartCoordinate + row, RESOLUTION)];
            uint8_t* to = &target[ArrayUtils::To1D(overlap.m_targetStartCoordinate + row, RESOLUTION)];
            for (int x = 0; x < size.x; ++x) {
                // Only the density bits are compared, so on a tie the target keeps its material
                // too. A denser source replaces the whole byte, density and material together.
                if (MarchingUtils::GetDensityByte(from[x]) <= MarchingUtils::GetDensityByte(to[x])) continue;
                to[x] = from[x];
                changed = true;
            }
        }
    }
    return changed;
}

// Stops at the first point with any density. A box without one can be skipped, because density 0
// is never above what `MergeInto` finds in the target.
bool HasMatter(ByteSpan source, const LayerIntersectionData& overlap) {
    constexpr int3 RESOLUTION(ChunkData::RESOLUTION);
    for (int z = 0; z < overlap.m_size.z; ++z) {
        for (int y = 0; y < overlap.m_size.y; ++y) {
            const uint8_t* from =
                &source[ArrayUtils::To1D(overlap.m_sourceStartCoordinate + int3(0, y, z), RESOLUTION)];
            if (std::any_of(from, from + overlap.m_size.x,
                            [](uint8_t voxel) { return !MarchingUtils::IsDensityOne(voxel); }))
                return true;
        }
    }
    return false;
}

/// The first and the last chunk that a box meets.
std::pair<int3, int3> ChunksMet(const VoxelFeatureDescription& grid, const PointBox& box) {
    const int3 origin = grid.FirstPointOf({});
    // Neighbouring chunks share points, so the lower bound is moved back by the overlap. With
    // resolution 16 and overlap 2 the stride is 14 and chunk 0 spans points -7 to 8. A box that
    // starts at 8 gives floor((8 + 7 - 2) / 14) = 0 and still meets chunk 0; one that starts at 9
    // gives 1.
    return {FloorDivide(box.min - origin - grid.chunkPointOverlap, grid.ChunkStride()),
            FloorDivide(box.max - origin, grid.ChunkStride())};
}

}  // namespace

// Both ends are inclusive, so boxes that touch in a single plane still intersect, with a size of 1
// on that axis.
std::optional<PointBox> GetRectangleIntersection(const PointBox& a, const PointBox& b) {
    const PointBox shared{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    return glm::all(glm::greaterThanEqual(shared.max, shared.min)) ? std::optional(shared) : std::nullopt;
}

void AddIntersections(LayerIntersections& intersections, const VoxelFeatureDescription& grid, const PointBox& box,
                      LayerKey source, float3 sourcePosition) {
    const auto [firstChunk, lastChunk] = ChunksMet(grid, box);
    ArrayUtils::ForEachPoint(firstChunk, lastChunk, [&](int3 chunk) {
        const int3 start = grid.FirstPointOf(chunk);
        // A point in the overlap of two chunks is recorded for both, so that their copies of it
        // receive the same source byte. The starts are relative to the box and to the chunk, and
        // the + 1 turns inclusive ends into a count.
        if (const auto shared = GetRectangleIntersection(box, {start, start + grid.chunkResolution - 1})) {
            intersections[{chunk, source.w}].push_back(
                {source, shared->min - box.min, shared->min - start, shared->max - shared->min + 1, sourcePosition});
        }
    });
}

double CountIntersections(const VoxelFeatureDescription& grid, const PointBox& box) {
    const auto [firstChunk, lastChunk] = ChunksMet(grid, box);
    // Worked out in doubles, since the product of three large ranges would overflow an int. The
    // lower limit of 0 keeps an inverted box from giving negative counts.
    const glm::dvec3 counts = glm::max(glm::dvec3(lastChunk) - glm::dvec3(firstChunk) + 1.0, 0.0);
    return counts.x * counts.y * counts.z;
}

bool IsWithinVoxelSpace(float3 position) {
    // Comparisons with NaN are false, so a position that is not a number fails here as well.
    return glm::all(glm::lessThanEqual(glm::abs(position), float3(VOXEL_SPACE_REACH)));
}

std::vector<SlotIntersections> LinkSlots(VoxelVolumeData& volume, const LayerIntersections& intersections) {
    // The store may move until the last slot is made.
    for (const auto& [key, overlaps] : intersections) volume.GetOrCreateLayer(key, key.w);

    std::vector<SlotIntersections> slots;
    // The first pass made a slot for each key, so the lookup cannot come back empty. Keys are
    // visited in map order, which also fixes the order of the slots.
    for (const auto& [key, overlaps] : intersections) {
        slots.push_back({key, volume.Slot(*volume.GetLayer(key, key.w)), overlaps});
    }
    return slots;
}

// The result points at the layers in `chunks` instead of copying their bytes, so they have to
// outlive it. A refused grid or position is logged and gives an empty map, which the later steps
// take as nothing to merge.
LayerMap<LayerMappingData> MapLayers(const ChunkMap<ChunkData>& chunks, const VoxelFeatureDescription& grid,
                                     float3 position) {
    if (grid.chunkResolution != int3(ChunkData::RESOLUTION)) {
        Log::Error(fmt::format("The chunks of a level do not fit the grid of volume {}", grid.id));
        return {};
    }
    if (!IsWithinVoxelSpace(position)) {
        Log::Error("A level lies too far out to have terrain");
        return {};
    }

    LayerMap<LayerMappingData> mappings;
    for (const auto& [coordinate, chunk] : chunks) {
        for (const auto& [id, layer] : chunk.Layers()) {
            if (grid.HasLayer(id)) mappings[layer.Coordinate()] = {position, &layer};
        }
    }
    return mappings;
}

LayerIntersections CalculateVolumeIntersections(const LayerMap<LayerMappingData>& layers,
                                                const VoxelFeatureDescription& grid) {
    // Of an even resolution the last plane is left out: the next chunk of the level has it too.
    const int3 reach = (grid.chunkResolution - 1) / 2;
    // Adding half a spacing before rounding makes it round up, less the tolerance, which is in
    // world units. With a spacing of 1, an offset of 2.3 becomes 2.79 and lands on 3, while 2.005
    // becomes 2.495 and stays on 2.
    const float3 spacing = grid.pointSpacing;

    LayerIntersections intersections;
    for (const auto& [key, mapping] : layers) {
        // The level is rounded as a whole, so that its chunks cannot round apart.
        const int3 levelOrigin = glm::roundEven((mapping.m_layerOffset + spacing / 2.0f - SNAP_TOLERANCE) / spacing);
        // Chunks of the level are one stride apart, as in the volume. At resolution 16 the reach
        // is 7, so a level at the origin covers points -7 to 7 of chunk 0, and its first byte
        // meets the first byte of the volume's chunk.
        const int3 center = levelOrigin + int3(key) * grid.ChunkStride();
        AddIntersections(intersections, grid, {center - reach, center + reach}, key);
    }
    return intersections;
}

void DropEmptyIntersections(const LayerMap<LayerMappingData>& layers, LayerIntersections& intersections) {
    std::vector<std::vector<LayerIntersectionData>*> lists;
    for (auto& [key, overlaps] : intersections) lists.push_back(&overlaps);
    // Each task shrinks one list of its own and only reads the layers. The map itself is left
    // alone until the tasks are done, which keeps the pointers to its lists valid.
    engine::ParallelFor(lists.size(), [&](size_t index) {
        std::erase_if(*lists[index], [&](const LayerIntersectionData& overlap) {
            return !HasMatter(layers.at(overlap.m_sourceLayerCoordinate).m_layerData->Values(), overlap);
        });
    });
    std::erase_if(intersections, [](const auto& entry) { return entry.second.empty(); });
}

std::vector<LayerKey> MergeLayerIntersections(const LayerMap<LayerMappingData>& layers,
                                              std::span<const SlotIntersections> slots) {
    // One element for each slot, so that parallel tasks never write to the same one. All overlaps
    // of a slot are merged by a single task, one after the other, so its bytes need no lock.
    Bytes hasChanged(slots.size());
    engine::ParallelFor(slots.size(), [&](size_t index) {
        for (const LayerIntersectionData& overlap : slots[index].intersections) {
            const LayerData& source = *layers.at(overlap.m_sourceLayerCoordinate).m_layerData;
            hasChanged[index] |= MergeInto(slots[index].bytes, source.Values(), overlap);
        }
    });

    // Collected after the parallel part, so the keys come out in slot order, whichever task
    // finished first.
    std::vector<LayerKey> changed;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (hasChanged[i]) changed.push_back(slots[i].key);
    }
    return changed;
}

}  // namespace Tolvex

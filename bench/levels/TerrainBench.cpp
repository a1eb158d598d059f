#include "engine/jobs/Jobs.h"
#include "framework/levels/authoring/TerrainSculptor.h"
#include "framework/levels/meshing/GeneratedChunkData.h"
#include "framework/levels/voxels/LayerIntersections.h"
#include "harness/Bench.h"

namespace {

using namespace Tolvex;

constexpr int BLOCKS = 21;
constexpr float BLOCK_LENGTH = 30;
constexpr int REPETITIONS = 9;

/// The track's grid: every layer collides, and the last keeps its edges square.
VoxelFeatureDescription TrackGrid() {
    VoxelFeatureDescription grid("track", int3(10), int3(20), 3, VoxelFeatureDescription::SEAMLESS_OVERLAP);
    for (int layer = 0; layer < 3; ++layer) {
        grid.SetLayerDescription(layer, {.m_layer = layer,
                                         .m_surface = 0.5f,
                                         .m_colliderType = VoxelMeshColliderType::Full,
                                         .m_hardEdgeMaterials = uint8_t(layer == 2 ? 255 : 0)});
    }
    return grid;
}

/// A block of 30 by 10 by 12: ground that rises over a ramp to a ledge, a kicker, and a rail. It is read back from its
/// chunk files, as the game reads blocks.
VoxelFeatureData SculptBlock(const VoxelFeatureDescription& grid, int variant) {
    TerrainSculptor block(grid);
    const float rise = 2 + float(variant % 3);
    block.Add(TerrainShape::Profile({{-15, -4}, {15, -4}, {15, 1 + rise}, {6, 1 + rise}, {-2, 1}, {-15, 1}}, -6, 6),
              TerrainMaterial::CONCRETE);
    block.Paint(TerrainShape::Box({-15, -1, -7}, {-6, 2, 7}), TerrainMaterial::GRASS);
    block.Add(TerrainShape::Profile({{-12, 1}, {-8, 1}, {-8, 2.5f}}, -3, 3), TerrainMaterial::WOOD, 1);
    block.Add(TerrainShape::Box({8, 2 + rise, -0.3f}, {14, 2.6f + rise, 0.3f}), TerrainMaterial::METAL, 2);
    VoxelFeatureData read(grid);
    for (const auto& [coordinate, chunk] : block.Terrain().Chunks()) {
        if (!chunk.IsEmpty()) read.GetChunk(coordinate).SetBytes(chunk.GetBytes(), {});
    }
    return read;
}

/// What the volume system does when blocks are placed along a track: merge each, then mesh and collide every chunk
/// layer that changed.
size_t BuildTerrain(const VoxelFeatureDescription& grid, std::span<const VoxelFeatureData> blocks, int count) {
    VoxelVolumeData volume(grid);
    volume.InitArrays(3000);
    LayerSet changed;
    for (int i = 0; i < count; ++i) {
        const auto layers = MapLayers(blocks[i % blocks.size()].Chunks(), grid, {BLOCK_LENGTH * float(i), 0, 0});
        LayerIntersections intersections = CalculateVolumeIntersections(layers, grid);
        DropEmptyIntersections(layers, intersections);
        const auto slots = LinkSlots(volume, intersections);
        for (const LayerKey& key : MergeLayerIntersections(layers, slots)) changed.insert(key);
    }
    const std::vector<LayerKey> keys(changed.begin(), changed.end());
    size_t triangles = 0;
    for (const GeneratedChunkData& chunk : GenerateChunks(volume, keys)) triangles += chunk.m_triangles.size() / 3;
    return triangles;
}

}  // namespace

SCRIMLANDS_BENCH(Terrain) {
    const VoxelFeatureDescription grid = TrackGrid();
    std::vector<VoxelFeatureData> blocks;
    for (int variant = 0; variant < 3; ++variant) blocks.push_back(SculptBlock(grid, variant));

    const auto timeOf = [&](int threads, int count) {
        return Bench::MedianSeconds(REPETITIONS, [&] {
            engine::WithThreads(threads, [&] { benchmark::DoNotOptimize(BuildTerrain(grid, blocks, count)); });
        });
    };
    const double eight = timeOf(8, BLOCKS);
    const double one = timeOf(1, BLOCKS);
    const double twice = timeOf(8, 2 * BLOCKS);

    report.AtMost("terrain of 21 blocks merged, meshed and collided, 8 threads", eight, 1, "s");
    report.AtLeast("terrain of 21 blocks: 8 threads against 1", one / eight, 4, "x faster");
    report.AtMost("terrain of 42 blocks against 21", twice / eight, 2.3, "x time");
}

#include "framework/levels/authoring/TerrainSculptor.h"

#include "framework/levels/voxels/ArrayUtils.h"
#include "framework/levels/voxels/LayerIntersections.h"
#include "framework/levels/voxels/MarchingUtils.h"

namespace Tolvex {
namespace {

using namespace MarchingUtils;

constexpr float SURFACE_DENSITY = MAX_DENSITY_VALUE / 2.0f;

float DistanceToPolygon(std::span<const float2> outline, float2 point) {
    float squared = std::numeric_limits<float>::max();
    bool inside = false;
    float2 from = outline.back();
    for (const float2& to : outline) {
        const float2 edge = to - from, offset = point - from;
        const float along = from == to ? 0 : std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        const float2 gap = offset - edge * along;
        squared = std::min(squared, glm::dot(gap, gap));
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        from = to;
    }
    return inside ? -std::sqrt(squared) : std::sqrt(squared);
}

}  // namespace

TerrainShape TerrainShape::Box(float3 min, float3 max) {
    return {{min, max}, [=](float3 point) {
                const float3 beyond = glm::max(min - point, point - max);
                return std::max({beyond.x, beyond.y, beyond.z});
            }};
}

TerrainShape TerrainShape::Sphere(float3 center, float radius) {
    return {engine::Aabb::FromCenter(center, float3(radius)),
            [=](float3 point) { return glm::distance(point, center) - radius; }};
}

TerrainShape TerrainShape::Profile(std::vector<float2> outline, float nearZ, float farZ) {
    engine::Aabb bounds;
    for (const float2& corner : outline) bounds.Include({{corner, nearZ}, {corner, farZ}});
    // The mesher gives every vertex the depth of its layer of cells, and reads the density across depth only to bevel
    // the sides. So the sides are cut sharp: graded, an edge where a slope meets them would bevel in some cells and
    // not in their neighbours, and show a row of teeth.
    return {bounds, [=, outline = std::move(outline)](float3 point) {
                if (point.z < nearZ || point.z > farZ) return std::numeric_limits<float>::infinity();
                return DistanceToPolygon(outline, point);
            }};
}

void TerrainSculptor::Add(const TerrainShape& shape, TerrainMaterial material, uint8_t layer) {
    Sculpt(shape, layer, [=](uint8_t voxel, int density) {
        return density < GetDensityByte(voxel) ? voxel : SetDensityAndMaterial(density, static_cast<int>(material));
    });
}

void TerrainSculptor::Cut(const TerrainShape& shape, uint8_t layer) {
    Sculpt(shape, layer, [](uint8_t voxel, int density) {
        return SetDensityAndMaterial(std::min(GetDensityByte(voxel), MAX_DENSITY_VALUE - density),
                                     GetMaterialByte(voxel));
    });
}

void TerrainSculptor::Paint(const TerrainShape& shape, TerrainMaterial material, uint8_t layer) {
    Sculpt(shape, layer, [=](uint8_t voxel, int density) {
        return density < SURFACE_DENSITY ? voxel
                                         : SetDensityAndMaterial(GetDensityByte(voxel), static_cast<int>(material));
    });
}

std::vector<GeneratedChunkData> TerrainSculptor::Generate() const {
    const VoxelFeatureDescription& grid = m_terrain.Description();
    const LayerMap<LayerMappingData> layers = MapLayers(m_terrain.Chunks(), grid, {});
    LayerIntersections intersections = CalculateVolumeIntersections(layers, grid);
    DropEmptyIntersections(layers, intersections);

    VoxelVolumeData volume(grid);
    volume.InitArrays(static_cast<int>(intersections.size()) + 1);
    const std::vector<LayerKey> filled = MergeLayerIntersections(layers, LinkSlots(volume, intersections));

    std::vector<GeneratedChunkData> chunks = GenerateChunks(volume, filled);
    std::erase_if(chunks, [](const GeneratedChunkData& chunk) { return !chunk.HasSurface(); });
    return chunks;
}

void TerrainSculptor::Sculpt(const TerrainShape& shape, uint8_t layer,
                             const std::function<uint8_t(uint8_t voxel, int density)>& change) {
    const VoxelFeatureDescription& grid = m_terrain.Description();
    if (!grid.HasLayer(layer) || grid.chunkResolution != int3(ChunkData::RESOLUTION)) {
        throw std::invalid_argument("A level cannot store this layer of this grid");
    }
    if (shape.bounds.IsEmpty()) return;

    // Density runs from full to empty over a cell to each side of the surface. That is the least which lets the
    // mesher find a crossing anywhere on an edge, and so the finest.
    const float3 spacing = grid.pointSpacing;
    const PointBox box{glm::floor(shape.bounds.min / spacing) - 1.0f, glm::ceil(shape.bounds.max / spacing) + 1.0f};
    LayerIntersections intersections;
    AddIntersections(intersections, grid, box, {0, 0, 0, layer});

    for (const auto& [key, overlaps] : intersections) {
        const LayerIntersectionData& overlap = overlaps.front();
        const std::span<uint8_t> voxels = m_terrain.GetChunk(key).GetLayer(layer).Values();
        ArrayUtils::ForEachPoint(overlap.m_size, [&](int3 step) {
            // By the point's number in the whole grid, so that chunks agree exactly on the points that they share.
            const float3 position = (float3(box.min + overlap.m_sourceStartCoordinate + step) - 0.5f) * spacing;
            const float depth = std::clamp(-shape.distance(position) / spacing.x, -1.0f, 1.0f);
            const int density = static_cast<int>(std::lround(SURFACE_DENSITY * (1 + depth)));
            uint8_t& voxel = voxels[ArrayUtils::To1D(overlap.m_targetStartCoordinate + step, grid.chunkResolution)];
            if (density > 0) voxel = change(voxel, density);
        });
    }
}

}  // namespace Tolvex

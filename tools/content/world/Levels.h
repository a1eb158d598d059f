#pragma once

#include "content/world/Catalog.h"
#include "engine/assets/GraphicsAssets.h"
#include "framework/levels/meshing/TerrainShader.h"
#include "game/runs/level/SpotComponents.h"

// The blocks of every sport, built from `blocks/<sport>.json` into level packages with their level infos and
// thumbnails; the entity templates that they place; and the tracks of `data/tracks.json`, made of those blocks.

namespace Tolvex {
struct GeneratedChunkData;
class VoxelFeatureData;
}  // namespace Tolvex

namespace Content {

void PlanLevels(Step& step, CatalogPlan& catalog);

/// A block as the game will see it, for looking at it: its terrain meshed by the game's own mesher (at the block's
/// origin), the ground that its source describes, and what it places where.
struct BlockView {
    /// A trick spot: where its data sits, the box of its trigger near that point, and what it holds.
    struct Spot {
        std::string templateName;
        engine::float3 at;
        engine::float3 size;
        Scrimlands::SpotType type;
        /// In capitals, as the spot's data has it ("WILD").
        std::string style;
        int slots = 1;
        float airTime = 0;
        /// The box's centre, from the spot's point.
        engine::float3 center{0};
    };

    std::vector<Tolvex::GeneratedChunkData> terrain;
    /// The voxels of that terrain, as its level package stores them.
    std::shared_ptr<const Tolvex::VoxelFeatureData> voxels;
    /// The ground's outline along the lane, in the world's units.
    std::vector<engine::float2> ground;
    std::vector<std::pair<std::string, engine::float3>> placements;
    /// The spots among the placements.
    std::vector<Spot> spots;
    /// A stretch of the lane's surface that is made of something other than the road, so that it stands out.
    struct Ramp {
        float from, to;
        Tolvex::TerrainMaterial material;
    };
    /// Where kickers, boxes, banks and bumps stand along the lane, from foot to foot, and what each is made of.
    std::vector<Ramp> ramps;
    float length = 0;
};

/// The meshed terrain's height at a depth along the lane (the riders ride at z = 0), as a ray from above finds it.
class MeshedGround {
public:
    explicit MeshedGround(const std::vector<Tolvex::GeneratedChunkData>& chunks, float z = 0);

    /// The highest surface over this point.
    std::optional<float> HeightAt(float x) const;

private:
    float m_z;
    std::vector<std::array<engine::float3, 3>> m_triangles;
};

/// A runner's wall (`prop/wall_<tenths>`), standing on its placement, is a box this thick along the lane and this deep
/// across it, centred on the lane: deep enough for the runner's body and hands, and shallow enough that its near end
/// stands by the runner and not out before it, where the run's camera would show it as something in the foreground.
inline constexpr float WALL_THICKNESS = 0.5f, WALL_DEPTH = 1.2f;

/// The solid bar of a rail (`spot/rail_<steps>`) that many steps long, from its placement along the lane, its top at
/// the placement's height: a surface of triangles, like the terrain, so that a wheel or a board's nose that meets its
/// end from the ground rides up onto its top instead of catching on its corner.
engine::MeshDescription RailBar(int steps);

/// Raises `FormatError` for an unknown block or a broken source.
BlockView ViewBlock(const engine::Json& sportSource, std::string_view sport, const std::string& id);

/// The seven blocks of a track's lane of a sport ("bmx"), with where the track puts each one's origin, as its level
/// package places them. `tracks` is `data/tracks.json`, `sportSource` the sport's blocks.
std::vector<std::pair<std::string, engine::float3>> TrackLane(const engine::Json& tracks,
                                                              const engine::Json& sportSource, std::string_view sport,
                                                              const std::string& trackId);

}  // namespace Content

#pragma once

#include "engine/entities/Entity.h"
#include "engine/graphics/Layers.h"
#include "engine/math/Shapes.h"

namespace engine {

class DrawList;
class EntityManager;
class Material;
class Mesh;

/// Draws an entity at its `LocalToWorld`: each sub-mesh with the material of the same number.
struct MeshRendering {
    Ptr<Mesh> mesh;
    std::vector<Ptr<Material>> materials;
    int layer = LAYER_WORLD;
    bool castShadows = true;
    bool receiveShadows = true;
    /// In the entity's space. None: those of the mesh.
    std::optional<Aabb> bounds = {};

    /// Adds an item for each material. `bones` is for a skinned mesh.
    void Draw(DrawList& drawList, const float4x4& matrix, std::span<const float4x4> bones = {}) const;
};

/// Draws the entities that have a `MeshRendering`. Those that rest, neither moving nor changing their mesh, are merged
/// with their resting neighbours that share a material: one mesh for each row of the world along its x axis, the way
/// that a track runs. A row's triangles are grouped by the way they face. Each draw takes only the part of a group from
/// the first to the last entity in sight, and the part that casts shadows, and leaves out a group's triangles of an
/// entity that all turn away from the view; so a level of many pieces costs a few draws and no more triangles than
/// drawn one by one, and fewer than its faces.
/// One that moves leaves its row, which is merged anew, and joins again after a few draws at rest.
class EntityDrawer {
public:
    /// The height and depth of a row, in metres.
    static constexpr float ROW = 10;
    static constexpr int RESTING_DRAWS = 2;

    EntityDrawer();
    ~EntityDrawer();

    void Draw(EntityManager& entities, DrawList& drawList);

private:
    struct Track;
    struct Member;
    struct StretchKey;
    struct Piece;
    struct Stretch;

    void Merge(Stretch& stretch) const;
    void DrawRow(const Stretch& stretch, const StretchKey& key, DrawList& drawList) const;

    uint64_t m_draw = 0;
    std::map<Entity, Track> m_tracks;
    std::map<StretchKey, Stretch> m_stretches;
};

}  // namespace engine

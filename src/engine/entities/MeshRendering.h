#pragma once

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

/// Draws the entities that have a `MeshRendering`.
void DrawEntities(EntityManager& entities, DrawList& drawList);

}  // namespace engine

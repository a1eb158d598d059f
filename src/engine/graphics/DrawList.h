#pragma once

#include "engine/graphics/Layers.h"
#include "engine/graphics/Mesh.h"
#include "engine/math/Shapes.h"

namespace engine {

class Camera;
class Material;
class Mesh;
struct DrawCall;

/// Which way a set of triangles faces: the outward normal of each lies within `spread` (a distance between unit
/// vectors) of `axis`, and none of their corners lies below `least` along it. A spread of 2 or more says nothing.
struct Facing {
    float3 axis{0, 0, 1};
    float spread = 2;
    float least = 0;
};

/// One sub-mesh to draw. What it points to need only last for the call that it is handed to.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    /// From the mesh's space into the world's.
    float4x4 matrix;
    int layer = LAYER_DEFAULT;
    /// For a skinned mesh: each bone's matrix × its bind pose. `matrix` is applied after these.
    std::span<const float4x4> bones;
    /// Before `matrix`. None: those of the mesh, or for a skinned one those that its bones can reach.
    std::optional<Aabb> bounds;
    bool castShadows = true;
    bool receiveShadows = true;
    /// False: only its shadow is drawn.
    bool inView = true;
    /// A part of the sub-mesh's indices, in place of all of them.
    std::optional<SubMesh> range;
};

/// What one camera is about to draw.
class DrawList {
public:
    /// `shadowView` is the sun's view-projection, when shadows are drawn.
    DrawList(const engine::Camera& camera, const std::optional<float4x4>& shadowView);
    ~DrawList();

    const engine::Camera& Camera() const { return m_camera; }
    bool WantsLayer(int layer) const { return (m_layers & LayerBit(layer)) != 0; }

    /// Whether the camera sees something of a box in the world, and whether it is where the shadows are drawn.
    bool Sees(const Aabb& bounds) const { return m_frustum.Touches(bounds); }
    bool ShadowTouches(const Aabb& bounds) const { return m_shadowFrustum && m_shadowFrustum->Touches(bounds); }
    /// Whether every one of the triangles, which lie in the box, turns its back to the camera, or to the sun. Faces
    /// that turn away are not drawn, so such triangles can be left out.
    bool FacesAway(const Facing& facing, const Aabb& bounds) const;
    bool FacesAwayFromSun(const Facing& facing) const;

    /// Keeps the item unless it lacks a mesh or material, is on a hidden layer, or is out of sight.
    void Add(const DrawItem& item);

    /// How many of the items that were kept the camera sees.
    int VisibleCount() const;

    /// The items in the order of drawing: the opaque from near to far, then the see-through from far to near.
    std::vector<DrawCall> TakeSorted();

private:
    const engine::Camera& m_camera;
    uint32_t m_layers;
    Frustum m_frustum;
    std::optional<Frustum> m_shadowFrustum;
    /// The way that the sun's light travels, when shadows are drawn.
    float3 m_sunward{0};
    std::vector<DrawCall> m_calls;
};

}  // namespace engine

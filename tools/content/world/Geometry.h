#pragma once

#include <optional>

#include "engine/assets/GraphicsAssets.h"
#include "engine/serialization/Json.h"

// Low, flat-shaded shapes for the riders, their gear and the props: every face has corners of its own, so each is lit
// flat, and the renderer draws the outlines.

namespace Content {

using namespace Kandrel;
using engine::float2;
using engine::float3;
using engine::float4;
using engine::float4x4;
using engine::quaternion;

/// Builds a mesh from convex pieces. Each piece goes to the current sub-mesh and bone, in the current colour.
class MeshBuilder {
public:
    void SetSubMesh(int subMesh) { m_subMesh = subMesh; }
    /// The bone that moves what follows, or -1 for a rigid mesh.
    void SetBone(int bone) { m_bone = bone; }
    void SetColor(float4 color) { m_color = color; }
    /// The texture coordinate of what follows. A mesh has them once this is called; what came before takes `uv`.
    void SetUV(float2 uv);

    /// A box of `size` centred on the frame's origin.
    void Box(const float4x4& frame, float3 size);
    /// A box between two corners.
    void Box(float3 min, float3 max) { Box(engine::TRS((min + max) * 0.5f, {}), max - min); }
    /// A block that rises along the frame's y from a bottom of `bottom` to a top of `top` (widths in x and z), the
    /// top shifted by `topShift` in x and z.
    void Taper(const float4x4& frame, float2 bottom, float2 top, float height, float2 topShift = {});
    /// A bar of cross-section `size` from one point to another.
    void Tube(float3 from, float3 to, float2 size);
    /// A prism along the frame's x with `sides` faces, such as a wheel.
    void Cylinder(const float4x4& frame, float radius, float length, int sides);
    /// A solid from its corners, whose faces are given as rings of corners in any turning. It must be convex.
    void Hull(std::span<const float3> corners, std::span<const std::vector<int>> faces);

    /// An offset for every vertex made so far, computed from its position.
    void AddBlendShape(std::string name, const std::function<float3(float3)>& offset);

    bool IsEmpty() const { return m_mesh.positions.empty(); }
    /// The mesh, with these bind poses when it has bones.
    engine::MeshDescription Build(std::vector<float4x4> bindPoses = {}) const;

private:
    void Face(std::span<const float3> ring, float3 outward);

    engine::MeshDescription m_mesh;
    int m_subMesh = 0;
    int m_bone = -1;
    float4 m_color{1};
    std::optional<float2> m_uv;
};

/// A colour from "#rrggbb".
float4 ParseColor(std::string_view hex);

}  // namespace Content

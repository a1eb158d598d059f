#pragma once

#include "engine/skeletal/SkeletonMeshGenerator.h"
#include "ui/elements/graphics/MeshData.h"

namespace Pravix {

/// Writes the triangles of a skeleton into a root's mesh, straight from the lists of their generator.
class SpineMeshData final : public MeshData {
public:
    explicit SpineMeshData(const engine::SkeletonMeshGenerator& source) : m_source(source) { SetVisible(false); }

    /// The root whose mesh it writes to. Without one it writes nothing.
    void SetRoot(UIRoot* root);

    /// From skeleton units to the layout.
    void SetScaleAndOffset(float scale, Float2 offset);

    /// From the skeleton's texture to the frame that it occupies on a page. `scale` is that of the upright picture.
    void SetUVParameters(Float2 scale, Float2 offset, bool rotated);

    int VertexCount() const override { return static_cast<int>(m_source.Positions().size()); }
    int IndexCount() const override { return static_cast<int>(m_source.Indices().size()); }
    int PushIndices(uint16_t* indexBuffer) override;
    void PushVertices(bool position, bool data) override;
    void PushVertices(const Matrix2x3& matrix, bool data) override;
    void Release() override { m_meshVertices.Release(); }
    void Destroy() override { m_meshVertices.Destroy(); }

private:
    /// False when there is nothing to write, or the root's mesh has no room for it.
    bool Reserve() { return VertexCount() > 0 && m_meshVertices.Expand(VertexCount()); }
    Float2 LayoutPosition(int vertex) const;
    void PushData();

    const engine::SkeletonMeshGenerator& m_source;
    MeshVertices m_meshVertices;
    float m_scale = 1;
    Float2 m_offset{0, 0};
    Float2 m_uvScale{1, 1};
    Float2 m_uvOffset{0, 0};
    bool m_uvRotated = false;
};

/// A skeleton's mesh generator, together with the mesh data that draws what it builds.
class SpineMeshGenerator final : public engine::SkeletonMeshGenerator {
public:
    SpineMeshGenerator() = default;
    SpineMeshGenerator(const SpineMeshGenerator&) = delete;

    SpineMeshData& MeshData() { return m_spineMesh; }

private:
    SpineMeshData m_spineMesh{*this};
};

}  // namespace Pravix

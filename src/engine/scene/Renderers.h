#pragma once

#include "engine/entities/MeshRendering.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class MergedRenderers;
class MorphMesh;

struct MeshRendererDescription {
    static constexpr std::string_view TYPE = "MeshRenderer";

    /// Addresses; a material for each sub-mesh.
    std::string mesh;
    std::vector<std::string> materials;
    bool castShadows = true;
    bool receiveShadows = true;

    void Serialize(Archive& archive);
};

struct SkinnedMeshRendererDescription {
    static constexpr std::string_view TYPE = "SkinnedMeshRenderer";

    MeshRendererDescription renderer;
    /// For each bind pose of the mesh, its object's path from the template's root.
    std::vector<std::string> bones;

    void Serialize(Archive& archive);
};

/// Draws a mesh on its object's layer.
class Renderer : public Behaviour {
public:
    const Ptr<Mesh>& GetMesh() const { return m_rendering.mesh; }
    virtual void SetMesh(Ptr<Mesh> mesh) { m_rendering.mesh = std::move(mesh); }

    /// One for each sub-mesh. Those from a template are shared with its other instances.
    const std::vector<Ptr<Material>>& Materials() const { return m_rendering.materials; }
    void SetMaterials(std::vector<Ptr<Material>> materials) { m_rendering.materials = std::move(materials); }
    /// The first material, first replaced by a copy that is this renderer's alone and so may be changed.
    Material& OwnMaterial();

    bool CastsShadows() const { return m_rendering.castShadows; }
    void SetCastsShadows(bool cast) { m_rendering.castShadows = cast; }

    const MeshRendering& Rendering() const { return m_rendering; }
    /// For each bone of its mesh, the matrix from the mesh's space into the space that `fromWorld` leads to. A rigid
    /// mesh has one: its object's.
    virtual void WriteSkin(const float4x4& fromWorld, std::span<float4x4> skin) const;
    virtual int SkinSize() const { return 1; }

protected:
    void LoadFrom(const MeshRendererDescription& description, const Archive& archive);
    /// Whether a `MergedRenderers` above it draws it.
    bool IsMerged() const;

    MeshRendering m_rendering;

private:
    friend class MergedRenderers;

    Weak<Material> m_ownMaterial;
    Weak<MergedRenderers> m_mergedBy;
};

/// Draws a rigid mesh where its object is. It bakes into a `MeshRendering`.
class MeshRenderer : public Renderer {
public:
    void Load(Archive& archive) override;
    void Bake(Baker& baker) override;

protected:
    void OnDraw(DrawList& drawList) override;
};

/// Draws a mesh that follows bones, wherever its own object is.
class SkinnedMeshRenderer : public Renderer {
public:
    void SetMesh(Ptr<Mesh> mesh) override;
    /// One for each bind pose of the mesh. A vertex of a bone that is gone stays with this object.
    void SetBones(std::vector<Weak<SceneObject>> bones) { m_bones = std::move(bones); }

    /// Weights run from 0 to 100. A shape that the mesh lacks has the weight 0, and setting it does nothing.
    float GetBlendShapeWeight(size_t shape) const;
    void SetBlendShapeWeight(size_t shape, float weight);

    void Load(Archive& archive) override;

    void WriteSkin(const float4x4& fromWorld, std::span<float4x4> skin) const override;
    int SkinSize() const override;

protected:
    void OnDraw(DrawList& drawList) override;

private:
    std::vector<Weak<SceneObject>> m_bones;
    Ptr<MorphMesh> m_morphSource;
    std::vector<float> m_blendShapeWeights;
};

}  // namespace engine

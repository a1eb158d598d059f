/*
 * Loads, bakes and draws single meshes, rigid or skinned. `Load` fills the shared `m_rendering`
 * from a description; `OnDraw` refreshes its layer and submits it, unless an active merger draws
 * the renderer instead. `WriteSkin` supplies the bone matrices both for a renderer's own drawing
 * and for merging, in whatever space the caller's matrix leads to.
 */
#include "engine/scene/Renderers.h"

#include "engine/assets/GraphicsAssets.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Baker.h"
#include "engine/scene/MergedRenderers.h"
#include "engine/scene/TemplateFields.h"

namespace engine {

void MeshRendererDescription::Serialize(Archive& archive) {
    archive("mesh", mesh)("materials", materials)("castShadows", castShadows)("receiveShadows", receiveShadows);
}

void SkinnedMeshRendererDescription::Serialize(Archive& archive) {
    renderer.Serialize(archive);
    archive("bones", bones);
}

Material& Renderer::OwnMaterial() {
    Ptr<Material>& first = m_rendering.materials.at(0);
    // Clones on the first call and returns the same clone afterwards. If another material has been
    // put in the slot since, that one is cloned. `at` throws when there are no materials.
    if (first != m_ownMaterial.Get()) m_ownMaterial = first = first->Clone();
    return *first;
}

void Renderer::WriteSkin(const float4x4& fromWorld, std::span<float4x4> skin) const {
    if (!skin.empty()) skin[0] = fromWorld * Owner().LocalToWorldMatrix();
}

bool Renderer::IsMerged() const {
    const MergedRenderers* merger = m_mergedBy.Get();
    // When the merger is switched off the link remains, but the renderer draws itself again.
    return merger && merger->IsActiveAndEnabled();
}

void Renderer::LoadFrom(const MeshRendererDescription& description, const Archive& archive) {
    AssetSource& assets = AssetsOf(archive);
    SetMesh(assets.Require<Mesh>(description.mesh));
    for (const std::string& address : description.materials) {
        m_rendering.materials.push_back(assets.Require<Material>(address));
    }
    m_rendering.castShadows = description.castShadows;
    m_rendering.receiveShadows = description.receiveShadows;
}

void MeshRenderer::Load(Archive& archive) {
    MeshRendererDescription description;
    archive.Value(description);
    LoadFrom(description, archive);
}

void MeshRenderer::Bake(Baker& baker) {
    // Sets the layer on the entity's component, not on `m_rendering`.
    baker.Add(m_rendering).layer = Owner().Layer();
}

void MeshRenderer::OnDraw(DrawList& drawList) {
    if (IsMerged()) return;
    m_rendering.layer = Owner().Layer();
    m_rendering.Draw(drawList, Owner().LocalToWorldMatrix());
}

void SkinnedMeshRenderer::SetMesh(Ptr<Mesh> mesh) {
    m_morphSource = mesh.As<MorphMesh>();
    // A mesh without blend shapes gets an empty list, so reads give 0 and writes are ignored.
    m_blendShapeWeights.assign(m_morphSource ? m_morphSource->BlendShapeCount() : 0, 0);
    Renderer::SetMesh(std::move(mesh));
}

float SkinnedMeshRenderer::GetBlendShapeWeight(size_t shape) const {
    return shape < m_blendShapeWeights.size() ? m_blendShapeWeights[shape] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(size_t shape, float weight) {
    if (shape >= m_blendShapeWeights.size() || m_blendShapeWeights[shape] == weight) return;
    m_blendShapeWeights[shape] = weight;
    // Reached only with a morph source, since the weights are empty without one. The mesh is
    // assigned directly because `SetMesh` would reset the source and the weights.
    m_rendering.mesh = m_morphSource->Morph(m_blendShapeWeights);
}

void SkinnedMeshRenderer::Load(Archive& archive) {
    SkinnedMeshRendererDescription description;
    archive.Value(description);
    LoadFrom(description.renderer, archive);
    // Bones and bind poses are paired by index, so their counts must match.
    if (description.bones.size() != GetMesh()->BindPoses().size()) archive.Fail("the bones do not fit the mesh");
    for (const std::string& path : description.bones) m_bones.emplace_back(&ObjectAt(archive, path));
}

int SkinnedMeshRenderer::SkinSize() const {
    return GetMesh() ? static_cast<int>(GetMesh()->BindPoses().size()) : 0;
}

void SkinnedMeshRenderer::WriteSkin(const float4x4& fromWorld, std::span<float4x4> skin) const {
    // A vertex of a bone that is gone stays with this object.
    const float4x4 own = fromWorld * Owner().LocalToWorldMatrix();
    const std::vector<float4x4>& bindPoses = GetMesh()->BindPoses();
    for (size_t i = 0; i < std::min(skin.size(), bindPoses.size()); ++i) {
        // Read from right to left: the bind pose takes a vertex into the bone's space, the bone
        // takes it to the world, and `fromWorld` into the caller's space.
        skin[i] = i < m_bones.size() && m_bones[i] ? fromWorld * m_bones[i]->LocalToWorldMatrix() * bindPoses[i] : own;
    }
}

void SkinnedMeshRenderer::OnDraw(DrawList& drawList) {
    m_rendering.layer = Owner().Layer();
    // Checked before the skin is computed, so that a draw list that does not want this layer costs
    // no matrix work.
    if (IsMerged() || !GetMesh() || !drawList.WantsLayer(m_rendering.layer)) return;

    // In the object's space, where the numbers stay small however far along the track it is.
    const float4x4& toWorld = Owner().LocalToWorldMatrix();
    std::vector<float4x4> skin(GetMesh()->BindPoses().size());
    WriteSkin(glm::inverse(toWorld), skin);
    m_rendering.Draw(drawList, toWorld, skin);
}

}  // namespace engine

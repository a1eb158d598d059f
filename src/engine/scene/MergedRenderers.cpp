/*
 * Merges the sub-meshes of many renderers into a few skinned meshes and draws those. Each `OnDraw`
 * collects the current parts, computes their bone matrices and compares the parts with those of
 * the last merge; only a difference rebuilds the meshes. Otherwise just the palettes, the bounds
 * and a shared opacity are renewed. A merged renderer points back here through `m_mergedBy`, which
 * makes it skip its own drawing, so that link has to be cleared when a part drops out or this
 * behaviour is destroyed.
 */
#include "engine/scene/MergedRenderers.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/device/ResourceData.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Values = std::map<std::string, float4, std::less<>>;

/// Equal but for the alpha of the base colour, which a figure fades by.
bool SameValues(const Values& a, const Values& b) {
    // Both maps are sorted by name, so with equal sizes they can be walked in step.
    if (a.size() != b.size()) return false;
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
        if (x->first != y->first) return false;
        const bool colour = x->first == BASE_COLOR;
        if (colour ? float3(x->second) != float3(y->second) : x->second != y->second) return false;
    }
    return true;
}

// A negative determinant means an odd number of flipped axes, which reverses the winding of
// triangles: scale (-1, 1, 1) mirrors, (-1, -1, 1) does not.
bool Mirrors(const float4x4& matrix) {
    return glm::determinant(float3x3(matrix)) < 0;
}

}  // namespace

/// One sub-mesh of a renderer, with what decides how it is merged.
struct MergedRenderers::Part {
    // Dereferenced only in the frame that collected the part. Afterwards it serves as an identity,
    // and access goes through `handle`.
    Renderer* renderer = nullptr;
    /// Null once the renderer is gone, whose address another may then take.
    Weak<Renderer> handle;
    bool skinned = false;
    Ptr<Mesh> mesh;
    const MeshData* data = nullptr;
    // Kept beside `data` so that a mesh whose contents change while the object stays the same is
    // noticed.
    uint32_t version = 0;
    int subMesh = 0;
    Ptr<Material> material;
    const Shader* shader = nullptr;
    /// The material's, with its colour.
    Values values;
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    // Filled in by `OnDraw` after `Collect`, since it depends on the bone matrices.
    bool mirrored = false;
    /// Where the renderer's bones are among those of this draw.
    int firstSkin = 0;
    int skinSize = 0;

    float Alpha() const { return material->Color().a; }

    // Colours may differ because they move into the vertices, but opacity stays in the shared
    // material and must agree. Normals must be present in both meshes or in neither, as the merged
    // mesh has one for each vertex or none at all.
    bool MergesWith(const Part& other) const {
        if (shader != other.shader || layer != other.layer || castShadows != other.castShadows ||
            receiveShadows != other.receiveShadows || mirrored != other.mirrored || Alpha() != other.Alpha() ||
            mesh->Normals().empty() != other.mesh->Normals().empty() || values.size() != other.values.size()) {
            return false;
        }
        for (auto x = values.begin(), y = other.values.begin(); x != values.end(); ++x, ++y) {
            if (x->first != y->first || (x->first != BASE_COLOR && x->second != y->second)) return false;
        }
        return true;
    }
};

/// Parts merged into one mesh, drawn with one material.
struct MergedRenderers::Group {
    Ptr<Mesh> mesh;
    Ptr<Material> material;
    std::vector<int> parts;
    /// For each renderer: a part of it, and where its bones begin in the palette.
    std::vector<std::pair<int, int>> sources;
    // Sized by `Merge` and refilled on each draw.
    std::vector<float4x4> palette;
};

// Defined here because the vectors in the class need `Part` and `Group` to be complete types.
MergedRenderers::MergedRenderers() = default;
MergedRenderers::~MergedRenderers() = default;

int MergedRenderers::MeshCount() const {
    return static_cast<int>(m_groups.size());
}

// `Merge` writes only positions, normals, one set of UVs, colours and bones, so a mesh with a
// second UV set or tangents would lose data.
bool MergedRenderers::CanMerge(const Renderer& renderer) {
    const Mesh* mesh = renderer.GetMesh().Get();
    if (!mesh || mesh->Vertices().empty() || mesh->Has(VertexInput::UV1) || mesh->Has(VertexInput::TANGENT)) {
        return false;
    }
    // A skinned mesh with more bones than the limit would not fit even into an empty palette.
    if (dynamic_cast<const SkinnedMeshRenderer*>(&renderer) &&
        (mesh->BoneWeights().empty() || mesh->BindPoses().empty() || renderer.SkinSize() > Mesh::MAX_BONES)) {
        return false;
    }
    // Colours go into the vertices; textures would need a shared atlas.
    return std::ranges::all_of(renderer.Materials(),
                               [](const Ptr<Material>& material) { return !material || material->Textures().empty(); });
}

void MergedRenderers::Collect() {
    m_found.clear();
    int skins = 0;
    for (SceneObject* object : Owner().Tree(false)) {
        for (const Ptr<Behaviour>& behaviour : object->Behaviours()) {
            auto* renderer = dynamic_cast<Renderer*>(behaviour.Get());
            if (!renderer || !renderer->IsActiveAndEnabled() || !CanMerge(*renderer)) continue;
            const MeshRendering& rendering = renderer->Rendering();
            // A sub-mesh without a material slot is left out: three sub-meshes with two materials
            // give at most two parts.
            const int count = std::min(rendering.mesh->SubMeshCount(), static_cast<int>(rendering.materials.size()));
            const int skinSize = renderer->SkinSize();
            bool any = false;
            for (int subMesh = 0; subMesh < count; ++subMesh) {
                const Ptr<Material>& material = rendering.materials[subMesh];
                // `CanMerge` lets empty material slots pass, so they are dropped here.
                if (!material || rendering.mesh->Triangles(subMesh).empty()) continue;
                m_found.push_back({.renderer = renderer,
                                   .handle = renderer,
                                   .skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer) != nullptr,
                                   .mesh = rendering.mesh,
                                   .data = rendering.mesh->Data().get(),
                                   .version = rendering.mesh->Data()->version,
                                   .subMesh = subMesh,
                                   .material = material,
                                   .shader = &material->Shader(),
                                   .layer = object->Layer(),
                                   .castShadows = rendering.castShadows,
                                   .receiveShadows = rendering.receiveShadows,
                                   .firstSkin = skins,
                                   .skinSize = skinSize});
                any = true;
            }
            // Advances once for each renderer, so its sub-meshes share one range. With 20 bones
            // and two sub-meshes, both parts get `firstSkin` 0 and the next renderer starts at 20.
            if (any) skins += skinSize;
        }
    }
}

// Compares the lists position by position, so a new order of the same parts also counts as a
// change.
bool MergedRenderers::Changed() const {
    if (m_found.size() != m_parts.size()) return true;
    for (size_t i = 0; i < m_found.size(); ++i) {
        const Part& found = m_found[i];
        const Part& part = m_parts[i];
        // The values are compared with the material's own, which are not copied each frame.
        if (found.renderer != part.handle.Get() || found.mesh != part.mesh || found.data != part.data ||
            found.version != part.version || found.subMesh != part.subMesh || found.material != part.material ||
            found.shader != part.shader || found.layer != part.layer || found.castShadows != part.castShadows ||
            found.receiveShadows != part.receiveShadows || found.mirrored != part.mirrored ||
            found.firstSkin != part.firstSkin || !SameValues(found.material->Values(), part.values)) {
            return true;
        }
    }
    // Parts merged for one opacity that no longer share it are merged anew.
    for (const Group& group : m_groups) {
        // `Alpha` reads the live material. Parts that fade together from 1 to 0.5 stay merged; one
        // at 0.5 beside one at 1 forces a new merge. Groups that come to share an opacity stay
        // apart until something else changes.
        const float alpha = m_parts[group.parts.front()].Alpha();
        for (const int part : group.parts) {
            if (m_parts[part].Alpha() != alpha) return true;
        }
    }
    return false;
}

void MergedRenderers::Merge() {
    // Renderers that dropped out draw themselves again, unless another merger has claimed them
    // since. This must come before `m_parts` is overwritten.
    for (const Part& part : m_parts) {
        Renderer* renderer = part.handle.Get();
        if (renderer && std::ranges::none_of(m_found, [&](const Part& found) { return found.renderer == renderer; })) {
            if (renderer->m_mergedBy == this) renderer->m_mergedBy = nullptr;
        }
    }
    m_parts = m_found;
    m_groups.clear();
    for (Part& part : m_parts) {
        // Copied only on a merge, as the baseline that `Changed` compares later frames with.
        part.values = part.material->Values();
        part.renderer->m_mergedBy = this;
    }

    for (int i = 0; i < static_cast<int>(m_parts.size()); ++i) {
        const Part& part = m_parts[i];
        // Takes the first group that matches and has room. A renderer whose bones are already in
        // the palette needs no more room; otherwise, were the limit 100, a group with 90 bones
        // would take 10 more but not 11.
        auto group = std::ranges::find_if(m_groups, [&](const Group& group) {
            if (!m_parts[group.parts.front()].MergesWith(part)) return false;
            const bool shares = std::ranges::any_of(
                group.sources, [&](const auto& source) { return m_parts[source.first].renderer == part.renderer; });
            return shares || std::ssize(group.palette) + part.skinSize <= Mesh::MAX_BONES;
        });
        if (group == m_groups.end()) group = m_groups.insert(m_groups.end(), Group{});
        group->parts.push_back(i);
        if (std::ranges::none_of(group->sources,
                                 [&](const auto& source) { return m_parts[source.first].renderer == part.renderer; })) {
            // The palette's size before it grows is the index of this renderer's first bone.
            group->sources.emplace_back(i, static_cast<int>(group->palette.size()));
            group->palette.resize(group->palette.size() + part.skinSize);
        }
    }

    // Maps a vertex of the source mesh to its merged index, with -1 for not copied yet. If 40
    // vertices are already merged, the triangle 7, 9, 7 becomes 40, 41, 40. It is reset for each
    // part, as parts never share vertices.
    std::vector<int> remap;
    for (Group& group : m_groups) {
        std::vector<float3> positions, normals;
        std::vector<float4> colors, bones, weights;
        std::vector<float2> uvs;
        std::vector<int> indices;
        const bool withNormals = !m_parts[group.parts.front()].mesh->Normals().empty();
        // One mesh with UVs is enough to give the group UVs; vertices of the others get zeros, so
        // that the arrays stay equally long.
        const bool withUvs = std::ranges::any_of(group.parts, [&](int i) { return !m_parts[i].mesh->UVs().empty(); });
        for (const int i : group.parts) {
            const Part& part = m_parts[i];
            const Mesh& mesh = *part.mesh;
            const auto source = std::ranges::find_if(
                group.sources, [&](const auto& source) { return m_parts[source.first].renderer == part.renderer; });
            const float firstBone = static_cast<float>(source->second);
            // Alpha is 1 here because the merged material applies the opacity; taking it from both
            // would fade twice.
            const float4 tint(float3(part.material->Color()), 1);
            const bool skinned = part.skinned;
            remap.assign(mesh.VertexCount(), -1);
            for (const int index : mesh.Triangles(part.subMesh)) {
                int& merged = remap[index];
                if (merged < 0) {
                    merged = static_cast<int>(positions.size());
                    positions.push_back(mesh.Vertices()[index]);
                    if (withNormals) normals.push_back(mesh.Normals()[index]);
                    if (withUvs) uvs.push_back(mesh.UVs().empty() ? float2() : mesh.UVs()[index]);
                    colors.push_back((mesh.Colors().empty() ? float4(1) : mesh.Colors()[index]) * tint);
                    // The offset moves all four indices to the renderer's place in the palette:
                    // (0, 2, 0, 0) with first bone 10 becomes (10, 12, 10, 10). A rigid vertex
                    // follows its object's single matrix with full weight.
                    bones.push_back(skinned ? mesh.BoneIndices()[index] + firstBone : float4(firstBone, 0, 0, 0));
                    weights.push_back(skinned ? mesh.BoneWeights()[index] : float4(1, 0, 0, 0));
                }
                indices.push_back(merged);
            }
        }
        group.mesh = New<Mesh>();
        group.mesh->SetName("merged");
        group.mesh->SetVertices(positions);
        if (withNormals) group.mesh->SetNormals(normals);
        if (withUvs) group.mesh->SetUVs(uvs);
        group.mesh->SetColors(colors);
        group.mesh->SetBoneWeights(bones, weights);
        group.mesh->SetTriangles(indices);

        const Part& first = m_parts[group.parts.front()];
        // A clone, so that turning the colour white leaves the renderers' own material as it was.
        // White keeps the vertex colours unchanged.
        group.material = first.material->Clone();
        group.material->SetColor({1, 1, 1, first.Alpha()});
    }
}

void MergedRenderers::OnDraw(DrawList& drawList) {
    Collect();
    // Each renderer's bones, in the space of this object, where the numbers stay small.
    const float4x4& toWorld = Owner().LocalToWorldMatrix();
    const float4x4 fromWorld = glm::inverse(toWorld);
    std::vector<float4x4>& skins = m_skins;
    skins.clear();
    for (Part& part : m_found) {
        // Only a renderer's first part finds its range missing; later sub-meshes reuse the
        // matrices written for it.
        if (std::ssize(skins) < part.firstSkin + part.skinSize) {
            skins.resize(part.firstSkin + part.skinSize);
            part.renderer->WriteSkin(fromWorld, std::span(skins).subspan(part.firstSkin, part.skinSize));
        }
        // Has to be set before `Changed`, which compares it. The first bone decides for the whole
        // part.
        part.mirrored = Mirrors(toWorld * skins[part.firstSkin]);
    }
    if (Changed()) Merge();

    for (Group& group : m_groups) {
        const Part& first = m_parts[group.parts.front()];
        // A fade shared by the whole group needs no rebuild, only this update.
        if (group.material->Color().a != first.Alpha()) group.material->SetColor({1, 1, 1, first.Alpha()});
        Aabb bounds;
        for (const auto& [part, firstBone] : group.sources) {
            const Part& source = m_parts[part];
            for (int bone = 0; bone < source.skinSize; ++bone) {
                // `firstSkin` of a merged part still fits this frame's matrices, because a shift
                // in it would have caused a merge.
                const float4x4& skin = skins[source.firstSkin + bone];
                group.palette[firstBone + bone] = skin;
                // Includes the whole mesh's box under each bone. A vertex blended with weights
                // that sum to one lies between its bones' results, so the union encloses it.
                bounds.Include(source.mesh->Bounds().Transformed(skin));
            }
        }
        drawList.Add({.mesh = group.mesh.Get(),
                      .material = group.material.Get(),
                      .matrix = toWorld,
                      .layer = first.layer,
                      .bones = group.palette,
                      .bounds = bounds,
                      .castShadows = first.castShadows,
                      .receiveShadows = first.receiveShadows});
    }
}

void MergedRenderers::OnDestroy() {
    Release();
}

// Hands the renderers back to their own drawing, leaving alone those that are gone or belong to
// another merger.
void MergedRenderers::Release() {
    for (const Part& part : m_parts) {
        Renderer* renderer = part.handle.Get();
        if (renderer && renderer->m_mergedBy == this) renderer->m_mergedBy = nullptr;
    }
    m_parts.clear();
    m_groups.clear();
}

}  // namespace engine

/*
 * Decodes meshes, materials and textures from file bytes into graphics objects. Meshes pass
 * through a MeshDescription, whose Build checks everything before Fill hands the arrays over. Bad
 * data raises FormatError, which the asset source reports with the address.
 */
#include "engine/assets/GraphicsAssets.h"

#include "engine/assets/BinaryArchive.h"
#include "engine/serialization/Archive.h"
#include "foundation/image/Png.h"

namespace engine {

namespace {

// Encode writes this and Decode demands it, so changing it makes existing mesh files unreadable.
constexpr std::string_view MESH_SIGNATURE = "mesh 1";
constexpr float FULL_WEIGHT = 100;

void Check(bool holds, const char* fault) {
    if (!holds) throw FormatError(fault);
}

void CheckVertices(const MeshDescription& mesh) {
    const size_t count = mesh.positions.size();
    // An empty array means that the mesh lacks that attribute; otherwise there is one element per
    // vertex. The weights are compared with the bone indices in CheckSkin.
    for (const size_t size : {mesh.normals.size(), mesh.colors.size(), mesh.uvs.size(), mesh.boneIndices.size()}) {
        Check(size == 0 || size == count, "the mesh's arrays differ in length");
    }
    // No exception for empty offsets here, because Morph reads one for every vertex.
    for (const BlendShape& shape : mesh.blendShapes) Check(shape.offsets.size() == count, "a blend shape does not fit");
    for (const float3& position : mesh.positions) {
        // One NaN or infinite component spoils the whole product. So does a finite one whose
        // square overflows a float, such as 1e20.
        Check(std::isfinite(glm::dot(position, position)), "a position is not a number");
    }
}

void CheckSkin(const MeshDescription& mesh) {
    const int4 boneCount(static_cast<int>(mesh.bindPoses.size()));
    Check(mesh.bindPoses.size() <= Mesh::MAX_BONES, "the mesh has too many bones");
    Check(mesh.boneWeights.size() == mesh.boneIndices.size(), "the mesh's bones and weights differ in length");
    for (const int4& bones : mesh.boneIndices) {
        // Clamping changes any index out of range: with 3 bones, 3 becomes 2 and the comparison
        // fails. All four indices must be valid, even those with no weight. With no bones the
        // upper limit is -1, which an index of -1 would pass, hence the separate test of the
        // count.
        Check(glm::clamp(bones, int4(0), boneCount - 1) == bones && boneCount.x > 0, "a vertex names no bone");
    }
}

void CheckTriangles(const MeshDescription& mesh) {
    for (const std::vector<int>& corners : mesh.subMeshes) {
        Check(corners.size() % 3 == 0, "a triangle lacks a corner");
        for (const int corner : corners) {
            // cmp_less compares the signed corner with the unsigned size without converting
            // either.
            Check(corner >= 0 && std::cmp_less(corner, mesh.positions.size()), "a triangle names no vertex");
        }
    }
}

// Expects a description that has passed the checks. Positions come separately so that Morph can
// put displaced ones in place of the description's own.
void Fill(Mesh& mesh, const MeshDescription& description, std::span<const float3> positions) {
    mesh.SetVertices(positions);
    if (!description.normals.empty()) mesh.SetNormals(description.normals);
    if (!description.colors.empty()) mesh.SetColors(description.colors);
    if (!description.uvs.empty()) mesh.SetUVs(description.uvs);
    if (!description.boneIndices.empty()) mesh.SetBoneWeights(description.boneIndices, description.boneWeights);
    mesh.SetBindPoses(description.bindPoses);
    int subMesh = 0;
    for (const std::vector<int>& corners : description.subMeshes) mesh.SetTriangles(corners, subMesh++);
}

}  // namespace

void BlendShape::Serialize(BinaryArchive& archive) {
    archive(name)(offsets);
}

void MeshDescription::Serialize(BinaryArchive& archive) {
    // This order is the file format: moving, adding or dropping a field breaks the files already
    // written.
    archive(positions)(normals)(colors)(uvs)(boneIndices)(boneWeights)(bindPoses)(blendShapes)(subMeshes);
}

Bytes MeshDescription::Encode() const {
    return BinaryArchive::Write(MESH_SIGNATURE, *this);
}

Ptr<Mesh> MeshDescription::Build(std::string name) const {
    // The checks come first because Fill and Morph rely on matching lengths and do not test them
    // again.
    CheckVertices(*this);
    CheckSkin(*this);
    CheckTriangles(*this);
    // Only a mesh with blend shapes becomes a MorphMesh, which can later be morphed.
    Ptr<Mesh> mesh = blendShapes.empty() ? New<Mesh>() : Ptr<Mesh>(New<MorphMesh>(*this));
    mesh->SetName(std::move(name));
    Fill(*mesh, *this, positions);
    return mesh;
}

// Builds a new mesh on each call, starting from the undisplaced positions, so results do not
// accumulate. Shapes without a weight count as zero and surplus weights are ignored. Normals stay
// those of the description.
Ptr<Mesh> MorphMesh::Morph(std::span<const float> weights) const {
    std::vector<float3> positions = m_description.positions;
    for (size_t shape = 0; shape < std::min(weights.size(), BlendShapeCount()); ++shape) {
        const std::vector<float3>& offsets = m_description.blendShapes[shape].offsets;
        // An offset of 0.2 at weight 50 moves the vertex by 0.1. Weights are not clamped, so 150
        // moves it by 0.3.
        for (size_t i = 0; i < positions.size(); ++i) positions[i] += offsets[i] * (weights[shape] / FULL_WEIGHT);
    }
    auto mesh = New<Mesh>();
    mesh->SetName(Name());
    Fill(*mesh, m_description, positions);
    return mesh;
}

void MaterialDescription::Serialize(Archive& archive) {
    archive("shader", shader)("vectors", vectors)("floats", floats)("textures", textures);
}

Ptr<Mesh> AssetFormat<Mesh>::Decode(const AssetFile& file) {
    // Read refuses a wrong signature, a short file or trailing bytes; Build then judges the
    // contents.
    return BinaryArchive::Read<MeshDescription>(MESH_SIGNATURE, file.bytes).Build(file.name);
}

Ptr<Material> AssetFormat<Material>::Decode(const AssetFile& file) {
    const Json document = Json::Parse(AsText(file.bytes));
    Check(document.Find("shader") != nullptr, "not a material");
    const auto description = Read<MaterialDescription>(document);
    const Shader* shader = Shader::Find(description.shader);
    if (!shader) throw FormatError(fmt::format("there is no shader \"{}\"", description.shader));

    auto material = New<Material>(*shader);
    material->SetName(file.name);
    for (const auto& [property, value] : description.vectors) material->SetVector(property, value);
    for (const auto& [property, value] : description.floats) material->SetFloat(property, value);
    for (const auto& [property, address] : description.textures) {
        // Require throws for a missing or bad texture, so the whole material fails instead of
        // lacking one. The texture comes from the source that loads the material, and is shared
        // with its other users.
        material->SetTexture(property, file.source.Require<Texture2D>(address));
    }
    return material;
}

Ptr<Texture2D> AssetFormat<Texture2D>::Decode(const AssetFile& file) {
    RawImage image = Png::Decode(file.bytes);
    // Comes before the format is chosen, as both formats below hold 8 bits per channel.
    if (image.BytesPerChannel() == 2) image = RawImage::Convert16To8(image);
    const TextureFormat format = image.ChannelCount() == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    auto texture = New<Texture2D>(TextureDescription{{image.Width(), image.Height()}, format, /*mipChain=*/true},
                                  Bytes(image.Pixels().begin(), image.Pixels().end()));
    texture->SetName(file.name);
    texture->SetFilter(FilterMode::TRILINEAR);
    texture->SetWrap(WrapMode::REPEAT);
    return texture;
}

}  // namespace engine

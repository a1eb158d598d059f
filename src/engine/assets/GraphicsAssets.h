#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"

namespace engine {

class Archive;
class BinaryArchive;

/// Another form of a mesh, as a displacement of each vertex.
struct BlendShape {
    std::string name;
    std::vector<float3> offsets;

    void Serialize(BinaryArchive& archive);
};

/// A mesh as a content tool fills it in. Each array after the positions is empty or has an entry for every vertex.
struct MeshDescription {
    std::vector<float3> positions;
    std::vector<float3> normals;
    std::vector<float4> colors;
    std::vector<float2> uvs;
    /// Indices into `bindPoses`, and weights that sum to 1.
    std::vector<int4> boneIndices;
    std::vector<float4> boneWeights;
    /// For each bone, from the mesh's space into the bone's at rest.
    std::vector<float4x4> bindPoses;
    std::vector<BlendShape> blendShapes;
    /// For each material, the corners of its triangles, clockwise from the front.
    std::vector<std::vector<int>> subMeshes;

    /// The bytes of its ".mesh" file.
    Bytes Encode() const;
    /// Raises `FormatError` when the arrays disagree, an index leads nowhere or a position is not a number.
    Ptr<Mesh> Build(std::string name = {}) const;

    void Serialize(BinaryArchive& archive);
};

/// What a description with blend shapes builds: a mesh that remembers them.
class MorphMesh : public Mesh {
public:
    explicit MorphMesh(MeshDescription description) : m_description(std::move(description)) {}

    size_t BlendShapeCount() const { return m_description.blendShapes.size(); }
    /// A new mesh with each shape applied by its weight, 0 to 100.
    Ptr<Mesh> Morph(std::span<const float> weights) const;

private:
    MeshDescription m_description;
};

/// A material as a content tool fills it in. It is the whole of a ".mat" file, in JSON, and is named after the file.
struct MaterialDescription {
    std::string shader{shaders::LIT};
    /// Colours, such as "_BaseColor", are vectors too.
    std::map<std::string, float4> vectors;
    std::map<std::string, float> floats;
    /// The addresses of the textures, by property.
    std::map<std::string, std::string> textures;

    void Serialize(Archive& archive);
};

template <>
struct AssetFormat<Mesh> {
    static constexpr std::string_view EXTENSION = ".mesh";
    static Ptr<Mesh> Decode(const AssetFile& file);
};

template <>
struct AssetFormat<Material> {
    static constexpr std::string_view EXTENSION = ".mat";
    static Ptr<Material> Decode(const AssetFile& file);
};

/// A picture for the scene: repeating, with a mip chain.
template <>
struct AssetFormat<Texture2D> {
    static constexpr std::string_view EXTENSION = ".png";
    static Ptr<Texture2D> Decode(const AssetFile& file);
};

}  // namespace engine

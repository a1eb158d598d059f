#pragma once

#include "engine/math/Shapes.h"

namespace engine {

struct MeshData;

/// The inputs of a vertex shader, in the order of their locations.
enum class VertexInput { POSITION, NORMAL, COLOR, UV0, UV1, UV3, TANGENT, BONE_INDICES, BONE_WEIGHTS };
enum class VertexFormat { FLOAT32, UNORM8 };

/// Where a vertex input comes from. The attributes of one stream are interleaved, in the order in which they are
/// listed.
struct VertexAttribute {
    VertexInput input;
    VertexFormat format;
    int components;
    int stream;
};

/// A range of the index buffer, drawn as triangles with one material.
struct SubMesh {
    int firstIndex = 0;
    int indexCount = 0;

    bool operator==(const SubMesh&) const = default;
};

/// Triangles, whose front is the side from which their corners run clockwise. Indices go to the device as 16 bits when
/// all fit, else as 32. A mesh whose arrays do not agree is logged and not drawn.
class Mesh : public Object {
public:
    static constexpr int MAX_BONES = 256;

    Mesh();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// Removes all vertices, triangles and bind poses.
    void Clear();

    // One array for each input. Only positions are required: colours default to white, and without normals each
    // triangle is lit flat.
    int VertexCount() const;
    std::span<const float3> Vertices() const { return Array<float3>(VertexInput::POSITION); }
    std::span<const float3> Normals() const { return Array<float3>(VertexInput::NORMAL); }
    std::span<const float4> Colors() const { return Array<float4>(VertexInput::COLOR); }
    std::span<const float2> UVs() const { return Array<float2>(VertexInput::UV0); }
    std::span<const float4> UV1s() const { return Array<float4>(VertexInput::UV1); }
    std::span<const float4> Tangents() const { return Array<float4>(VertexInput::TANGENT); }
    std::span<const float4> BoneIndices() const { return Array<float4>(VertexInput::BONE_INDICES); }
    std::span<const float4> BoneWeights() const { return Array<float4>(VertexInput::BONE_WEIGHTS); }
    /// Whether it has that input, in an array or in an interleaved stream.
    bool Has(VertexInput input) const;
    /// Also recalculates the bounds.
    void SetVertices(std::span<const float3> positions);
    void SetNormals(std::span<const float3> normals) { SetArray(VertexInput::NORMAL, normals); }
    void SetColors(std::span<const float4> colors) { SetArray(VertexInput::COLOR, colors); }
    void SetUVs(std::span<const float2> uvs) { SetArray(VertexInput::UV0, uvs); }
    /// Four more numbers for each vertex, for a shader of its own.
    void SetUV1s(std::span<const float4> values) { SetArray(VertexInput::UV1, values); }
    void SetTangents(std::span<const float4> tangents) { SetArray(VertexInput::TANGENT, tangents); }

    /// Up to four bones for each vertex, with weights that sum to 1.
    void SetBoneWeights(std::span<const int4> bones, std::span<const float4> weights);
    /// The same, with indices as numbers.
    void SetBoneWeights(std::span<const float4> bones, std::span<const float4> weights);
    /// For each bone, the matrix from the mesh's space into the bone's, as it was when the mesh was bound.
    const std::vector<float4x4>& BindPoses() const { return m_bindPoses; }
    void SetBindPoses(std::vector<float4x4> bindPoses) { m_bindPoses = std::move(bindPoses); }

    int SubMeshCount() const { return static_cast<int>(SubMeshes().size()); }
    std::span<const SubMesh> SubMeshes() const;
    /// The indices of one sub-mesh; none for one that does not exist.
    std::span<const int> Triangles(int subMesh = 0) const;
    /// Replaces the indices of one sub-mesh, adding sub-meshes up to it.
    void SetTriangles(std::span<const int> indices, int subMesh = 0);

    /// Averages, for each vertex, the normals of the triangles that use it.
    void RecalculateNormals();
    const Aabb& Bounds() const { return m_bounds; }
    void SetBounds(const Aabb& bounds) { m_bounds = bounds; }
    void RecalculateBounds();

    // In place of the arrays: interleaved streams and one index buffer, for a mesh that is rewritten often.
    void SetVertexLayout(std::span<const VertexAttribute> layout, int vertexCount);
    void SetVertexStream(int stream, std::span<const std::byte> bytes);
    void SetIndices(std::span<const uint16_t> indices);
    void SetSubMeshes(std::span<const SubMesh> subMeshes);

    /// What the renderer keeps of it. It stays as it is for as long as it is shared.
    std::shared_ptr<const MeshData> Data() const { return m_data; }

private:
    template <class T>
    std::span<const T> Array(VertexInput input) const {
        const std::span<const std::byte> bytes = ArrayBytes(input);
        return {reinterpret_cast<const T*>(bytes.data()), bytes.size() / sizeof(T)};
    }

    template <class T>
    void SetArray(VertexInput input, std::span<const T> values) {
        SetArrayBytes(input, T::length(), std::as_bytes(values));
    }

    std::span<const std::byte> ArrayBytes(VertexInput input) const;
    void SetArrayBytes(VertexInput input, int components, std::span<const std::byte> bytes);
    MeshData& Edit();

    std::string m_name;
    std::shared_ptr<MeshData> m_data;
    std::vector<float4x4> m_bindPoses;
    Aabb m_bounds;
};

/// For each position, the mean normal of the triangles that use it, by their area. Safe on any thread.
std::vector<float3> CalculateNormals(std::span<const float3> positions, std::span<const int> indices);

}  // namespace engine

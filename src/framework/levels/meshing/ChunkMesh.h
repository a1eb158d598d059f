#pragma once

namespace engine {
class Mesh;
}

namespace Tolvex {

/// A mesh in the making. It is plain data, so a job may fill it.
struct ChunkMesh {
    /// The distance over which texture coordinates grow by one.
    static constexpr float TEXTURE_SIZE = 5;

    bool HasSurface() const { return !m_vertices.empty() && !m_triangles.empty(); }
    /// Appends a vertex that is wholly of one material.
    void AddVertex(float3 position, float3 normal, int material, float2 uv);
    void CopyTo(engine::Mesh& mesh) const;

    bool operator==(const ChunkMesh&) const = default;

    std::vector<float3> m_vertices;
    std::vector<float3> m_normals;
    /// The weights of the materials 0 to 3, and 4 to 7.
    std::vector<float4> m_colors;
    std::vector<float4> m_colors2;
    std::vector<float2> m_UVs;
    std::vector<int> m_triangles;
};

/// Numbers the vertices of a mesh, giving one number to all whose positions agree when cut off after the first decimal.
class VertexWelder {
public:
    /// The number for a position, and whether it is a new one.
    std::pair<int, bool> Weld(float3 position);

private:
    struct Hash {
        size_t operator()(int3 key) const { return (size_t(key.x) * 1021 + key.y) * 1031 + key.z; }
    };

    std::unordered_map<int3, int, Hash> m_indices;
};

}  // namespace Tolvex

#pragma once

namespace engine {

class Skeleton;

/// The triangles of a posed skeleton, in skeleton units. Its lists stay the same objects, and each build refills them.
class SkeletonMeshGenerator {
public:
    /// Red, green, blue and straight alpha.
    using VertexColor = std::array<uint8_t, 4>;

    /// True when the triangles are other ones than before, and not only moved or tinted.
    bool Build(const Skeleton& skeleton);

    const std::vector<float2>& Positions() const { return m_positions; }
    /// On the skeleton's texture, with v upward.
    const std::vector<float2>& UVs() const { return m_uvs; }
    const std::vector<VertexColor>& Colors() const { return m_colors; }
    /// Three for each triangle. All share one texture, so there is only this one sub-mesh.
    const std::vector<int>& Indices() const { return m_indices; }

private:
    void AddPolygon(std::span<const float4> corners, float4 color);

    std::vector<float2> m_positions;
    std::vector<float2> m_uvs;
    std::vector<VertexColor> m_colors;
    std::vector<int> m_indices;
    std::vector<int> m_previousIndices;
    // The corners that a build works on, kept with their room: a skeleton is built anew in every frame it moves.
    std::vector<float4> m_polygon;
    std::vector<float4> m_clip;
    std::vector<float4> m_scratch;
};

}  // namespace engine

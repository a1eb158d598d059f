/*
 * Builds flat-shaded meshes out of convex solids. The shapes all end in Hull, which finds the
 * outward side of each face, and Face then writes corners and triangles with the colour, bone,
 * texture coordinate and sub-mesh set at that moment. Build copies the result, so the builder can
 * go on afterwards.
 */
#include "content/world/Geometry.h"

namespace Content {

// Cuts the ring into a fan from its first corner, so a quad becomes (0, 1, 2) and (0, 2, 3); the
// ring must be convex. Only the side to which `outward` points matters, not its length.
void MeshBuilder::Face(std::span<const float3> ring, float3 outward) {
    const int first = int(m_mesh.positions.size());
    for (const float3& corner : ring) {
        m_mesh.positions.push_back(corner);
        m_mesh.colors.push_back(m_color);
        if (m_uv) m_mesh.uvs.push_back(*m_uv);
        // Bone entries are written only while a bone is set, so a skinned mesh needs one before
        // its first face to keep them level with the positions.
        if (m_bone >= 0) {
            m_mesh.boneIndices.push_back({m_bone, 0, 0, 0});
            m_mesh.boneWeights.push_back({1, 0, 0, 0});
        }
    }
    if (int(m_mesh.subMeshes.size()) <= m_subMesh) m_mesh.subMeshes.resize(m_subMesh + 1);
    std::vector<int>& indices = m_mesh.subMeshes[m_subMesh];
    for (int i = 1; i + 1 < int(ring.size()); ++i) {
        int b = first + i, c = first + i + 1;
        const float3 normal = glm::cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
        // A front runs clockwise as seen from outside, which in this left-handed space is where the cross points.
        if (glm::dot(normal, outward) < 0) std::swap(b, c);
        indices.insert(indices.end(), {first, b, c});
    }
}

void MeshBuilder::SetUV(float2 uv) {
    // Only the first call fills in the earlier vertices, which keeps one coordinate for each
    // position.
    if (!m_uv) m_mesh.uvs.assign(m_mesh.positions.size(), uv);
    m_uv = uv;
}

// The mean of the corners lies inside a convex solid, so the way from it to a face's middle points
// outward.
void MeshBuilder::Hull(std::span<const float3> corners, std::span<const std::vector<int>> faces) {
    float3 center{};
    for (const float3& corner : corners) center += corner;
    center /= float(corners.size());
    for (const std::vector<int>& face : faces) {
        std::vector<float3> ring;
        float3 middle{};
        for (int index : face) {
            ring.push_back(corners[index]);
            middle += corners[index];
        }
        middle /= float(ring.size());
        Face(ring, middle - center);
    }
}

void MeshBuilder::Box(const float4x4& frame, float3 size) {
    // Taper rises from its base, so the frame first goes down by half the height.
    Taper(frame * engine::TRS({0, -size.y * 0.5f, 0}, {}), {size.x, size.z}, {size.x, size.z}, size.y);
}

void MeshBuilder::Taper(const float4x4& frame, float2 bottom, float2 top, float height, float2 topShift) {
    std::array<float3, 8> corners;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of the index picks the side in x and bit 1 the side in z; the top adds 4. Going
        // round the bottom is therefore 0, 1, 3, 2.
        const float2 sign{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f};
        corners[i] = engine::TransformPoint(frame, {sign.x * bottom.x, 0, sign.y * bottom.y});
        corners[i + 4] =
            engine::TransformPoint(frame, {sign.x * top.x + topShift.x, height, sign.y * top.y + topShift.y});
    }
    static const std::vector<std::vector<int>> FACES{{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                     {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    Hull(corners, FACES);
}

void MeshBuilder::Tube(float3 from, float3 to, float2 size) {
    const float3 along = to - from;
    // A steep bar takes another up direction, since one parallel to the bar gives no rotation. The
    // two ends must differ.
    const float3 up = std::abs(glm::normalize(along).y) > 0.9f ? engine::FORWARD : engine::UP;
    Box(engine::TRS((from + to) * 0.5f, engine::LookRotation(along, up)), {size.x, size.y, glm::length(along)});
}

void MeshBuilder::Cylinder(const float4x4& frame, float radius, float length, int sides) {
    std::vector<float3> corners;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < sides; ++i) {
            // The half step puts a flat side, not a corner, at the bottom when `sides` is even: 8
            // sides of radius 1 reach down 0.92.
            const float angle = 2 * glm::pi<float>() * (float(i) + 0.5f) / float(sides);
            corners.push_back(engine::TransformPoint(
                frame, {(side - 0.5f) * length, radius * std::cos(angle), radius * std::sin(angle)}));
        }
    }
    std::vector<std::vector<int>> faces(2);
    for (int i = 0; i < sides; ++i) {
        faces[0].push_back(i);
        faces[1].push_back(sides + i);
        const int next = (i + 1) % sides;
        faces.push_back({i, next, sides + next, sides + i});
    }
    Hull(corners, faces);
}

// Covers only the vertices present now, so it belongs after the last shape.
void MeshBuilder::AddBlendShape(std::string name, const std::function<float3(float3)>& offset) {
    engine::BlendShape shape{.name = std::move(name)};
    for (const float3& position : m_mesh.positions) shape.offsets.push_back(offset(position));
    m_mesh.blendShapes.push_back(std::move(shape));
}

engine::MeshDescription MeshBuilder::Build(std::vector<float4x4> bindPoses) const {
    engine::MeshDescription mesh = m_mesh;
    if (!mesh.boneIndices.empty()) mesh.bindPoses = std::move(bindPoses);
    for (std::vector<int>& subMesh : mesh.subMeshes) {
        // An unused slot keeps its place, so that the renderer's materials still line up.
        if (subMesh.empty() && !mesh.positions.empty()) subMesh = {0, 0, 0};
    }
    return mesh;
}

// "#ff8000" gives (1, 0.502, 0, 1); the alpha is always 1.
float4 ParseColor(std::string_view hex) {
    if (hex.size() != 7 || hex[0] != '#') throw FormatError(fmt::format("\"{}\" is no colour", hex));
    const auto channel = [&](size_t at) { return float(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)) / 255; };
    return {channel(1), channel(3), channel(5), 1};
}

}  // namespace Content

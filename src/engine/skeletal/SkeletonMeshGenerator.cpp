/*
 * Turns a posed skeleton into one triangle list, walking the slots in drawing order. A shown
 * attachment becomes a quad, is cut by the latest clipping quad, if any, and is appended as a fan.
 * Position and texture coordinates share one `float4`, so that clipping interpolates both alike.
 */
#include "engine/skeletal/SkeletonMeshGenerator.h"

#include "engine/skeletal/Skeleton.h"

namespace engine {

namespace {

/// Convex. A corner is x, y, u and v.
using Polygon = std::vector<float4>;

float Cross(float2 a, float2 b) {
    return a.x * b.y - a.y * b.x;
}

void PlaceQuad(Polygon& quad, const Bone& bone, const Attachment& attachment) {
    const float3x3 matrix = bone.world * attachment.placement.Matrix();
    const float4 region = attachment.region;
    quad.clear();
    // The same corner picks the position and the texture coordinates. Subtracting 0.5 centres the
    // unit square on its placement.
    for (const float2& corner : {float2(0, 0), float2(0, 1), float2(1, 1), float2(1, 0)}) {
        quad.emplace_back(float2(matrix * float3(corner - 0.5f, 1)),
                          glm::mix(float2(region.x, region.y), float2(region.z, region.w), corner));
    }
}

/// Keeps the part of a polygon that lies inside a quad, of either winding.
void Clip(Polygon& polygon, const Polygon& quad, Polygon& scratch) {
    // A mirrored bone reverses the winding, so its sign is applied to the depths below to keep
    // inside positive. Zero means a quad without area, which lets nothing through.
    const float winding = Cross(quad[1] - quad[0], quad[2] - quad[1]);
    if (winding == 0) polygon.clear();
    for (size_t edge = 0; edge < quad.size(); ++edge) {
        const float4 start = quad[edge];
        const float4 along = quad[(edge + 1) % quad.size()] - start;
        const auto depth = [&](float4 corner) { return Cross(along, corner - start) * glm::sign(winding); };
        scratch.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const float4 from = polygon[i];
            const float4 to = polygon[(i + 1) % polygon.size()];
            if (depth(from) >= 0) scratch.push_back(from);
            // Strictly below zero, so a corner exactly on the edge is not added twice. Depths of 3
            // and -1 put the new corner 3/4 of the way along.
            if (depth(from) * depth(to) < 0)
                scratch.push_back(glm::mix(from, to, depth(from) / (depth(from) - depth(to))));
        }
        polygon.swap(scratch);
    }
}

}  // namespace

bool SkeletonMeshGenerator::Build(const Skeleton& skeleton) {
    m_previousIndices.swap(m_indices);
    m_indices.clear();
    m_positions.clear();
    m_uvs.clear();
    m_colors.clear();

    Polygon& polygon = m_polygon;
    Polygon& clip = m_clip;
    Polygon& scratch = m_scratch;
    polygon.clear();
    clip.clear();
    for (const Slot& slot : skeleton.Slots()) {
        if (!slot.attachment) continue;
        PlaceQuad(slot.attachment->clips ? clip : polygon, skeleton.Bones()[slot.data->bone], *slot.attachment);
        if (slot.attachment->clips) continue;
        // A clipping quad stays in force until a later clipping slot replaces it.
        if (!clip.empty()) Clip(polygon, clip, scratch);
        if (polygon.size() >= 3) AddPolygon(polygon, skeleton.Color() * slot.color * slot.attachment->color);
    }
    // Indices follow from the corner counts, so a change in clipping can alter them while mere
    // movement does not.
    return m_indices != m_previousIndices;
}

void SkeletonMeshGenerator::AddPolygon(std::span<const float4> corners, float4 color) {
    const int first = int(m_positions.size());
    // Clamped first, because a product of tints above 1 would not fit a byte.
    const glm::u8vec4 bytes(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
    for (const float4& corner : corners) {
        m_positions.emplace_back(corner.x, corner.y);
        m_uvs.emplace_back(corner.z, corner.w);
        m_colors.push_back({bytes.r, bytes.g, bytes.b, bytes.a});
    }
    // A fan is enough for a convex shape: five corners from 4 on give 4-5-6, 4-6-7 and 4-7-8.
    for (int i = 2; i < std::ssize(corners); ++i) m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
}

}  // namespace engine

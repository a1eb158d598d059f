/*
 * Gathers coloured vertices for later drawing and draws nothing itself. Each shape is broken into
 * vertex pairs for lines or triples for triangles, appended to one of three lists that are read as
 * a whole. The lists grow with each call until `Clear` empties them.
 */
#include "engine/graphics/DebugDraw.h"

namespace engine {

void DebugDraw::Line(float3 from, float3 to, float4 color) {
    m_worldLines.insert(m_worldLines.end(), {{from, color}, {to, color}});
}

void DebugDraw::WireRectangle(float3 center, quaternion rotation, float2 size, float4 color) {
    const float3 right = rotation * RIGHT * (size.x / 2);
    const float3 up = rotation * UP * (size.y / 2);
    // Each turn gives one level and one upright edge, so two turns close the rectangle.
    for (const float side : {-1.0f, 1.0f}) {
        Line(center + side * up - right, center + side * up + right, color);
        Line(center + side * right - up, center + side * right + up, color);
    }
}

void DebugDraw::WireBox(float3 center, float3 size, float4 color) {
    const float3 depth = FORWARD * (size.z / 2);
    WireRectangle(center - depth, {}, float2(size), color);
    WireRectangle(center + depth, {}, float2(size), color);
    // The two rectangles are the ends across z; these lines join their corners along z.
    for (const float2& corner : {float2(-1, -1), float2(-1, 1), float2(1, 1), float2(1, -1)}) {
        const float3 middle = center + float3(corner, 0) * size / 2.0f;
        Line(middle - depth, middle + depth, color);
    }
}

void DebugDraw::SolidCircle(float3 center, quaternion rotation, float radius, float4 color) {
    constexpr int SEGMENTS = 24;
    const auto rim = [&](int segment) {
        const float angle = glm::two_pi<float>() * static_cast<float>(segment) / SEGMENTS;
        return Vertex{center + rotation * float3(std::cos(angle), std::sin(angle), 0) * radius, color};
    };
    for (int i = 0; i < SEGMENTS; ++i) {
        // Segment 24 is a full turn, so the last triangle closes the circle: 24 triangles, 72
        // vertices.
        m_worldTriangles.insert(m_worldTriangles.end(), {{center, color}, rim(i), rim(i + 1)});
    }
}

void DebugDraw::ScreenLine(float2 from, float2 to, float4 color) {
    m_screenLines.insert(m_screenLines.end(), {{float3(from, 0), color}, {float3(to, 0), color}});
}

void DebugDraw::Clear() {
    m_worldLines.clear();
    m_worldTriangles.clear();
    m_screenLines.clear();
}

}  // namespace engine

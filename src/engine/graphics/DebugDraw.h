#pragma once

namespace engine {

/// Lines over the picture, for seeing what the code thinks. They last until the next frame begins. They are drawn only
/// while shown: a game hides them from its players, and the code that draws them need not know.
class DebugDraw {
public:
    struct Vertex {
        float3 position;
        float4 color;
    };

    // In the world, as the main camera sees it. Circles and rectangles lie in the xy plane of their rotation.
    void Line(float3 from, float3 to, float4 color);
    void WireRectangle(float3 center, quaternion rotation, float2 size, float4 color);
    void WireBox(float3 center, float3 size, float4 color);
    void SolidCircle(float3 center, quaternion rotation, float radius, float4 color);

    /// In screen pixels, over the UI.
    void ScreenLine(float2 from, float2 to, float4 color);

    void Clear();

    void SetShown(bool shown) { m_shown = shown; }
    bool IsShown() const { return m_shown; }

    const std::vector<Vertex>& WorldLines() const { return m_worldLines; }
    const std::vector<Vertex>& WorldTriangles() const { return m_worldTriangles; }
    const std::vector<Vertex>& ScreenLines() const { return m_screenLines; }

private:
    std::vector<Vertex> m_worldLines;
    std::vector<Vertex> m_worldTriangles;
    std::vector<Vertex> m_screenLines;
    bool m_shown = true;
};

}  // namespace engine

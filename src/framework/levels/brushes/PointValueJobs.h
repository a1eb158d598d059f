#pragma once

// Jobs that paint a plain field, of a position and a value from 0 to 255 for each point. Each `Execute` handles one
// point, so any number may run at once. Shapes are strongest at their centre and fade to nothing at their radius.

namespace Tolvex {

/// Overwrites the field with a rolling slope, six units deep, that falls from a height of 20 to 0 over 250 units.
struct DrawSinWaveJob {
    void Execute(size_t index) const;

    std::span<const float3> m_points;
    std::span<uint8_t> m_values;
};

struct DrawSphereJob {
    void Execute(size_t index) const;

    float3 m_worldPosition;
    float m_radius = 0;
    std::span<const float3> m_points;
    std::span<uint8_t> m_values;
};

/// A disc in the xy plane that reaches `m_thickness` to each side, clipped to a box.
struct DrawCircleJob {
    void Execute(size_t index) const;

    float m_radius = 0;
    float m_thickness = 0;
    float3 m_worldPosition;
    std::span<const float3> m_points;
    float3 m_limitMin;
    float3 m_limitMax;
    std::span<uint8_t> m_values;
};

struct EraseSphereJob {
    void Execute(size_t index) const;

    float3 m_worldPosition;
    float m_radius = 0;
    std::span<const float3> m_points;
    std::span<uint8_t> m_values;
};

struct EraseCircleJob {
    void Execute(size_t index) const;

    float m_radius = 0;
    float m_thickness = 0;
    float3 m_worldPosition;
    std::span<const float3> m_points;
    std::span<uint8_t> m_values;
};

}  // namespace Tolvex

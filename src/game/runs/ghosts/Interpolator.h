#pragma once

namespace Scrimlands {

/// Reads a recorded value between two frames. An offset counts floats from the value's first.
class Interpolator {
public:
    Interpolator(float t, int index0, int index1, std::span<const float> source)
        : m_t(t), m_index0(index0), m_index1(index1), m_source(source) {}

    /// Extrapolates outside the two frames.
    float Read(int offset) const;
    float2 ReadFloat2(int offset) const { return {Read(offset), Read(offset + 1)}; }
    float3 ReadFloat3(int offset) const { return {ReadFloat2(offset), Read(offset + 2)}; }
    float4 ReadFloat4(int offset) const { return {ReadFloat3(offset), Read(offset + 3)}; }
    /// Turns the short way, and does not extrapolate.
    quaternion ReadQuaternion(int offset) const;

private:
    float At(int index) const;

    float m_t;
    int m_index0;
    int m_index1;
    std::span<const float> m_source;
};

}  // namespace Scrimlands

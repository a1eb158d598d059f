#pragma once

namespace engine {

/// A small pseudo-random generator that gives the same numbers for a seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(uint32_t seed) { InitState(seed); }

    void InitState(uint32_t seed);

    uint32_t NextBits();
    /// In 0..1, both ends included.
    float Value();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    float2 InsideUnitCircle();
    float3 InsideUnitSphere();

private:
    uint64_t m_state = 0;
};

}  // namespace engine

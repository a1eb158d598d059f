/*
 * Computes density bytes from 0 to 255 for single points: a fixed wave of ground, and spheres and
 * discs that are drawn or erased. Each `Execute` reads the point at its index and writes only the
 * value at that index, so the calls for different indices do not depend on each other. Drawing and
 * erasing share the same falloff and differ in how they combine it with the old value.
 */
#include "framework/levels/brushes/PointValueJobs.h"

namespace Tolvex {
namespace {

constexpr float FULL = 255;

// Falls evenly from 255 at the center to 0 at the radius: distance 1 of radius 4 gives 0.75 * 255
// = 191.25, cut to 191. A radius of 0 fails the test, so it is never divided by.
uint8_t Falloff(float distance, float radius) {
    return distance < radius ? static_cast<uint8_t>((1 - distance / radius) * FULL) : 0;
}

// The thickness is measured to each side of the center, so the disc is twice as deep in z.
uint8_t DiscValue(float3 fromCenter, float radius, float thickness) {
    return std::abs(fromCenter.z) <= thickness ? Falloff(glm::length(float2(fromCenter)), radius) : 0;
}

void Draw(uint8_t& value, uint8_t strength) {
    value = std::max(value, strength);
}

void Erase(uint8_t& value, uint8_t strength) {
    // Subtracts no more than is there, as an unsigned byte would wrap: 50 erased by 191 ends at 0.
    value -= std::min(value, strength);
}

}  // namespace

void DrawSinWaveJob::Execute(size_t index) const {
    constexpr float START_HEIGHT = 20, LENGTH = 250, HALF_DEPTH = 3;
    constexpr float WAVE_HEIGHT = 1.2f, UNITS_PER_RADIAN = 4;
    constexpr float SOLID_BELOW = 4;

    const float3 point = m_points[index];
    const float surface = START_HEIGHT * (1 - point.x / LENGTH) + WAVE_HEIGHT * std::sin(point.x / UNITS_PER_RADIAN);
    // Density grows over the first 4 units below the surface. At x 0 the surface lies at 20, so a
    // point at y 18 has depth 2 and gets 127.
    const float depth = std::clamp(surface - point.y, 0.0f, SOLID_BELOW);
    // Replaces the old value, unlike the other jobs, and clears points outside the slab.
    m_values[index] = std::abs(point.z) <= HALF_DEPTH ? static_cast<uint8_t>(depth / SOLID_BELOW * FULL) : 0;
}

void DrawSphereJob::Execute(size_t index) const {
    Draw(m_values[index], Falloff(glm::distance(m_points[index], m_worldPosition), m_radius));
}

void DrawCircleJob::Execute(size_t index) const {
    const float3 point = m_points[index];
    // Points on the limits still count as inside; those beyond keep their value.
    if (glm::any(glm::lessThan(point, m_limitMin)) || glm::any(glm::greaterThan(point, m_limitMax))) return;
    Draw(m_values[index], DiscValue(point - m_worldPosition, m_radius, m_thickness));
}

void EraseSphereJob::Execute(size_t index) const {
    Erase(m_values[index], Falloff(glm::distance(m_points[index], m_worldPosition), m_radius));
}

void EraseCircleJob::Execute(size_t index) const {
    Erase(m_values[index], DiscValue(m_points[index] - m_worldPosition, m_radius, m_thickness));
}

}  // namespace Tolvex

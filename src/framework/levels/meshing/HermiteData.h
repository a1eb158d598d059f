#pragma once

/// Where a surface crosses the edges of a cell and which way it faces there, and the ways to make one vertex of that.
namespace Tolvex::HermiteData {

struct Crossing {
    float3 position;
    float3 normal;
};

using Crossings = std::span<const Crossing>;
/// At the corners of a cell, in the order of `MarchingTables::EDGE_OFFSETS`.
using CornerValues = std::array<float, 8>;

inline constexpr int MAX_PARTICLE_ITERATIONS = 50;

/// The value at a point of the cell, whose coordinates are clamped to 0..1.
float InterpolateDensity(const CornerValues& values, float3 point);
/// The direction in which the values grow at a point of the cell; zero where they do not.
float3 CalculateNormal(const CornerValues& values, float3 point);
/// The unit vector of the largest component. Ties go to the later axis, and zero stays zero.
float3 ConvertToDominantAxis(float3 vector);
/// How far from the first value to the second the zero lies; one half when they are equal.
float ZeroCrossing(float from, float to);

/// Lets a particle fall towards the planes of the crossings in ever shorter steps, until the square of the force on it
/// is below `threshold`.
float3 WalkParticle(Crossings crossings, float3 start, float threshold);

// Each of these gives zero for no crossings.

/// The mean of the positions.
float3 RoundedVertexFromHermiteData(Crossings crossings);
/// The walk from the mean. This is the one that terrain is made with.
float3 SchmitzVertexFromHermiteData(Crossings crossings, float threshold);
/// The walk from the mean weighted by the normals' lengths, until the force itself is below `threshold`.
float3 WeightedVertexPlacement(Crossings crossings, float threshold);
/// The same, with more weight for a crossing whose normal differs from the others.
float3 WeightedVertexPlacementWithSpikiness(Crossings crossings, float threshold, float spikinessFactor);
/// That weighted mean in the plane z = 0, without a walk.
float3 FlattenedVertexPlacement(Crossings crossings, float spikinessFactor);
/// The mean weighted by nearness to a centre.
float3 SmoothPosition(float3 center, Crossings crossings);

constexpr float CubicInterpolation(float a, float b, float t) {
    return (b - a) * t * t * t + a * t * t + a * t;
}

}  // namespace Tolvex::HermiteData

/*
 * Places a cell's vertex from the points where the surface crosses its edges, and supplies the
 * interpolation and gradients that such crossings are made from. The placements share two steps: a
 * weighted mean of the positions picks a start, and WalkParticle then moves it towards the planes
 * of the crossings. They differ in the weights, in how they read the threshold and in whether they
 * walk at all. Nothing is kept between calls.
 */
#include "framework/levels/meshing/HermiteData.h"

namespace Tolvex::HermiteData {
namespace {

/// How far to each side of a point its gradient is sampled, in cells.
constexpr float SAMPLE_REACH = 0.05f;

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

template <class Weigh>
float3 WeightedMean(Crossings crossings, Weigh weigh) {
    float3 sum;
    float total = 0;
    for (const Crossing& crossing : crossings) {
        const float weight = weigh(crossing);
        sum += crossing.position * weight;
        total += weight;
    }
    // With no crossings, or with weights that are all zero, there is nothing to divide by, and the
    // answer is the origin.
    return total > 0 ? sum / total : float3();
}

// Each other crossing adds 0 when its normal is parallel or opposite and 1 when it is
// perpendicular. With unit normals along x, x and y and a factor of 1, the weights are 2, 2 and 3,
// which pulls the mean towards the odd one out.
float3 SpikyMean(Crossings crossings, float spikinessFactor) {
    return WeightedMean(crossings, [&](const Crossing& crossing) {
        const float3 direction = engine::NormalizeSafe(crossing.normal);
        float spikiness = 0;
        for (const Crossing& other : crossings) {
            if (&other != &crossing)
                spikiness += 1 - std::abs(glm::dot(direction, engine::NormalizeSafe(other.normal)));
        }
        return glm::length(crossing.normal) + spikinessFactor * spikiness;
    });
}

}  // namespace

float InterpolateDensity(const CornerValues& values, float3 point) {
    const float3 t = glm::clamp(point, 0.0f, 1.0f);
    // The corners run around each face, so corner 3 lies at x = 0 and corner 2 at x = 1. That is
    // why the second pair is swapped.
    const float near = Lerp(Lerp(values[0], values[1], t.x), Lerp(values[3], values[2], t.x), t.y);
    const float far = Lerp(Lerp(values[4], values[5], t.x), Lerp(values[7], values[6], t.x), t.y);
    return Lerp(near, far, t.z);
}

float3 CalculateNormal(const CornerValues& values, float3 point) {
    constexpr float SPAN = 2 * SAMPLE_REACH;
    float3 gradient;
    for (int axis = 0; axis < 3; ++axis) {
        float3 high = point, low = point;
        // Near a border both samples shift inwards, because InterpolateDensity clamps and would
        // flatten the slope. At 0.98 they lie at 0.88 and 0.98, still one SPAN apart, so the
        // division below holds in all three cases.
        if (point[axis] + SAMPLE_REACH > 1) {
            low[axis] -= SPAN;
        } else if (point[axis] - SAMPLE_REACH < 0) {
            high[axis] += SPAN;
        } else {
            high[axis] += SAMPLE_REACH;
            low[axis] -= SAMPLE_REACH;
        }
        gradient[axis] = (InterpolateDensity(values, high) - InterpolateDensity(values, low)) / SPAN;
    }
    const float squaredLength = glm::dot(gradient, gradient);
    return squaredLength > std::numeric_limits<float>::min() ? gradient / std::sqrt(squaredLength) : float3();
}

float3 ConvertToDominantAxis(float3 vector) {
    const float3 squared = vector * vector;
    if (squared.x > squared.y && squared.x > squared.z) return {glm::sign(vector.x), 0, 0};
    return squared.y > squared.z ? float3(0, glm::sign(vector.y), 0) : float3(0, 0, glm::sign(vector.z));
}

// From -1 to 3 the zero lies at 1 / 4 = 0.25. The result stays within 0..1 only if the values do
// not have the same sign.
float ZeroCrossing(float from, float to) {
    return from == to ? 0.5f : -from / (to - from);
}

float3 WalkParticle(Crossings crossings, float3 start, float threshold) {
    if (crossings.empty()) return {};

    float3 particle = start;
    for (int i = 0; i < MAX_PARTICLE_ITERATIONS; ++i) {
        float3 force;
        for (const auto& [position, normal] : crossings) force -= normal * glm::dot(particle - position, normal);
        // Falls from 1 in the first round to 0.02 in the last, so that planes pulling against each
        // other cannot keep the particle swinging.
        const float damping = 1 - static_cast<float>(i) / MAX_PARTICLE_ITERATIONS;
        particle += force * damping / static_cast<float>(crossings.size());
        // Tested after the step, so the particle has already moved by the force that ends the
        // walk. With a threshold of 0 all rounds run.
        if (glm::dot(force, force) < threshold) break;
    }
    return particle;
}

float3 RoundedVertexFromHermiteData(Crossings crossings) {
    return WeightedMean(crossings, [](const Crossing&) { return 1.0f; });
}

float3 SchmitzVertexFromHermiteData(Crossings crossings, float threshold) {
    return WalkParticle(crossings, RoundedVertexFromHermiteData(crossings), threshold);
}

float3 WeightedVertexPlacement(Crossings crossings, float threshold) {
    return WeightedVertexPlacementWithSpikiness(crossings, threshold, 0);
}

float3 WeightedVertexPlacementWithSpikiness(Crossings crossings, float threshold, float spikinessFactor) {
    // Squared because WalkParticle compares with the squared force. A threshold of 0.1 stops this
    // walk below a force of 0.1, but the Schmitz walk, which passes it on as it is, below about
    // 0.32.
    return WalkParticle(crossings, SpikyMean(crossings, spikinessFactor), threshold * threshold);
}

float3 FlattenedVertexPlacement(Crossings crossings, float spikinessFactor) {
    return {float2(SpikyMean(crossings, spikinessFactor)), 0};
}

float3 SmoothPosition(float3 center, Crossings crossings) {
    // A crossing at the centre outweighs all others.
    if (std::ranges::find(crossings, center, &Crossing::position) != crossings.end()) return center;
    // Crossings at distances 1 and 4 weigh 1 and 0.25.
    return WeightedMean(crossings, [&](const Crossing& at) { return 1 / glm::distance(at.position, center); });
}

}  // namespace Tolvex::HermiteData

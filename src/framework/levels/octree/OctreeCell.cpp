/*
 * Samples the field at the corners of a unit cell and turns crossings of its edges into planes for
 * a `QEFSolver`.
 */
#include "framework/levels/octree/OctreeCell.h"

namespace Tolvex::Contouring {

CellSamples::CellSamples(const Sampler& sampler, float3 position) : m_sampler(sampler), m_position(position) {
    for (int k = 0; k < 8; ++k) {
        m_values[k] = sampler.Sample(position + CubeTables::Transformed().cornerDeltas[k]);
        // A value of exactly zero counts as outside, so only negative corners set their bit.
        if (m_values[k] < 0) m_corners |= 1 << k;
    }
}

float3 CellSamples::AddCrossing(int edge, QEFSolver& qef) const {
    const CubeTables& cube = CubeTables::Transformed();
    const auto [a, b, direction] = cube.edgePairs[edge];
    const float3 point =
        m_position + Sampler::GetIntersection(cube.cornerDeltas[a], cube.cornerDeltas[b], m_values[a], m_values[b]);
    const float3 normal = m_sampler.GetNormal(point);
    qef.Add(point, normal);
    return normal;
}

}  // namespace Tolvex::Contouring

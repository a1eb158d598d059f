#pragma once

#include "ui/fonts/msdf/ShapeMSDF.h"

/// Gives edges their channels, so that two which meet at a corner share at most one.
namespace Pravix::MSDF::EdgeColoring {

/// Edges that meet at less than `angleThreshold` radians form a corner. `seed` varies the colours. A contour with one
/// corner and fewer than three edges has them split in thirds.
void EdgeColoringSimple(ShapeMSDF& shape, float angleThreshold, uint64_t seed);

/// Further strategies, which leave the colours as they are.
inline void EdgeColoringInkTrap(ShapeMSDF&, float /*angleThreshold*/, uint64_t /*seed*/) {}
inline void EdgeColoringByDistance(ShapeMSDF&, float /*angleThreshold*/, uint64_t /*seed*/) {}

/// Both directions have length one.
bool IsCorner(Float2 aDir, Float2 bDir, float crossThreshold);
/// Moves on to another colour of two channels, not `banned`, and uses up some of the seed when there is a choice.
void SwitchColor(EdgeColor& color, uint64_t& seed, EdgeColor banned = BLACK);
float EstimateEdgeLength(const EdgeSegment& segment);

}  // namespace Pravix::MSDF::EdgeColoring

#pragma once

#include <vector>

#include "foundation/math/Bounds.h"
#include "foundation/math/Double2.h"

namespace Kandrel::GeometryUtils {

/// Angles run counter-clockwise from the x axis.
Float2 PointOnArc(float radius, float degrees);
std::vector<Float2> PointsOnCircle(float radius, int segments);

/// The intersection of two boxes. False, with a zero result, when it has no width or no height.
bool Boolean(Bounds area1, Bounds area2, Bounds& result);

/// The length of a quadratic curve, measured as `steps` chords.
float BezierLength(Float2 a, Float2 b, Float2 c, int steps);
double BezierLength(Double2 a, Double2 b, Double2 c, int steps);
/// An estimate from the chord and the control polygon.
float BezierLengthApproximate(Float2 a, Float2 b, Float2 c);

/// Exactly on one line, without any tolerance to speak of.
bool CollinearPoints(Float2 p0, Float2 p1, Float2 p2);
bool CollinearPoints(Double2 p0, Double2 p1, Double2 p2);

/// Whether a point lies in the sector that runs counter-clockwise from `bDirection` to `aDirection`, edges included.
bool PointInsideSector(Float2 origin, Float2 aDirection, Float2 bDirection, Float2 point);

}  // namespace Kandrel::GeometryUtils

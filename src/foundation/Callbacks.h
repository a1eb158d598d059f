#pragma once

#include <functional>

namespace Kandrel {

/// An easing or shaping curve.
using EvaluateFunction = std::function<float(float t)>;

/// True when `object` belongs before `compareTo`.
template <class T>
using CompareCondition = std::function<bool(const T& object, const T& compareTo)>;

}  // namespace Kandrel

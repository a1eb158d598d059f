#pragma once

#include <gmock/gmock.h>

namespace Testing {

/// Matches a vector each of whose components is near the expected one's.
inline testing::Matcher<engine::float3> IsCloseTo(engine::float3 expected, float tolerance = 1e-4f) {
    const auto component = [&](int axis) {
        return testing::ResultOf(
            std::string(1, "xyz"[axis]), [axis](const engine::float3& actual) { return actual[axis]; },
            testing::FloatNear(expected[axis], tolerance));
    };
    return testing::AllOf(component(0), component(1), component(2));
}

}  // namespace Testing

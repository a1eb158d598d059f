#pragma once

#include <string>

namespace Kandrel {

/// The plane a x + b y + c z + d = 0.
struct Plane {
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;

    std::string ToString() const;
};

struct FrustumPlanes {
    Plane left, right, top, bottom, near, far;
};

}  // namespace Kandrel

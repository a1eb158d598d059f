#pragma once

// What every file from the engine upward sees without including it.

#include <filesystem>

#include "engine/math/Math.h"
#include "foundation/Prelude.h"

namespace engine {
using namespace Kandrel;
}

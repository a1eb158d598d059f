#pragma once

// What every file from the application framework upward sees without including it.

#include "ui/Prelude.h"

namespace Tolvex {
using namespace Pravix;
using namespace engine::math_types;
}  // namespace Tolvex

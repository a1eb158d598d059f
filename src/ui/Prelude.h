#pragma once

// What every file from the UI framework upward sees without including it.

#include "engine/Prelude.h"

namespace Pravix {
using namespace Kandrel;
}

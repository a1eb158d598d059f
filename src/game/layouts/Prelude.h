#pragma once

// What every layout sees without including it.

#include "ui/Prelude.h"

// The builder needs the prelude below it.
#include "ui/builder/LayoutAssembly.h"

namespace Scrimlands {
using namespace Pravix;
}

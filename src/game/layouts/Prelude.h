#pragma once

// What every layout sees without including it.

#include "ui/Prelude.h"

namespace Scrimlands {
using namespace Pravix;
}

#pragma once

// What every file of the game's logic, its protocol and the backend sees without including it.

#include "framework/Prelude.h"

namespace Scrimlands {
using namespace Tolvex;
}

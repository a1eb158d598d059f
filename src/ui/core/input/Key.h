#pragma once

#include "engine/input/Key.h"

namespace Pravix {

using engine::Key;
using engine::KEY_COUNT;

}  // namespace Pravix

#pragma once

// Every file of the project sees this header without including it: it is precompiled into each layer's prelude.
// A change here rebuilds everything, so it holds only what nearly every file needs and what seldom changes.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/core.h>

#include "foundation/Bytes.h"
#include "foundation/Errors.h"
#include "foundation/lifetime/Bind.h"
#include "foundation/lifetime/Event.h"
#include "foundation/lifetime/Object.h"

#pragma once

namespace Tolvex {

/// The layer that a screen or popup lives in, from the bottom up.
enum class UIGroup { MAIN, RESOURCE, POPUP, OVERLAY, ERROR };

}  // namespace Tolvex

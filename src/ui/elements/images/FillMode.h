#pragma once

namespace Pravix {

/// How a partial fill grows: behind a moving line, or as a sector round the centre.
enum class FillMode { LINEAR, RADIAL };

}  // namespace Pravix

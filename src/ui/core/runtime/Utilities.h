#pragma once

#include "ui/elements/tree/UIElement.h"

namespace Pravix {

namespace Utils {

/// What follows `base` in a path: at its start, or else as the first folder of that name. None when it is not there.
std::optional<std::string> RelativePath(std::string_view path, std::string_view base);

}  // namespace Utils

namespace Extensions {

/// The number of characters in a decimal text, with its sign.
int Length(int value, bool withSeparator = false);

/// Writes a decimal text and answers its length. The array grows only if it is too short, and the rest of it is
/// cleared. A `separator` other than 0 stands between the thousands.
int ToCharArray(int value, std::vector<char>& characters, char separator = 0);

}  // namespace Extensions

namespace ElementExtensions {

/// Measured from the element's origin. Without a mouse, it is the screen's corner that is measured.
Float2 MousePosition(UIElement element);

}  // namespace ElementExtensions

}  // namespace Pravix

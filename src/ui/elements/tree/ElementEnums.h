#pragma once

namespace Pravix {

/// How an element's colour combines with the render colour of its parent.
enum class InheritColor { OFF, MULTIPLY, ADD };

/// What an element's layer offset is counted from.
enum class LayerOrigin { PARENT, ZERO };

/// A viewport clips its subtree, whose coordinates then start at the viewport's origin.
enum class ViewportMode { OFF, ON };

}  // namespace Pravix

#pragma once

namespace Pravix {

enum class TextWrapMode { OFF, WRAP, JUSTIFY };

/// What becomes of glyphs outside the element: drawn, left out, or cut at its edge.
enum class TextOverflow { OVERFLOW, TRUNCATE, CLIP };

enum class TextHorizontalAlignment { LEFT, CENTER, RIGHT };
enum class TextVerticalAlignment { TOP, MIDDLE, BOTTOM };
enum class CaseConversion { OFF, UPPERCASE, LOWERCASE };

}  // namespace Pravix

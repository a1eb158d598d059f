#pragma once

#include "game/layouts/tokens/ResourceWidgets.h"

// What a mentor's card and page have in common.

namespace Scrimlands {

/// A tile with a small caption over its main content, which the caller adds.
ElementBuilder CaptionedTile(ElementBuilder row, std::string_view name, const char* caption, Color captionColor);

/// The black tile that says "locked".
ElementBuilder LockTile(ElementBuilder row);

/// Fills an element with a price in mentor points.
PartBuilder<ResourceCostUIA> MentorPrice(ElementBuilder plate);

}  // namespace Scrimlands

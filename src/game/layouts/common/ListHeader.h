#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// What a list header's parameters drive.
struct ListHeaderSettings {
    Setting<Color> bannerColor;
    Setting<Color> lineColor;
    Setting<std::string> styleIcon;
    Setting<std::string> headerText;
    Setting<std::string> count;
    /// The preset of both texts; empty leaves the font's own.
    std::string_view preset;
};

/// The banner above a list of cards: a coloured fill with a line along its foot, a style icon, an uppercase heading
/// and a count at the right. It returns the banner's fill.
ImageBuilder ListHeader(ElementBuilder base, const ListHeaderSettings& s);

}  // namespace Scrimlands

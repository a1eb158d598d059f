/*
 * Builds two decorations that tiles share, a hollow outline and a round count badge, and answers
 * elements so that callers can go on chaining.
 */
#include "game/layouts/track/overview/TileParts.h"

namespace Scrimlands {

ElementBuilder TileOutline(ElementBuilder tile, std::string_view name, const Ruler& reach, Color color) {
    return tile.Child(name, reach, reach).Image(Solids::ROUNDED_RECT).Stretch(8).OnlyEdges().Color(color).Element();
}

ElementBuilder TileBadge(ElementBuilder badge, Setting<Color> outline, Setting<Color> fill,
                         Setting<std::string> count) {
    // The padding makes the ring: the fill lies 5 units inside the outline's circle, so a badge of
    // 50 has a fill of 40.
    badge.Padding(5).Image(Solids::CIRCLE).Color(outline).Clipping();
    badge.Child("fill").Image(Solids::CIRCLE).Color(fill);
    auto text = badge.Child("text", Anchored().Margins(4), Anchored().Margins(4));
    text.Text(count).Font(FontPaths::COND_BOLD).AutoSize().Center().Middle().Underlay().UnderlayWeight(0.3f);
    return text;
}

}  // namespace Scrimlands

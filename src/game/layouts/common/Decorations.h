#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// A status picture in a card's top right corner, which stands upright on a slanted plate.
ElementBuilder CornerIcon(ElementBuilder card, std::string_view name, std::string_view frame, const Ruler& horizontal,
                          const Ruler& vertical);

/// The child "icon_check", the tick of a claimed card.
ElementBuilder ClaimedTick(ElementBuilder card);

/// The deep blue that fades in towards the top edge of a screen.
ElementBuilder TopFade(ElementBuilder screen, std::string_view name);
ElementBuilder BottomFade(ElementBuilder screen, std::string_view name);

/// The dark band, fading out to the right, that a name written over a portrait stands on. Made before the name, it is
/// drawn under it, along the bottom of the container; it starts `reachLeft` before the container's content.
ElementBuilder NamePlate(ElementBuilder container, float reachLeft = 0);

/// The tail on the left edge of a speech bubble, at a share of its height.
void BubbleTail(ElementBuilder bubble, float height);

/// The black strip below a speech bubble.
void BubbleShadow(ElementBuilder bubble, float rightMargin = 0);

}  // namespace Scrimlands

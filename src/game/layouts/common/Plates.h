#pragma once

#include "game/layouts/common/Design.h"

namespace Pravix {
class RawImage;
}

// The flat look of the lobby and its menus: square plates with black borders, and the lettering on them.

namespace Scrimlands {

namespace FontPaths {
inline constexpr char HEADING[] = "AvenirNext-Bold";
inline constexpr char HEADING_ALTERNATE[] = "AvenirNext-Bold_TEST";
inline constexpr char BODY[] = "AvenirNext-DemiBold";
inline constexpr char NUMBERS[] = "AvenirNextCondensed-DemiBold-NUMBERS";
inline constexpr char INPUT[] = "ChakraPetch-Bold SDF";
}  // namespace FontPaths

namespace Presets {
inline constexpr char HEADING[] = "cu8PgTDdG0-X4x1";
inline constexpr char BODY[] = "M51t4j5KpUiW6WA";
inline constexpr char NUMBERS[] = "3mJP95sf5k2eA3o";
}  // namespace Presets

/// A plain fill over the whole element, white until it is given a colour.
ImageBuilder FlatFill(ElementBuilder element);

/// A black border along the inside of the element's edges.
ImageBuilder FlatBorder(ElementBuilder element, Bounds widths);
ImageBuilder FlatBorder(ElementBuilder element, float width);

// Texts in a font together with the preset that goes with it.

TextBuilder HeadingText(ElementBuilder element, Setting<std::string> content);
TextBuilder BodyText(ElementBuilder element, Setting<std::string> content);
/// An amount in narrow digits, at the right of its element and as large as fits.
TextBuilder AmountText(ElementBuilder element, Setting<std::string> content);

/// Lifts both limits of a text's automatic size.
TextBuilder WithoutSizeLimits(TextBuilder text);

/// Gives a menu the sketch that it was laid out over, which is never drawn.
void HiddenWireframe(ElementBuilder base, Exposed<Pravix::RawImage>& exposed);

}  // namespace Scrimlands

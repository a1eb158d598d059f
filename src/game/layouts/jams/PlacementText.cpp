/*
 * Nests a centred, upright header in the given box at the caller's text size; "8th" is a sample,
 * and the returned builder lets the caller bind the header.
 */
#include "game/layouts/jams/PlacementText.h"

namespace Scrimlands {

PartBuilder<ZVTextHeaderUIA> PlacementText(ElementBuilder box, float size) {
    return box.Nest<ZVTextHeaderUIA>("ZV Text Header", {.m_textString = "8th",
                                                        .m_textFontSize = size,
                                                        .m_textAlignH = Text::HorizontalAlignment::CENTER,
                                                        .m_shear = false});
}

}  // namespace Scrimlands

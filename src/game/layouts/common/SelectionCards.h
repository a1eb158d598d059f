#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"

// The pieces of the popups in which the player picks one of a row of tall slanted cards.

namespace Scrimlands {

/// The row above the cards.
ElementBuilder SelectionHeader(ElementBuilder body, float rightPadding);

/// The header's child "info_box", with the slanted plate on which the choice is explained.
PartBuilder<ZVButtonBaseUIA> SelectionInfoPlate(ElementBuilder header);

/// The centred row for the cards, which takes the rest of the body.
ElementBuilder SelectionCardRow(ElementBuilder body);

/// The upright face of a card, whose height is a share of the row's.
ElementBuilder SelectionCardFace(ElementBuilder card, std::string_view name, Setting<float> height);

/// What hangs below the face while the card is selected.
ElementBuilder SelectionDetails(ElementBuilder card, Setting<bool> selected);

/// The room that a card leaves below itself.
ElementBuilder SelectionCardFoot(ElementBuilder card);

}  // namespace Scrimlands

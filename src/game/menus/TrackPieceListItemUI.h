#pragma once

#include "game/layouts/track/TrackPieceList.h"
#include "game/menus/BaseUI.h"

namespace Scrimlands {

/// A row of a track-piece list. Nothing in the game makes one yet.
class TrackPieceListItemUI : public BaseUI<TrackPieceListItemUIA> {
public:
    explicit TrackPieceListItemUI(UIElement _parent) : BaseUI(_parent) {}
};

}  // namespace Scrimlands

#pragma once

#include "ui/elements/layout/Axle.h"

namespace Scrimlands {

/// What the track overview shows: the lane alone, a piece with its catalog, or a spot with its catalog.
enum class TrackOverviewState { Lobby = 0, TrackPieceSelected = 1, SpotSelected = 2 };

/// What the six buttons of the track overview show in a state: each shown, hidden or left as it is, and lit, plain or
/// left as it is; and how their columns are laid out.
struct TrackOverviewButtons {
    enum Button { GO, DONE, BEST_BLOCKS, BEST_TRICKS, RANDOMISE, CLEAR_TRICKS, COUNT };

    /// From the state, and the better pieces and better tricks that the cards counted.
    static TrackOverviewButtons Plan(TrackOverviewState state, bool isJam, int betterBlocks, int betterTricks);

    std::array<std::optional<bool>, COUNT> shown;
    std::array<std::optional<bool>, COUNT> highlighted;
    Axle direction = Axle::HORIZONTAL;
    float bottomPadding = 0;
};

}  // namespace Scrimlands

#pragma once

#include "game/menus/base/MenuBaseState.h"

namespace Scrimlands::LaneEdits {

/// Puts the five pieces of a lane (places 1 to 5, between its start and end blocks) into the one fixed shuffled
/// order. A lane too short for five pieces is left as it is, and the answer is false.
template <class T>
bool ShufflePieces(std::vector<T>& lane) {
    if (int(lane.size()) < MenuBaseState::LANE_BLOCK_COUNT) return false;
    const auto first = lane.begin() + MenuBaseState::FIRST_PIECE_INDEX;
    const std::vector<T> pieces(first, first + MenuBaseState::PIECE_COUNT);
    const std::vector<int> order = MenuBaseState::GenerateShuffledSequence(0, MenuBaseState::PIECE_COUNT - 1);
    for (size_t k = 0; k < order.size(); ++k) first[ptrdiff_t(k)] = pieces[size_t(order[k])];
    return true;
}

/// Swaps two places; false, with no change, for a place outside the lane.
template <class T>
bool Swap(std::vector<T>& lane, int index1, int index2) {
    const auto inside = [&](int index) { return index >= 0 && index < int(lane.size()); };
    if (!inside(index1) || !inside(index2)) return false;
    std::swap(lane[size_t(index1)], lane[size_t(index2)]);
    return true;
}

/// Where each block info goes when a lane is rebuilt from a list: the place, and the index of the info. Five infos
/// replace the pieces, from place 5 down; seven the whole lane, from place 6 down. None for any other count, or for
/// a lane too short to take them.
std::optional<std::vector<std::pair<int, int>>> ReplacementPlan(int infoCount, int laneSize, bool randomizeOrder);

}  // namespace Scrimlands::LaneEdits

// The number sequences of the block shuffle, which always starts from the same seed.

#include "game/menus/base/LaneEdits.h"

namespace Scrimlands {

namespace {

// Zero maps to zero, so the state must start nonzero: from zero the shuffle would pick index 0 at
// each step.
uint32_t XorShift(uint32_t state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

void CheckBounds(int min, int max) {
    if (max < min) throw std::invalid_argument("Min cannot be greater than Max.");
}

}  // namespace

// Sequences

std::vector<int> MenuBaseState::GenerateShuffledSequence(int min, int max) {
    CheckBounds(min, max);
    std::vector<int> sequence = GenerateLinearSequence(min, max);
    if (sequence.size() < 2) return sequence;
    // The state is local and starts from the fixed seed, so equal bounds give the same order on
    // each call.
    uint32_t state = XorShift(m_seed);
    for (size_t i = sequence.size() - 1; i >= 1; --i) {
        const uint32_t t = state;
        state = XorShift(state);
        // Scales a 32-bit value to 0..i without a division: for t = 2^31 and i = 4 the result is
        // 2.
        const auto j = size_t((uint64_t(t) * uint64_t(i + 1)) >> 32);
        std::swap(sequence[i], sequence[j]);
    }
    return sequence;
}

std::vector<int> MenuBaseState::GenerateLinearSequence(int min, int max) {
    CheckBounds(min, max);
    std::vector<int> sequence;
    // The 64-bit arithmetic keeps the size from overflowing and lets the loop end when max is the
    // largest int.
    sequence.reserve(size_t(int64_t(max) - min + 1));
    for (int64_t value = min; value <= max; ++value) sequence.push_back(int(value));
    return sequence;
}

std::optional<std::vector<std::pair<int, int>>> LaneEdits::ReplacementPlan(int infoCount, int laneSize,
                                                                           bool randomizeOrder) {
    const bool pieces = infoCount == MenuBaseState::PIECE_COUNT;
    if ((!pieces && infoCount != MenuBaseState::LANE_BLOCK_COUNT) || laneSize < MenuBaseState::LANE_BLOCK_COUNT) {
        return std::nullopt;
    }
    const std::vector<int> order = MenuBaseState::GenerateShuffledSequence(0, infoCount - 1);
    // Positions count down from here. A plan for pieces ends at 1 and leaves position 0 out; a
    // plan for the whole lane ends at 0.
    const int start = pieces ? MenuBaseState::PIECE_COUNT : MenuBaseState::LANE_BLOCK_COUNT - 1;
    std::vector<std::pair<int, int>> plan;
    for (int k = 0; k < infoCount; ++k) plan.emplace_back(start - k, randomizeOrder ? order[size_t(k)] : k);
    return plan;
}

}  // namespace Scrimlands

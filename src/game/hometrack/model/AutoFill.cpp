/*
 * Fills a track in two independent steps: ChoosePieces picks five pieces whose styled spots suit
 * the tricks at hand, and PlaceTricks puts tricks into the spots. Both are greedy and work on
 * their own copies of the containers, using up tricks as they go so that none is counted or placed
 * twice.
 */
#include "game/hometrack/model/AutoFill.h"

#include "framework/app/Log.h"
#include "game/protocol/gamedata/Catalogues.h"

namespace Scrimlands::AutoFill {

namespace {

constexpr size_t PIECES_TO_CHOOSE = 5;
/// The styled spots that a piece must be able to fill in the first walk.
constexpr int FIRST_THRESHOLD = 2;

// Spots without a style, or with one that does not parse, are left out, so a piece may end up with
// no spots here and still be chosen in the last walk.
BlockInfo InfoOf(const TrackPieceResponseData& piece) {
    BlockInfo info{piece.id, piece.blockId};
    for (const TrackPieceSpotData& spot : piece.spots) {
        if (spot.style.empty()) continue;
        std::string upper = spot.style;
        for (char& letter : upper) letter = char(std::toupper(letter));
        const std::optional<TrickStyle> style = engine::ParseEnum<TrickStyle>(upper);
        if (!style) continue;  // no trick could ever match it
        info.spots.push_back({*style, spot.styleMultiplier});
        ++info.spotCounts[*style];
    }
    return info;
}

/// How many of the piece's styled spots the tricks that are left could fill, counting each style only when all of
/// its spots can be.
int Matches(const BlockInfo& info, const std::map<TrickStyle, int>& trickCounts) {
    int sum = 0;
    for (const auto& [style, count] : info.spotCounts) {
        const auto tricks = trickCounts.find(style);
        // All or nothing for each style: two spots of a style with only one such trick left add 0,
        // not 1.
        if (tricks != trickCounts.end() && tricks->second >= count) sum += count;
    }
    return sum;
}

}  // namespace

std::optional<std::vector<BlockInfo>> ChoosePieces(std::vector<TrackPieceResponseData> pieces,
                                                   std::map<TrickStyle, int> trickCounts) {
    if (pieces.size() < PIECES_TO_CHOOSE) {
        Log::Error("not enough available blocks for track autofill");
        return std::nullopt;
    }
    // Ascending order, but the walk below starts at the back, so pieces with the most spots are
    // tried first.
    std::ranges::stable_sort(pieces, {}, [](const TrackPieceResponseData& piece) { return piece.spots.size(); });
    std::vector<BlockInfo> candidates;
    for (const TrackPieceResponseData& piece : pieces) candidates.push_back(InfoOf(piece));

    std::vector<BlockInfo> selected;
    int matched = 0;
    // The threshold falls from 2 to 1 to 0. At 0 every piece passes, so the size check above
    // guarantees that this loop ends.
    for (int threshold = FIRST_THRESHOLD; selected.size() < PIECES_TO_CHOOSE; --threshold) {
        for (int candidate = int(candidates.size()) - 1; candidate >= 0 && selected.size() < PIECES_TO_CHOOSE;
             --candidate) {
            const int sum = Matches(candidates[size_t(candidate)], trickCounts);
            if (sum < threshold) continue;
            BlockInfo chosen = std::move(candidates[size_t(candidate)]);
            // Erasing while walking down only shifts entries that were already visited.
            candidates.erase(candidates.begin() + candidate);
            for (const auto& [style, count] : chosen.spotCounts) {
                int& left = trickCounts[style];
                // The minimum keeps a count from going below zero, also for a style that had no
                // entry and starts at 0 here.
                left -= std::min(left, count);
            }
            matched += sum;
            selected.push_back(std::move(chosen));
        }
    }
    Log::Warning(fmt::format("selected blocks: {}, matched tricks: {}", selected.size(), matched));
    return selected;
}

void PlaceTricks(std::vector<Ptr<Spot>> spots, std::map<SpotType, Tricks> pools) {
    for (const Ptr<Spot>& spot : spots) spot->RemoveTricks();
    // Spots with a high multiplier choose first, while the pools are still full.
    std::ranges::stable_sort(spots, std::greater<>(), &Spot::StyleMultiplier);

    size_t filled = 0;
    const auto pass = [&](bool matchStyle) {
        for (const Ptr<Spot>& spot : spots) {
            if (spot->Tricks().front()) continue;
            const auto pool = pools.find(spot->Type());
            if (pool == pools.end() || pool->second.empty()) continue;
            Tricks& tricks = pool->second;
            auto choice = tricks.begin();
            // A spot without a style takes the pool's first trick already in the matching pass.
            if (matchStyle && spot->Style() != TrickStyle::NONE) {
                choice = std::ranges::find_if(tricks,
                                              [&](const Ptr<Trick>& trick) { return trick->style == spot->Style(); });
                if (choice == tricks.end()) continue;
            }
            spot->SetTrick(0, *choice);
            tricks.erase(choice);
            ++filled;
        }
    };
    pass(true);
    // The second pass fills the spots still empty with whatever their type's pool has left,
    // regardless of style; a spot whose pool has run out stays empty.
    if (filled < spots.size()) pass(false);
}

}  // namespace Scrimlands::AutoFill

#pragma once

#include "game/runs/level/Spot.h"

namespace Scrimlands {

struct TrackPieceResponseData;

/// The rules by which a lane is filled for the player.
namespace AutoFill {

struct SpotInfo {
    TrickStyle style = TrickStyle::NONE;
    std::optional<float> styleMultiplier;
};

/// A track piece, with its styled spots.
struct BlockInfo {
    /// The piece's id.
    std::string levelId;
    std::string blockId;
    std::vector<SpotInfo> spots = {};
    std::map<TrickStyle, int> spotCounts = {};
};

/// The five pieces whose styled spots the player can best fill, given how many tricks there are for each style. None
/// when there are fewer than five to choose from.
std::optional<std::vector<BlockInfo>> ChoosePieces(std::vector<TrackPieceResponseData> pieces,
                                                   std::map<TrickStyle, int> trickCounts);

/// Empties the spots, and puts a trick into the first slot of each, no trick twice. Styled spots choose first, and
/// prefer their own style. Each pool begins with its best trick.
void PlaceTricks(std::vector<Ptr<Spot>> spots, std::map<SpotType, Tricks> pools);

}  // namespace AutoFill
}  // namespace Scrimlands

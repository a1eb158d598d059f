#pragma once

#include "engine/serialization/Json.h"
#include "game/meta/cosmetics/VisualCosmeticSet.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

/// One ride of a lane, as the autopilot rode it.
struct RecordedRide {
    bool finished = false;
    int score = 0;
    /// The ghost file.
    Bytes ghost;
    /// Where and how a ride that did not finish stopped.
    std::string stop;
    /// The tricks of the spots' slots that the ride performed, in their order.
    std::vector<std::string> spotTricks;
};

/// How a rival rides a lane, so that the rides of one lane differ in their line and their score.
struct RiderStyle {
    /// Hops for a quick trick, or a runner's front flip, on open ground.
    bool hops = true;
    /// The tricks that it puts on each spot, at most.
    int tricksPerSpot = 99;
    /// How many of the best tricks that fit it leaves to others.
    int skippedTricks = 0;
    /// Leaves every this many-th spot of the lane empty, as a player who has not filled them all does; 0 fills every
    /// one.
    int emptySpotEvery = 0;
    /// The steps that it waits at the start before it rides.
    int startDelaySteps = 0;
    /// What the ghost wears; without one it shows the look of whoever replays it.
    std::optional<VisualCosmeticSet> look;

    /// The rides that a lane is ridden in, each a little plainer than the one before it.
    static RiderStyle Numbered(int index);
    static constexpr int COUNT = 4;
};

/// A block of a lane, and where the track puts its origin.
struct LaneBlock {
    std::string id;
    float3 origin;
};

/// Rides lanes of built blocks with the autopilot, on the blocks' own terrain and through their spots, with the
/// tricks that a player would put on those and the rider rigs of a built catalog, each in a world of its own without
/// a game, and records them as the game records a run: its score, and its ghost. This is how the rivals of the jams
/// get their rides.
class LaneRecorder {
public:
    /// `checkout` holds the content's sources; `catalog` is the built catalog with the rigs.
    LaneRecorder(std::filesystem::path checkout, std::filesystem::path catalog);

    /// The blocks lie where the track puts them, in its lane of the sport. Fails when the run never goes live.
    RecordedRide Ride(Sport sport, const std::vector<LaneBlock>& blocks, const RiderStyle& style = {}) const;

private:
    std::filesystem::path m_checkout;
    std::filesystem::path m_catalog;
};

}  // namespace Scrimlands

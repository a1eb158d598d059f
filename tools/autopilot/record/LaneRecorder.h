#pragma once

#include "engine/serialization/Json.h"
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
    RecordedRide Ride(Sport sport, const std::vector<LaneBlock>& blocks) const;

private:
    std::filesystem::path m_checkout;
    std::filesystem::path m_catalog;
};

}  // namespace Scrimlands

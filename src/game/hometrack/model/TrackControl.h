#pragma once

#include "game/hometrack/model/DeckData.h"
#include "game/hometrack/model/LaneControl.h"

namespace Scrimlands {

class Level;
class TrickManager;

/// A loaded track as lanes of blocks with their spots, be it the player's own or a jam's.
class TrackControl : public Object {
public:
    /// Sorts the level's blocks into the three lanes. Their spots are found by `LaneControl::UpdateSpotLists`.
    explicit TrackControl(Ptr<Scrimlands::Level> level);

    Scrimlands::Level& Level() const { return *m_level; }
    /// Freerun, skate, BMX.
    const std::vector<Ptr<LaneControl>>& Lanes() const { return m_lanes; }
    /// Throws `std::out_of_range` for NONE.
    LaneControl& Lane(Sport sport) const;

    DeckData GetDeck() const;
    /// Puts a deck's tricks on the spots, and clears nothing. What is unknown, or no longer fits, is skipped.
    void SetDeck(const std::optional<DeckData>& deck);
    /// The same, with the tricks of a catalogue.
    void SetDeck(const std::optional<DeckData>& deck, const TrickManager& catalogue);

    void UpdateTrackPiecePositions(Sport sport) { Lane(sport).RePositionBlocks(); }

private:
    Ptr<Scrimlands::Level> m_level;
    std::vector<Ptr<LaneControl>> m_lanes;
};

}  // namespace Scrimlands

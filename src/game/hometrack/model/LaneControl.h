#pragma once

#include "game/hometrack/model/AutoFill.h"
#include "game/hometrack/model/LevelControl.h"

namespace Scrimlands {

class TrackControl;

/// One sport's row of blocks. To change it: read the track's deck, change the blocks, `RePositionBlocks`,
/// `UpdateSpotPositions`, and set the deck again.
class LaneControl : public Object {
public:
    using BlockInfo = AutoFill::BlockInfo;
    using SpotInfo = AutoFill::SpotInfo;

    LaneControl(TrackControl& track, Scrimlands::Sport sport, float3 offset);

    TrackControl& Track() const { return *m_track; }
    Scrimlands::Sport Sport() const { return m_sport; }
    /// Its origin.
    float3 Offset() const { return m_offset; }

    /// From left to right.
    std::vector<Ptr<LevelControl>>& Blocks() { return m_blocks; }
    const std::vector<Ptr<LevelControl>>& Blocks() const { return m_blocks; }
    /// Adds a block to the track, with its content. False, with no change, when the level store lacks it.
    bool InsertBlock(int index, const std::string& blockId, float3 position = {});
    /// The same, where another block is now.
    bool ReplaceBlock(int index, const std::string& blockId);
    void RemoveBlock(int index);
    /// Lays the blocks edge to edge, outward from the anchor.
    void RePositionBlocks();

    /// Brings the world's transforms up to date, and then the lists.
    void UpdateSpotPositions();
    /// Finds the start, the finish, the spots and the waypoints anew. The new spots are empty.
    void UpdateSpotLists();

    bool HasStartEntity() const { return m_hasStartEntity; }
    bool HasEndEntity() const { return m_hasEndEntity; }
    /// Infinite when there is no marker.
    float3 StartPosition() const { return m_startPosition; }
    float3 EndPosition() const { return m_endPosition; }
    /// For a lane without blocks, whose level is ridden as it is.
    void SetStartAndEnd(float3 start, float3 end);
    /// The seams, the start, the finish and the spots, from left to right.
    const std::vector<float3>& Waypoints() const { return m_waypoints; }

    const std::vector<Ptr<Spot>>& AllSpots() const { return m_allSpots; }
    const std::vector<Ptr<AirSpot>>& AirSpots() const { return m_airSpots; }
    const std::vector<Ptr<GrindSpot>>& GrindSpots() const { return m_grindSpots; }
    const std::vector<Ptr<VaultSpot>>& VaultSpots() const { return m_vaultSpots; }
    // Each is null for an entity that is no such spot of this lane.
    AirSpot* GetAirSpot(engine::Entity entity) const;
    GrindSpot* GetGrindSpot(engine::Entity entity) const;
    VaultSpot* GetVaultSpot(engine::Entity entity) const;

    /// The player's five best pieces; none with fewer than five.
    std::optional<std::vector<BlockInfo>> GetAutoFilledTrackPieces() const;
    /// Puts the player's best tricks on the spots.
    void AutoFillDeck();

private:
    void FindStartAndEnd();
    void CollectSpots();
    void CollectWaypoints();

    Weak<TrackControl> m_track;
    Scrimlands::Sport m_sport;
    float3 m_offset;
    std::vector<Ptr<LevelControl>> m_blocks;
    bool m_hasStartEntity = false;
    bool m_hasEndEntity = false;
    float3 m_startPosition;
    float3 m_endPosition;
    std::vector<Ptr<Spot>> m_allSpots;
    std::vector<Ptr<AirSpot>> m_airSpots;
    std::vector<Ptr<GrindSpot>> m_grindSpots;
    std::vector<Ptr<VaultSpot>> m_vaultSpots;
    std::vector<float3> m_waypoints;
};

}  // namespace Scrimlands

#pragma once

#include "game/runs/level/Spot.h"

namespace Scrimlands {

class LaneControl;

/// One block of a lane.
class LevelControl : public Object {
public:
    /// Takes the block's handle in the track's `SubLevelFeature`.
    LevelControl(LaneControl& lane, engine::Entity levelEntity);

    LaneControl& Lane() const { return *m_lane; }
    engine::Entity LevelEntity() const { return m_levelEntity; }
    /// The block's level id.
    const std::string& BlockId() const { return m_blockId; }
    /// The id of the track piece that uses the block; empty for a start or end block.
    const std::string& LevelId() const { return m_levelId; }

    float3 GetWorldPosition() const;
    /// Where a rider enters and leaves it, from its position.
    float3 LeftCornerOffset() const { return m_leftCornerOffset; }
    float3 RightCornerOffset() const { return m_rightCornerOffset; }
    float GetAverateOffsetHeight() const { return (m_leftCornerOffset.y + m_rightCornerOffset.y) * 0.5f; }

    // Each puts one corner of the block at a point, and answers where the other then is.
    float3 PositionToRight(float3 leftCorner);
    float3 PositionToLeft(float3 rightCorner);
    /// Puts its origin at a point, and answers its left and right corners.
    std::pair<float3, float3> PositionTo(float3 position);

    /// From left to right.
    const std::vector<Ptr<Spot>>& Spots() const { return m_spots; }
    /// Makes its spots anew, without tricks, numbering them on from the index that it is given.
    void FindTrickSpots(int& nextSpotIndex);

    /// Its entities are tagged at once, and go at the start of the next frame.
    void DestroyLevel();

private:
    void SetPosition(float3 position);

    Weak<LaneControl> m_lane;
    engine::Entity m_levelEntity;
    std::string m_blockId;
    std::string m_levelId;
    float3 m_leftCornerOffset;
    float3 m_rightCornerOffset;
    std::vector<Ptr<Spot>> m_spots;
};

}  // namespace Scrimlands

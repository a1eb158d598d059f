#pragma once

#include "ui/elements/tree/UIElement.h"

namespace Pravix {
class UpdateLoop;
}

namespace Scrimlands {

class GhostPlayer;
class JamGameState;
class JamGhostSlot;
class Leaderboard;

/// Keeps the ghosts of a jam's leaderboard riding, and can lead the camera along one of them.
class GhostController : public Object {
public:
    /// Where the camera goes, in metres from the ghost that it follows.
    static constexpr float GHOST_FOLLOW_OFFSET = -5;

    /// With a touch area, the ghosts carry badges in it.
    void Init(JamGameState& gameState, UIElement touchArea = {});
    void Destroy();

    /// A ghost that is still loading starts regardless.
    void SetPaused(bool paused);
    void Reset();
    /// Fades out the ghosts that are near the player.
    void UpdateOpacity(float3 playerPosition);
    static float OpacityAt(float distance);

    /// -1 for none.
    int FollowedGhostIndex() const { return m_followGhostIndex; }
    void SetGhostFollow(int index) { m_followGhostIndex = index; }
    void StopGhostFollow() { m_followGhostIndex = -1; }

    /// The ghosts that have been loaded and spawned.
    std::vector<GhostPlayer*> Players() const;
    /// One per room place, in place order.
    const std::vector<Ptr<JamGhostSlot>>& Slots() const { return m_ghosts; }

private:
    void Update();
    void SpawnGhosts();
    void VacateMovedPlaces(const Leaderboard& leaderboard);
    void FollowGhost();
    void StackBadges();

    Weak<JamGameState> m_gameState;
    std::vector<Ptr<JamGhostSlot>> m_ghosts;
    Weak<UpdateLoop> m_ghostUpdateLoop;
    /// The place that was filled last.
    int m_lastGhostIndex = -1;
    int m_followGhostIndex = 0;
    float m_followGhostWeight = 0;
};

}  // namespace Scrimlands

#pragma once

#include "ui/elements/tree/UIElement.h"

namespace Scrimlands {

class GhostBadgeUI;
class GhostData;
class GhostLoadOperation;
class GhostPlayer;
struct LeaderboardEntry;

/// One place of a jam's room: empty, loading a ghost, or playing it.
class JamGhostSlot : public Object {
public:
    /// With a parent, its ghosts carry a badge.
    JamGhostSlot(int index, UIElement uiParent);

    int Index() const { return m_index; }
    /// The name of the player whose ghost the place plays or loads.
    const std::string& GhostName() const { return m_ghostName; }
    Scrimlands::GhostPlayer* GhostPlayer() const { return m_ghostPlayer.Get(); }
    GhostBadgeUI* Badge() const { return m_badge.Get(); }
    bool IsLoading() const { return bool(m_loadOperation); }
    bool IsEmpty() const { return !m_ghostPlayer && !IsLoading(); }

    /// Does nothing for an entry without a ghost, nor for a while after a load has failed.
    void SpawnGhost(const LeaderboardEntry& entry);
    /// Whether the ghost that the place plays or loads is that entry's: the same player's same run.
    bool Holds(const LeaderboardEntry& entry) const;
    /// Lets the ghost go, or stops its load, leaving the place empty.
    void Vacate();

    void Destroy();
    bool IsDestroyed() const override { return m_isDestroyed; }

    /// With the index.
    Event<int> OnGhostFinished;

private:
    void CreateGhost(const Ptr<GhostData>& ghost);
    void OnGhostCompleted();
    void DestroyGhost();

    int m_index;
    std::string m_ghostName;
    std::string m_ghostTag;
    std::string m_ghostFile;
    Ptr<Scrimlands::GhostPlayer> m_ghostPlayer;
    Ptr<GhostBadgeUI> m_badge;
    Ptr<GhostLoadOperation> m_loadOperation;
    UIElement m_uiParent;
    /// Counts the loads asked for.
    int m_loads = 0;
    int m_failedLoads = 0;
    float m_nextLoadTime = 0;
    bool m_isDestroyed = false;
};

}  // namespace Scrimlands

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
    Scrimlands::GhostPlayer* GhostPlayer() const { return m_ghostPlayer.Get(); }
    GhostBadgeUI* Badge() const { return m_badge.Get(); }
    bool IsLoading() const { return bool(m_loadOperation); }
    bool IsEmpty() const { return !m_ghostPlayer && !IsLoading(); }

    /// Does nothing for an entry without a ghost, nor for a while after a load has failed.
    void SpawnGhost(const LeaderboardEntry& entry);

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
    Ptr<Scrimlands::GhostPlayer> m_ghostPlayer;
    Ptr<GhostBadgeUI> m_badge;
    Ptr<GhostLoadOperation> m_loadOperation;
    UIElement m_uiParent;
    int m_failedLoads = 0;
    float m_nextLoadTime = 0;
    bool m_isDestroyed = false;
};

}  // namespace Scrimlands

/*
 * Loads the ghost of a leaderboard entry, plays it and empties the place when the replay ends.
 * `SpawnGhost` starts the load, whose callback leads to `CreateGhost`; that builds the player,
 * connects it to the badge and starts it. A failed load instead sets the time before which
 * `SpawnGhost` turns requests away. Completion runs through `Vacate`, which can also be called at
 * any earlier stage.
 */
#include "game/runs/ghosts/JamGhostSlot.h"

#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostManager.h"
#include "game/runs/ghosts/GhostPlayer.h"
#include "game/runs/hud/GhostBadgeUI.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

/// After a failed load the place waits before it asks again, longer each time.
constexpr float FIRST_RETRY_DELAY = 5;
constexpr float LONGEST_RETRY_DELAY = 60;

}  // namespace

JamGhostSlot::JamGhostSlot(int index, UIElement uiParent) : m_index(index), m_uiParent(uiParent) {
    if (!uiParent) return;
    m_badge = New<GhostBadgeUI>(uiParent);
    m_badge->SetShowScore(true);
    m_badge->SetVisible(false);
}

void JamGhostSlot::SpawnGhost(const LeaderboardEntry& entry) {
    if (m_isDestroyed) return;
    m_ghostName = entry.name;
    if (!entry.ghost) return;
    if (m_failedLoads > 0 && App::RealtimeSinceStartup() < m_nextLoadTime) return;
    m_ghostTag = entry.tag;
    m_ghostFile = entry.ghost->basename;
    // Only the place's latest load is heard: a load that was given up can still report that its download failed.
    const int load = ++m_loads;
    m_loadOperation =
        Game::GhostManager().LoadGhost(*entry.ghost, Bind(this, [this, load](const Ptr<GhostData>& ghost) {
            if (load == m_loads) CreateGhost(ghost);
        }));
}

bool JamGhostSlot::Holds(const LeaderboardEntry& entry) const {
    return entry.tag == m_ghostTag && entry.ghost && entry.ghost->basename == m_ghostFile;
}

void JamGhostSlot::Vacate() {
    // Counted up before the abort, so that a callback made during it is already outdated.
    ++m_loads;
    if (m_loadOperation) m_loadOperation->Abort();
    m_loadOperation = {};
    DestroyGhost();
    if (GhostBadgeUI* badge = m_badge.Get(); badge && !badge->IsDestroyed()) badge->SetVisible(false);
}

void JamGhostSlot::CreateGhost(const Ptr<GhostData>& ghost) {
    m_loadOperation = {};
    if (m_isDestroyed) return;
    if (!ghost) {
        ++m_failedLoads;
        // Waits 5 seconds after the first failure, then 10, 20 and 40; the fifth would give 80 and
        // is cut to 60. The shift stops at 4, so a long row of failures cannot overflow it.
        const float delay =
            std::min(LONGEST_RETRY_DELAY, FIRST_RETRY_DELAY * float(1 << std::min(m_failedLoads - 1, 4)));
        m_nextLoadTime = App::RealtimeSinceStartup() + delay;
        return;
    }
    m_failedLoads = 0;
    float z = 0;
    if (Game::HomeTrackManager().HasTrackControl())
        z = Game::HomeTrackManager().TrackControl().Lane(ghost->Sport()).Offset().z;
    m_ghostPlayer = New<Scrimlands::GhostPlayer>(ghost, z);
    if (GhostBadgeUI* badge = m_badge.Get(); badge && !badge->IsDestroyed()) {
        badge->SetTarget(m_ghostPlayer.Get(), m_index + 1, m_ghostName);
        badge->SetVisible(true);
        // Connected before the first update below, which raises the opacity of 0 that the fade in
        // starts from, and any score recorded for time 0.
        m_ghostPlayer->OnOpacityChanged.Add(badge, &GhostBadgeUI::SetOpacity);
        m_ghostPlayer->OnScoreChanged.Add(badge, &GhostBadgeUI::SetScore);
    }
    m_ghostPlayer->OnCompleted.Add(this, &JamGhostSlot::OnGhostCompleted);
    // Must precede the update, which does nothing while the ghost is paused.
    m_ghostPlayer->Play();
    // Posed at the start of its recording at once: until its first step it would be drawn at the world's origin as a
    // plain, solid rider.
    m_ghostPlayer->Update(0);
}

void JamGhostSlot::OnGhostCompleted() {
    // Emptied before the event is raised, so a listener finds the place free and can fill it again
    // at once.
    Vacate();
    OnGhostFinished.Raise(m_index);
}

void JamGhostSlot::DestroyGhost() {
    m_ghostName.clear();
    m_ghostTag.clear();
    m_ghostFile.clear();
    if (GhostBadgeUI* badge = m_badge.Get(); badge && !badge->IsDestroyed()) badge->SetTarget(nullptr, m_index + 1, {});
    if (m_ghostPlayer) {
        // Taken out of the member first, so that the place already shows no ghost while this one
        // is being destroyed.
        const Ptr<Scrimlands::GhostPlayer> ghost = std::move(m_ghostPlayer);
        m_ghostPlayer = {};
        if (!ghost->IsDestroyed()) ghost->Destroy();
    }
}

void JamGhostSlot::Destroy() {
    // Set before the abort: the load count is not raised here, so this flag is what makes a late
    // callback return from `CreateGhost` without a ghost.
    m_isDestroyed = true;
    if (m_loadOperation) m_loadOperation->Abort();
    m_loadOperation = {};
    if (GhostBadgeUI* badge = m_badge.Get(); badge && !badge->IsDestroyed()) badge->Destroy();
    m_badge = {};
    DestroyGhost();
}

}  // namespace Scrimlands

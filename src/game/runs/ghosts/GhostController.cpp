#include "game/runs/ghosts/GhostController.h"

#include "framework/app/App.h"
#include "framework/app/camera/CameraManager.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/ghosts/GhostPlayer.h"
#include "game/runs/ghosts/JamGhostSlot.h"
#include "game/runs/hud/GhostBadgeUI.h"
#include "game/runs/states/GameState.h"
#include "game/shell/Game.h"
#include "ui/core/runtime/Updatable.h"

namespace Scrimlands {

namespace {

/// A ghost is invisible this close to the player, and fully visible this much further away.
constexpr float FADE_START = 0.75f;
constexpr float FADE_LENGTH = 1.5f;
/// Between badges stacked over ghosts that ride together, in screen units.
constexpr float BADGE_GAP = 4;

}  // namespace

void GhostController::Init(JamGameState& gameState, UIElement touchArea) {
    m_gameState = &gameState;
    m_ghosts.clear();
    const int places = Game::JamManager().GetMaxPlayerCount();
    for (int index = 0; index < places; ++index) m_ghosts.push_back(New<JamGhostSlot>(index, touchArea));
    m_ghostUpdateLoop = New<UpdateLoop>("GhostController", Bind(this, &GhostController::Update));
}

void GhostController::Destroy() {
    if (UpdateLoop* loop = m_ghostUpdateLoop.Get()) loop->Destroy();
    m_ghostUpdateLoop = nullptr;
    for (const Ptr<JamGhostSlot>& slot : m_ghosts) slot->Destroy();
    m_ghosts.clear();
}

std::vector<GhostPlayer*> GhostController::Players() const {
    std::vector<GhostPlayer*> players;
    for (const Ptr<JamGhostSlot>& slot : m_ghosts) {
        if (GhostPlayer* player = slot->GhostPlayer(); player && !slot->IsLoading()) players.push_back(player);
    }
    return players;
}

void GhostController::SetPaused(bool paused) {
    for (GhostPlayer* player : Players()) paused ? player->Pause() : player->Play();
}

void GhostController::Reset() {
    for (GhostPlayer* player : Players()) player->Reset();
}

float GhostController::OpacityAt(float distance) {
    return std::clamp((distance - FADE_START) / FADE_LENGTH, 0.0f, 1.0f);
}

void GhostController::UpdateOpacity(float3 playerPosition) {
    for (GhostPlayer* player : Players()) {
        if (!player->Player()) continue;
        const float distance = glm::distance(PlayerExtensions::GetPosition(*player->Player()), playerPosition);
        player->SetOpacity(OpacityAt(distance));
    }
}

void GhostController::Update() {
    SpawnGhosts();
    FollowGhost();
    StackBadges();
}

// Ghosts that ride side by side, as they all do at the start, would have their badges over one another. The badges
// that would meet are stacked, the best placed on top as on the board, and settle back as their ghosts part.
void GhostController::StackBadges() {
    std::vector<GhostBadgeUI*> badges;
    std::vector<GhostBadgeUI::ScreenBox> boxes;
    for (auto slot = m_ghosts.rbegin(); slot != m_ghosts.rend(); ++slot) {
        GhostBadgeUI* badge = (*slot)->Badge();
        if (!badge || badge->IsDestroyed()) continue;
        if (const std::optional<GhostBadgeUI::ScreenBox> box = badge->UnliftedBox()) {
            badges.push_back(badge);
            boxes.push_back(*box);
        } else {
            badge->LiftTowards(0, 1);
        }
    }
    const std::vector<float> lifts = GhostBadgeUI::StackedLifts(boxes, BADGE_GAP);
    for (size_t i = 0; i < badges.size(); ++i) badges[i]->LiftTowards(lifts[i], App::DeltaTime());
}

void GhostController::SpawnGhosts() {
    JamGameState* state = m_gameState.Get();
    if (!state) return;
    const Leaderboard& leaderboard = state->Jam().GetLeaderboard();
    VacateMovedPlaces(leaderboard);
    const int entries = leaderboard.EntryCount();
    if (entries == 0) return;
    for (size_t attempt = 0; attempt < m_ghosts.size(); ++attempt) {
        const int place = (m_lastGhostIndex + 1) % entries;
        if (place >= int(m_ghosts.size()) || !m_ghosts[size_t(place)]->IsEmpty()) return;
        m_lastGhostIndex = place;
        m_ghosts[size_t(place)]->SpawnGhost(*leaderboard.Entries()[size_t(place)]);
    }
}

// A place plays the ghost of the entry that stood there when it was filled. A newer board can have moved that
// entry (a rival who came later and scored higher, a new best): the place would go on with a ghost that is no longer
// its entry's, under the old placement, while the entry's new place rides a second one of the same player. Such a
// place is let go, and the walk goes back to the first of them.
void GhostController::VacateMovedPlaces(const Leaderboard& leaderboard) {
    const std::vector<Ptr<LeaderboardEntry>>& entries = leaderboard.Entries();
    int firstVacated = -1;
    for (const Ptr<JamGhostSlot>& slot : m_ghosts) {
        if (slot->IsEmpty()) continue;
        const size_t place = size_t(slot->Index());
        if (place < entries.size() && slot->Holds(*entries[place])) continue;
        slot->Vacate();
        if (firstVacated < 0) firstVacated = slot->Index();
    }
    if (firstVacated >= 0) m_lastGhostIndex = firstVacated - 1;
}

void GhostController::FollowGhost() {
    JamGameState* state = m_gameState.Get();
    if (!state || m_followGhostIndex < 0 || m_followGhostIndex >= int(m_ghosts.size())) return;
    const JamGhostSlot& slot = *m_ghosts[size_t(m_followGhostIndex)];
    GhostPlayer* ghost = slot.GhostPlayer();
    if (!ghost || slot.IsLoading() || !ghost->Player()) return;
    m_followGhostWeight = std::clamp(m_followGhostWeight + App::DeltaTime(), 0.0f, 1.0f);
    const float cameraX = App::CameraManager().Position().x;
    const float ghostX = PlayerExtensions::GetPosition(*ghost->Player()).x;
    state->MoveCameraTo(cameraX + (ghostX + GHOST_FOLLOW_OFFSET - cameraX) * m_followGhostWeight);
}

}  // namespace Scrimlands

/*
 * Takes the season's number, dates and progress from the login, and answers milestone questions
 * from the progression it feeds. Later progression updates replace the XP, the premium flag and
 * the progress, then refresh the badge. The milestone and reward getters here read section 0 only.
 */
#include "game/meta/seasons/SeasonManager.h"

#include "framework/app/managers/NotificationManager.h"
#include "game/meta/data/LoginData.h"
#include "game/protocol/messages/Login.h"

namespace Scrimlands {

SeasonManager::SeasonManager() : m_seasonProgression(New<Progression>(std::string(SEASON_TRACK_PROGRESSION_ID))) {}

void SeasonManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const TXLoginResponse& login = RequireTXLogin(loginResponse);
    m_seasonNumber = login.season.number;
    m_startedAt = login.season.startedAt;
    m_endsAt = login.season.endsAt;
    // The configs go in before the player's progress, since applying the progress also counts the
    // claimable milestones.
    m_seasonProgression->Init(login.gameData.configs.progressionConfigs);
    ApplyProgressionData(login.progression);
}

void SeasonManager::ApplyProgressionData(const PlayerProgressionResponseData& progression) {
    const auto xp = progression.resources.find(std::string(SEASON_XP_NAME));
    m_seasonXp = xp == progression.resources.end() ? 0 : xp->second;
    // Recomputed on each update, so a value from SetHasPremium lasts only until the next one.
    m_hasPremium = std::ranges::find(progression.branchUnlocks, PAID_UNLOCK) != progression.branchUnlocks.end();
    m_seasonProgression->ApplyData(progression);
    // Comes after ApplyData, or the badge would count the claims of the previous state.
    UpdateNotifications();
}

void SeasonManager::UpdateNotifications() {
    App::NotificationManager().SetNotificationCount(NOTIFICATION_KEY, m_seasonProgression->ClaimableMilestoneCount());
}

int SeasonManager::ReachedMilestone() const {
    return m_seasonProgression->ReachedMilestone();
}

int SeasonManager::MilestoneCount() const {
    // With no section the answer is 0 and GetSection is not called.
    return m_seasonProgression->SectionCount() ? m_seasonProgression->GetSection(0).MilestoneCount() : 0;
}

float SeasonManager::MilestoneProgress() const {
    return m_seasonProgression->SectionCount() ? m_seasonProgression->GetSection(0).GetMilestoneProgress() : 0;
}

bool SeasonManager::HasClaimableMilestones() const {
    return m_seasonProgression->HasClaimable();
}

const ProgressionMilestone& SeasonManager::GetMilestone(int index) const {
    return m_seasonProgression->GetSection(0).Milestones().at(index);
}

const ProgressionReward* SeasonManager::GetReward(std::string_view branchId, int milestone) const {
    ProgressionSection& section = m_seasonProgression->GetSection(0);
    // Milestones are numbered across sections, a branch's rewards from its section's start: with a
    // first milestone of 5, milestone 7 is reward 2.
    return section.GetBranch(std::string(branchId)).GetReward(milestone - section.FirstMilestone());
}

}  // namespace Scrimlands

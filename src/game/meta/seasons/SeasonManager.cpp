#include "game/meta/seasons/SeasonManager.h"

#include "framework/app/managers/NotificationManager.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/data/LoginData.h"
#include "game/meta/rewards/RewardClaim.h"
#include "game/protocol/messages/Login.h"
#include "game/shell/Game.h"
#include "game/shell/routes/Routes.h"

namespace Scrimlands {

SeasonManager::SeasonManager() : m_seasonProgression(New<Progression>(std::string(SEASON_TRACK_PROGRESSION_ID))) {}

void SeasonManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const TXLoginResponse& login = RequireTXLogin(loginResponse);
    m_seasonNumber = login.season.number;
    m_startedAt = login.season.startedAt;
    m_endsAt = login.season.endsAt;
    m_seasonProgression->Init(login.gameData.configs.progressionConfigs);
    ApplyProgressionData(login.progression);
}

void SeasonManager::ApplyProgressionData(const PlayerProgressionResponseData& progression) {
    const auto xp = progression.resources.find(std::string(SEASON_XP_NAME));
    m_seasonXp = xp == progression.resources.end() ? 0 : xp->second;
    m_hasPremium = std::ranges::find(progression.branchUnlocks, PAID_UNLOCK) != progression.branchUnlocks.end();
    m_seasonProgression->ApplyData(progression);
    UpdateNotifications();
}

void SeasonManager::UpdateNotifications() {
    App::NotificationManager().SetNotificationCount(NOTIFICATION_KEY, m_seasonProgression->ClaimableMilestoneCount());
}

int SeasonManager::ReachedMilestone() const {
    return m_seasonProgression->ReachedMilestone();
}

int SeasonManager::MilestoneCount() const {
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
    return section.GetBranch(std::string(branchId)).GetReward(milestone - section.FirstMilestone());
}

void SeasonManager::Claim(const std::string& branchId, int milestone, Action callback) {
    ProgressionSection* section = m_seasonProgression->GetSectionByMilestone(milestone);
    if (!section) throw std::out_of_range(fmt::format("No season milestone {}", milestone));
    if (section->GetBranch(branchId).Unlocked()) {
        const Ptr<RewardClaim> claim = RewardClaim::Open();
        Routes::ClaimSeasonTrackReward({branchId, milestone},
                                       [claim, callback](const ClaimSeasonTrackRewardsResponse& response) {
                                           claim->Deliver(response.resources);
                                           if (callback) callback();
                                       });
        return;
    }
    if (branchId == BRANCH_PAID) {
        Game::Popups().OpenPurchaseSuperPass({}, {});
        return;
    }
    throw NotSupportedError("Progression branch: " + branchId);
}

}  // namespace Scrimlands

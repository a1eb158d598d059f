/*
 * Feeds login data and later progression updates into one Progression, which answers what can be
 * claimed and how near the next milestone is. A login loads the configs first, then takes the same
 * path as any later update.
 */
#include "game/meta/gacha/BonusGameManager.h"

#include "game/meta/data/LoginData.h"
#include "game/protocol/messages/Login.h"

namespace Scrimlands {

BonusGameManager::BonusGameManager() : m_bonusProgression(New<Progression>(std::string(BONUS_GAME_PROGRESSION_ID))) {}

void BonusGameManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const TXLoginResponse& login = RequireTXLogin(loginResponse);
    m_bonusProgression->Init(login.gameData.configs.progressionConfigs);
    ApplyProgressionData(login.progression);
}

void BonusGameManager::ApplyProgressionData(const PlayerProgressionResponseData& progression) {
    const auto xp = progression.resources.find(std::string(BONUS_XP_NAME));
    // Without an entry the bonus XP falls back to 0, not to its previous value.
    m_bonusXp = xp == progression.resources.end() ? 0 : xp->second;
    m_bonusProgression->ApplyData(progression);
}

bool BonusGameManager::HasClaimable() const {
    return m_bonusProgression->HasClaimable();
}

float BonusGameManager::GetProgress() const {
    return m_bonusProgression->GetMilestoneProgress();
}

}  // namespace Scrimlands

#pragma once

#include "framework/app/Manager.h"
#include "framework/services/progression/Progression.h"
#include "game/meta/player/IPlayerProgressionManager.h"

namespace Scrimlands {

/// The bonus game: bonus XP fills the progression "bonusGame", whose reached milestones the player claims in one go.
class BonusGameManager : public MetaManager, public IPlayerProgressionManager {
public:
    static constexpr std::string_view BONUS_GAME_PROGRESSION_ID = "bonusGame";
    static constexpr std::string_view BONUS_XP_NAME = "bonusXp";
    static constexpr std::string_view PROGRESSION_BRANCH_ID = "gachaRewards";

    BonusGameManager();

    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    void ApplyProgressionData(const PlayerProgressionResponseData& progression) override;

    int BonusXp() const { return m_bonusXp; }
    bool HasClaimable() const;
    /// Towards the next milestone, 0..1; 0 when every milestone is reached.
    float GetProgress() const;
    Progression& BonusProgression() const { return *m_bonusProgression; }
    /// Claims every reached milestone through the reward popup. Without a claimable one it logs and does nothing.
    void Claim(Action callback);

protected:
    void OnDispose() override { m_bonusProgression = nullptr; }

private:
    int m_bonusXp = 0;
    Ptr<Progression> m_bonusProgression;
};

}  // namespace Scrimlands

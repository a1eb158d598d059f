#pragma once

#include "framework/app/Manager.h"
#include "game/protocol/messages/Upgrades.h"

// The older statistics, which the backend sends and the player upgrades by family. The game now prices its moves by
// rank (see `TrickStatsManager`), and does not create this manager.

namespace Scrimlands {

struct ConfigResponseData;

struct OldTrickStat {
    OldTrickStat(Sport sport, const PlayerStatResponseData& data)
        : sport(sport), name(data.name), family(data.family), baseValue(data.baseValue), level(data.level) {}

    /// Takes the level of a record of the same name.
    void Apply(const PlayerStatResponseData& data);

    Sport sport;
    std::string name;
    std::string family;
    int baseValue;
    int level;
};

/// Statistics that are upgraded together.
class TrickStatsFamily : public Object {
public:
    TrickStatsFamily(std::string name, Scrimlands::Sport sport, std::vector<float> multipliers)
        : m_name(std::move(name)), m_sport(sport), m_multipliers(std::move(multipliers)) {}

    const std::string& Name() const { return m_name; }
    Scrimlands::Sport Sport() const { return m_sport; }
    int Level() const { return m_level; }
    /// The largest of its statistics'.
    int BaseValue() const;
    /// The product of the multipliers up to a level. One that it does not have is logged, and gives 1.
    float GetMultiplier(int level) const;

    /// Null when there is none.
    const OldTrickStat* GetStat(const std::string& name) const;
    void SetStat(const PlayerStatResponseData& data);

    bool IsUpgrading() const { return m_isUpgrading; }
    void StartUpgrade() { m_isUpgrading = true; }
    void CompleteUpgrade() { m_isUpgrading = false; }

private:
    std::string m_name;
    Scrimlands::Sport m_sport;
    std::vector<float> m_multipliers;
    int m_level = 0;
    bool m_isUpgrading = false;
    std::map<std::string, OldTrickStat> m_stats;
};

class OldTrickStatsManager : public MetaManager {
public:
    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    void ApplyConfig(const ConfigResponseData& configs);
    void ApplyStats(const PlayerStatsResponseData& stats);

    int MaxLevel() const { return int(m_upgradeCostPerLevel.size()); }
    int GetUpgradeCost(int level) const;
    float GetMultiplier(Sport sport, const std::string& family, int level) const;
    int GetScore(Sport sport, const std::string& stat) const;
    std::vector<Ptr<TrickStatsFamily>> GetFamilies(Sport sport) const;
    /// How many of a sport's families so many stat points could upgrade.
    int CountUpgradable(Sport sport, int statPoints) const;

    /// Badges each sport with its number of affordable upgrades.
    void UpdateNotifications() const;
    void UpgradeStat(const Ptr<TrickStatsFamily>& family, Action callback);

protected:
    void OnDispose() override { m_statsFamilies.clear(); }

private:
    TrickStatsFamily* FindFamily(Sport sport, const std::string& name) const;

    std::vector<int> m_upgradeCostPerLevel;
    std::map<Sport, std::vector<Ptr<TrickStatsFamily>>> m_statsFamilies;
};

}  // namespace Scrimlands

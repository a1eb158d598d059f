#pragma once

#include <algorithm>
#include <vector>

#include "framework/services/progression/ProgressionMessages.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

struct EnergyConfigResponseData {
    int regenIntervalMinutes = 0;
    int regenAmount = 0;

    void Serialize(engine::Archive& archive);
};

struct TrickCardConfigResponseData {
    std::vector<float> commonMultipliersByLevel;
    std::vector<float> rareMultipliersByLevel;
    std::vector<float> epicMultipliersByLevel;
    /// Spelled so on the wire.
    std::vector<float> skillPointMultipliersByLeve;

    void Serialize(engine::Archive& archive);
};

/// Entry k is the cost of going from level k + 1 to level k + 2.
struct TrickUpgradeConfigResponseData {
    std::vector<int> commonCardsPerLevel;
    std::vector<int> rareCardsPerLevel;
    std::vector<int> epicCardsPerLevel;
    std::vector<int> commonSkillPointsPerLevel;
    std::vector<int> rareSkillPointsPerLevel;
    std::vector<int> epicSkillPointsPerLevel;

    void Serialize(engine::Archive& archive);
};

struct TrackTokenConfigResponseData {
    std::vector<int> commonTokensByLevel;
    std::vector<int> rareTokensByLevel;
    std::vector<int> epicTokensByLevel;

    void Serialize(engine::Archive& archive);
};

struct JamMatchConfigResponseData {
    int playersPerRoom = 0;
    /// The price of joining, by the number of the sport's jams in progress.
    std::vector<int> jamTicketPrices;
    int ticketGemCost = 0;
    int premiumTicketGainPerJam = 0;
    int premiumJamTicketCost = 0;
    int premiumTicketGemCost = 0;

    void Serialize(engine::Archive& archive);
};

struct ChallengeConfigResponseData {
    int maxSportLevel = 0;
    int minSkipGemCost = 0;
    float skipGemsPerMinute = 0;

    void Serialize(engine::Archive& archive);
};

struct MissionConfigResponseData {
    int singlePlayerMissionsPerSport = 0;
    int singlePlayerMissionRegenAmount = 0;
    int singlePlayerMinSkipGemCost = 0;
    float singlePlayerSkipGemsPerMinute = 0;
    int multiplayerMissionsPerSport = 0;
    int multiplayerMissionRegenAmount = 0;
    int multiplayerMinSkipGemCost = 0;
    float multiplayerSkipGemsPerMinute = 0;

    void Serialize(engine::Archive& archive);
};

struct LeagueConfigResponseData {
    Sport sport = Sport::NONE;
    League leagueName = League::BRONZE;
    int startingRp = 0;
    /// The gacha of each place in a jam.
    std::vector<std::string> rewardByPosition;
    std::vector<int> rpChangeByPosition;

    void Serialize(engine::Archive& archive);
};

/// The rank points that a jam's place brings a player with that score, position 1 first; a board longer than the
/// table gains nothing past its end. A player who posted no score earns no place's gain, only the last place's loss
/// where the league has one.
inline int JamRankPointChange(const std::vector<int>& rpChangeByPosition, size_t position, int score) {
    if (rpChangeByPosition.empty()) return 0;
    if (score <= 0) return std::min(rpChangeByPosition.back(), 0);
    return position < rpChangeByPosition.size() ? rpChangeByPosition[position] : 0;
}

struct MentorProgressionConfigResponseData {
    /// Entry L is the cost of going from level L to level L + 1.
    std::vector<int> streetCredPerLevel;
    int lastMentorSportLevel = 0;

    void Serialize(engine::Archive& archive);
};

struct StatUpgradeConfigResponseData {
    std::vector<int> costPerLevel;

    void Serialize(engine::Archive& archive);
};

struct StatLevelMultiplierConfigResponseData {
    std::string statFamily;
    Sport sport = Sport::NONE;
    std::vector<float> multiplierPerLevel;

    void Serialize(engine::Archive& archive);
};

/// The tuning values.
struct ConfigResponseData {
    EnergyConfigResponseData energyConfig;
    TrickCardConfigResponseData trickCardConfig;
    TrickUpgradeConfigResponseData trickUpgradeConfig;
    TrackTokenConfigResponseData trackTokenConfig;
    JamMatchConfigResponseData jamMatchConfig;
    ChallengeConfigResponseData challengeConfig;
    MissionConfigResponseData missionConfig;
    std::vector<LeagueConfigResponseData> leagueConfigs;
    std::vector<ProgressionConfigResponseData> progressionConfigs;
    MentorProgressionConfigResponseData mentorProgressionConfig;
    StatUpgradeConfigResponseData statUpgradeConfig;
    std::vector<StatLevelMultiplierConfigResponseData> statLevelMultiplierConfig;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands

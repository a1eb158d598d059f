#pragma once

#include "game/protocol/messages/Login.h"

namespace Scrimlands::Testing {

/// A section of a progression whose milestones complete at the given totals, with gacha branches of one reward
/// ("<branch>_<milestone>") per milestone.
inline ProgressionConfigResponseData Ladder(std::string id, std::string resource, std::vector<int> xpByLevel,
                                            std::vector<std::pair<std::string, bool>> branches) {
    ProgressionConfigResponseData config{std::move(id), std::move(resource), 0, std::move(xpByLevel)};
    for (auto& [branchId, unlockRequired] : branches) {
        auto branch = std::make_shared<GachaBranchResponseData>();
        branch->branchId = branchId;
        branch->unlockRequired = unlockRequired;
        for (size_t i = 0; i < config.xpByLevel.size(); ++i)
            branch->rewards.push_back(fmt::format("{}_{}", branchId, i));
        config.branches.push_back(branch);
    }
    return config;
}

/// A login of a player in SILVER in every sport, with leagues from BRONZE at 0 RP to ZELVANE at 6000 RP, league
/// ladders of 30 rewards, a season track of ten milestones and a bonus game of three.
inline TXLoginResponse MetaLogin() {
    TXLoginResponse login;
    login.account.name = "Rider";
    login.account.tag = "me";
    for (const char* sport : {"BMX", "SKATE", "FREERUN"}) login.account.matchmakingBySport[sport] = {1500, "Silver"};
    ConfigResponseData& configs = login.gameData.configs;
    const int starts[] = {0, 1000, 2000, 3500, 5000, 6000};
    for (Sport sport : SPORTS) {
        for (int league = 0; league < 6; ++league) {
            configs.leagueConfigs.push_back(
                {sport, static_cast<League>(league), starts[league], {}, {30, 10, -10, -30}});
        }
    }
    std::vector<int> leagueXp;
    for (int i = 1; i <= 30; ++i) leagueXp.push_back(i * 100);
    configs.progressionConfigs = {
        Ladder("seasonBmxLeague", "bmxRp", leagueXp, {{"rewards", false}}),
        Ladder("seasonSkateLeague", "skateRp", leagueXp, {{"rewards", false}}),
        Ladder("seasonFreerunLeague", "freerunRp", leagueXp, {{"rewards", false}}),
        Ladder("seasonTrack", "seasonXp", {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000},
               {{"free", false}, {"paid", true}}),
        Ladder("bonusGame", "bonusXp", {50, 100, 150}, {{"gachaRewards", false}}),
        Ladder("playerLevel", "playerXp", {1000}, {}),
    };
    login.progression.resources = {{"playerXp", 10}, {"seasonXp", 350}, {"bonusXp", 120}};
    login.season = {4, engine::FromUnixMilliseconds(0), engine::FromUnixMilliseconds(1'000'000'000'000)};
    login.inventory.trackTokens = {{"wild", 1}, {"dark", 2}, {"fresh", 3}};
    return login;
}

}  // namespace Scrimlands::Testing

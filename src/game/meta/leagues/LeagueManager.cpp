/*
 * Keeps, per sport, the rank points and league, the league configurations and a reward
 * progression, and answers queries from them. Login data comes first: until then configuration
 * queries throw, while the standing falls back to 0 points and BRONZE. Later progression data
 * refreshes the progressions and their rank-point resource, and a match result overwrites just the
 * standing of its sport. The league's enum value ties the parts together, giving both the next
 * league and the place of a league's rewards.
 */
#include "game/meta/leagues/LeagueManager.h"

#include "foundation/text/Strings.h"
#include "framework/app/Log.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/meta/data/LoginData.h"
#include "game/protocol/messages/Login.h"

namespace Scrimlands {

namespace {

// Any sport other than BMX and SKATE, NONE included, gets the freerun resource. The view points at
// a static constant, so it stays valid after the return.
std::string_view RpResourceOf(Sport sport) {
    switch (sport) {
        case Sport::BMX: return LeagueManager::BMX_PROGRESSION_RP;
        case Sport::SKATE: return LeagueManager::SKATE_PROGRESSION_RP;
        default: return LeagueManager::FREERUN_PROGRESSION_RP;
    }
}

League ParseLeague(std::string_view name) {
    const std::optional<League> league = engine::ParseEnum<League>(name);
    if (!league) throw std::invalid_argument(fmt::format("Unknown league: {}", name));
    return *league;
}

std::string LowerName(League league) {
    return ToLower(engine::EnumName(league));
}

}  // namespace

LeagueData::LeagueData(const LeagueConfigResponseData& config)
    : league(config.leagueName),
      sport(config.sport),
      startingRp(config.startingRp),
      rewardByPosition(config.rewardByPosition),
      rpChangeByPosition(config.rpChangeByPosition) {}

std::string LeagueData::Name() const {
    return LeagueManager::GetName(league);
}

std::string LeagueData::NameLocalizationId() const {
    return LeagueManager::GetNameLocalizationId(league);
}

std::string LeagueData::Icon() const {
    return LeagueManager::GetIcon(Sport::NONE, league);
}

LeagueManager::LeagueManager() {
    m_progressions[Sport::BMX] = New<Progression>(std::string(BMX_PROGRESSION_ID));
    m_progressions[Sport::SKATE] = New<Progression>(std::string(SKATE_PROGRESSION_ID));
    m_progressions[Sport::FREERUN] = New<Progression>(std::string(FREERUN_PROGRESSION_ID));
}

void LeagueManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const TXLoginResponse& login = RequireTXLogin(loginResponse);
    // Each sport in SPORTS must have an entry keyed by its enum name, otherwise the login ends in
    // an exception.
    for (Sport sport : SPORTS) {
        const auto found = login.account.matchmakingBySport.find(engine::EnumName(sport));
        if (found == login.account.matchmakingBySport.end()) {
            throw std::invalid_argument("No matchmaking for " + engine::EnumName(sport));
        }
        m_rp[sport] = found->second.rp;
        m_leagues[sport] = ParseLeague(found->second.league);
    }
    // Cleared first because emplace refuses an existing key: at a second login the old entries
    // would otherwise count as duplicates and throw.
    m_leagueData.clear();
    for (const LeagueConfigResponseData& config : login.gameData.configs.leagueConfigs) {
        if (!m_leagueData[config.sport].emplace(config.leagueName, LeagueData(config)).second) {
            throw std::invalid_argument(fmt::format("Two configurations of the league {} of {}",
                                                    engine::EnumName(config.leagueName),
                                                    engine::EnumName(config.sport)));
        }
    }
    // The configurations go in before the player's progress is applied to the same progressions.
    for (auto& [sport, progression] : m_progressions) progression->Init(login.gameData.configs.progressionConfigs);
    ApplyProgressionData(login.progression);
}

void LeagueManager::ApplyProgressionData(const PlayerProgressionResponseData& progression) {
    for (Sport sport : SPORTS) {
        // A missing resource counts as 0, which also overwrites a value left by an earlier call.
        const auto rp = progression.resources.find(std::string(RpResourceOf(sport)));
        m_progressionRp[sport] = rp == progression.resources.end() ? 0 : rp->second;
    }
    for (auto& [sport, sportProgression] : m_progressions) sportProgression->ApplyData(progression);
}

void LeagueManager::ApplyMatchResult(Sport sport, const ClaimJamMatchRewardsResponse& response) {
    // The name is parsed before anything is stored, so an unknown league throws and leaves both
    // league and points as they were. m_progressionRp is not touched here.
    m_leagues[sport] = ParseLeague(response.resultingLeague);
    m_rp[sport] = response.resultingRp;
}

int LeagueManager::GetRankPoints(Sport sport) const {
    const auto found = m_rp.find(sport);
    return found == m_rp.end() ? 0 : found->second;
}

League LeagueManager::GetLeague(Sport sport) const {
    const auto found = m_leagues.find(sport);
    return found == m_leagues.end() ? League::BRONZE : found->second;
}

float LeagueManager::GetLeagueProgress(Sport sport) const {
    const League league = GetLeague(sport);
    // Taken wide: the backend's rank points and league starts may lie too far apart for an int.
    const int64_t start = GetLeagueData(sport, league).startingRp;
    const LeagueData* next = GetNextLeagueData(sport, league);
    const int64_t end = next ? next->startingRp : start + LAST_LEAGUE_SPAN;
    // Two leagues that start together leave no span to divide: the next one is reached at once.
    if (end == start) return GetRankPoints(sport) >= end ? 1.0f : 0.0f;
    // With a start of 1000, a next start of 1500 and 1250 points this is 250 / 500 = 0.5; 900
    // points give -0.2 and 1600 give 1.2.
    return static_cast<float>(GetRankPoints(sport) - start) / static_cast<float>(end - start);
}

// Throws std::out_of_range for a sport or league without a configuration. The reference holds
// until the next login clears the map.
const LeagueData& LeagueManager::GetLeagueData(Sport sport, League league) const {
    return m_leagueData.at(sport).at(league);
}

std::vector<LeagueData> LeagueManager::GetLeagueData(Sport sport) const {
    std::vector<LeagueData> leagues;
    for (const auto& [league, data] : m_leagueData.at(sport)) leagues.push_back(data);
    // The list holds copies. The map yields them by enum value, and the stable sort keeps that
    // order for leagues with equal starting points.
    std::ranges::stable_sort(leagues, {}, &LeagueData::startingRp);
    return leagues;
}

// Relies on the League enumerators being consecutive from lowest to highest, with ZELVANE last.
// Null also comes back when the following league has no configuration.
const LeagueData* LeagueManager::GetNextLeagueData(Sport sport, League league) const {
    if (league == League::ZELVANE) return nullptr;
    const auto& leagues = m_leagueData.at(sport);
    const auto found = leagues.find(static_cast<League>(static_cast<int>(league) + 1));
    return found == leagues.end() ? nullptr : &found->second;
}

void LeagueManager::CheckRewardIndex(int rewardIndex) {
    if (rewardIndex < 0 || rewardIndex >= REWARDS_PER_LEAGUE) {
        throw std::out_of_range("Reward index must be between 0 and 4");
    }
}

// All leagues share section 0, five milestones each: a league of enum value 2 with reward index 3
// reads milestone 3 + 2 * 5 = 13. The index check keeps a value such as 5 from reading the next
// league's first reward.
const ProgressionReward& LeagueManager::GetProgressionReward(Sport sport, League league, int rewardIndex) const {
    CheckRewardIndex(rewardIndex);
    ProgressionSection& section = GetProgression(sport).GetSection(0);
    const ProgressionReward* reward = section.GetBranch("rewards").GetReward(MilestoneOf(league, rewardIndex));
    if (!reward) throw std::out_of_range("No league reward at that position");
    return *reward;
}

const ProgressionMilestone& LeagueManager::GetProgressionMilestone(Sport sport, League league, int rewardIndex) const {
    CheckRewardIndex(rewardIndex);
    return GetProgression(sport).GetSection(0).Milestones().at(MilestoneOf(league, rewardIndex));
}

Progression& LeagueManager::GetProgression(Sport sport) const {
    return *m_progressions.at(sport);
}

int LeagueManager::GetProgressionRp(Sport sport) const {
    const auto found = m_progressionRp.find(sport);
    return found == m_progressionRp.end() ? 0 : found->second;
}

std::string LeagueManager::GetName(League league) {
    const std::optional<std::string> text = App::LocalizationManager().GetString(GetNameLocalizationId(league));
    return text.value_or(GetNameLocalizationId(league));
}

std::string LeagueManager::GetNameLocalizationId(League league) {
    return "league_" + LowerName(league);
}

std::string LeagueManager::GetIcon(Sport, League league) {
    return "images/leagues/icon_" + LowerName(league) + "_league";
}

std::string LeagueManager::GetGradient(League league) {
    return "gradient_" + LowerName(league);
}

// Hex colours without a leading #. A value outside the six cases is logged and gets FFFFFF.
std::string LeagueManager::GetBackgroundColor(League league) {
    switch (league) {
        case League::BRONZE: return "F72D45";
        case League::SILVER: return "D8D9DA";
        case League::GOLD: return "FFC632";
        case League::PLATINUM: return "53E4F3";
        case League::DIAMOND: return "FF93FE";
        case League::ZELVANE: return "07368C";
    }
    Log::Error("Not implemented: " + engine::EnumName(league));
    return "FFFFFF";
}

}  // namespace Scrimlands

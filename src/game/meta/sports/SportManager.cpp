/*
 * Holds the player's sport levels, the challenge definitions and one live challenge per sport, and
 * keeps them in step with the backend. Login fills all of them. Afterwards the end of a countdown
 * fetches the challenges and rebuilds every live object, while a skip or a claim updates the
 * object of its own sport in place. Ticks of a live challenge's timer come back through here and
 * go out to the views with the current skip price.
 */
#include "game/meta/sports/SportManager.h"

#include "foundation/text/Strings.h"
#include "framework/app/Log.h"
#include "framework/app/managers/NotificationManager.h"
#include "game/meta/data/LoginData.h"
#include "game/meta/rewards/RewardClaim.h"
#include "game/meta/sports/SkipPrice.h"
#include "game/protocol/messages/Login.h"
#include "game/shell/Game.h"
#include "game/shell/routes/Routes.h"

namespace Scrimlands {

std::string SportManager::NotificationKey(Sport sport) {
    return ToLower(engine::EnumName(sport)) + ".hometrack.challenges";
}

void SportManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const TXLoginResponse& login = RequireTXLogin(loginResponse);
    const ChallengeConfigResponseData& config = login.gameData.configs.challengeConfig;
    m_maxLevel = config.maxSportLevel;
    // Integer division keeps whole ranks only: a maximum level of 52 gives 10 ranks, though
    // `GetChallengeDefinitions` still lists any definitions of levels 51 and 52.
    m_maxRank = config.maxSportLevel / RANK_CHALLENGE_COUNT;
    m_challengeMinSkipGemCost = config.minSkipGemCost;
    m_challengeSkipGemsPerMinute = config.skipGemsPerMinute;
    // Without this, a second login would append to the earlier definitions and shift the positions
    // that `GetChallengeData` computes.
    m_challengeLists.clear();
    for (const ChallengeResponseData& challenge : login.gameData.challenges) {
        m_challengeLists[challenge.sport].push_back(challenge);
    }
    // Definitions are later found by position, so they must stand in level order whatever order
    // they arrived in. Position matches level only while a sport's levels run from 1 without gaps
    // or duplicates.
    for (auto& [sport, list] : m_challengeLists) std::ranges::stable_sort(list, {}, &ChallengeResponseData::sportLevel);
    ApplyProgressionData(login.progression);
    // Challenges come last because their countdowns report skip prices, which are worked out from
    // the costs taken above.
    ApplyChallenges(login.challenges.challengesBySport);
}

void SportManager::ApplyProgressionData(const PlayerProgressionResponseData& progression) {
    m_sportLevels = progression.sportLevels;
}

int SportManager::GetLevel(Sport sport) const {
    // Throws `std::out_of_range` for a sport that the progression did not name, and so do the rank
    // and the step derived from it.
    return m_sportLevels.at(sport);
}

int SportManager::GetRank(Sport sport) const {
    return RankOfLevel(GetLevel(sport));
}

int SportManager::GetCurrentChallengeIndex(Sport sport) const {
    // Level 7 gives (7 - 1) % 5 = 1, the second step of rank 2.
    return StepOfLevel(GetLevel(sport));
}

// The pointer is borrowed. `ApplyChallenges` replaces the live objects, so look the challenge up
// again after an answer from the backend instead of keeping it.
Challenge* SportManager::GetCurrentChallenge(Sport sport) const {
    const auto found = m_currentChallenges.find(sport);
    return found == m_currentChallenges.end() ? nullptr : found->second.Get();
}

bool SportManager::IsChallengeWaitOver(Sport sport) const {
    const Challenge* challenge = GetCurrentChallenge(sport);
    return !challenge || !challenge->IsOnTimer();
}

const ChallengeResponseData& SportManager::GetChallengeData(Sport sport, int rank, int challengeIndex) const {
    if (rank < 1 || rank > m_maxRank || challengeIndex < 0 || challengeIndex >= RANK_CHALLENGE_COUNT) {
        throw std::out_of_range(fmt::format("Invalid rank or step {0} - {1}", rank, challengeIndex));
    }
    // Rank 2, step 3 reads index (2 - 1) * 5 + 3 = 8, the definition of level 9. The check above
    // knows only the configured ranks; `at` also throws when the sport has no list or a shorter
    // one.
    return m_challengeLists.at(sport).at((rank - 1) * RANK_CHALLENGE_COUNT + challengeIndex);
}

std::vector<ChallengeResponseData> SportManager::GetRankChallenges(Sport sport, int rank) const {
    std::vector<ChallengeResponseData> challenges;
    for (int step = 0; step < RANK_CHALLENGE_COUNT; ++step) challenges.push_back(GetChallengeData(sport, rank, step));
    return challenges;
}

// The span views the stored list and must not be kept across a login, which clears the lists.
std::span<const ChallengeResponseData> SportManager::GetChallengeDefinitions(Sport sport) const {
    const auto found = m_challengeLists.find(sport);
    return found == m_challengeLists.end() ? std::span<const ChallengeResponseData>() : found->second;
}

int SportManager::GetChallengeRegenGemPrice(Sport sport) const {
    const Challenge* challenge = GetCurrentChallenge(sport);
    if (!challenge) return -1;
    // With 12.3 minutes left, 0.5 gems a minute and a minimum of 5, the price is 13 * 0.5 = 6.5,
    // rounded up to 7. With 2 minutes left it would be 1, so the minimum of 5 applies.
    return CooldownSkipGemPrice(challenge->GetTimeLeftInMinutes(), m_challengeMinSkipGemCost,
                                m_challengeSkipGemsPerMinute);
}

void SportManager::ApplyChallenges(const std::vector<PlayerSportChallengesResponseData>& challengesBySport) {
    m_challenges.clear();
    for (const PlayerSportChallengesResponseData& entry : challengesBySport) {
        Log::Warning(engine::EnumName(entry.sport) + " challenges:");
        if (entry.activeChallenge) {
            Log::Warning(fmt::format("{}: {}", engine::EnumName(entry.activeChallenge->grade),
                                     entry.activeChallenge->requiredScore));
        }
        m_challenges[entry.sport] = entry;
    }
    // Old countdowns are stopped before their challenges are dropped, so that none of them can
    // still report an end and set off another fetch.
    for (auto& [sport, challenge] : m_currentChallenges) challenge->DisposeTimer();
    m_currentChallenges.clear();
    NotificationManager& notifications = App::NotificationManager();
    // Clears the playable sports rather than those in the answer, so a sport that the backend no
    // longer lists loses its old count too.
    for (Sport sport : {Sport::FREERUN, Sport::BMX, Sport::SKATE}) {
        notifications.ClearNotificationCount(NotificationKey(sport));
    }
    for (const auto& [sport, entry] : m_challenges) {
        Ptr<Challenge> challenge = MakeChallenge(entry);
        if (challenge->claimable) notifications.SetNotificationCount(NotificationKey(sport), 1);
        m_currentChallenges[sport] = std::move(challenge);
    }
}

Ptr<Challenge> SportManager::MakeChallenge(const PlayerSportChallengesResponseData& data) {
    // No date means no cooldown: the earliest date puts the end in the past.
    const engine::DateTime next = data.nextAvailableAt.value_or(engine::MIN_DATE_TIME);
    const auto& active = data.activeChallenge;
    return New<Challenge>(data.sport, active, next, active ? active->grade : ChallengeGrade::Gold,
                          active ? active->requiredScore : -1, active && active->claimable,
                          Bind(this, &SportManager::OnTimerChange), Bind(this, &SportManager::OnTimerEnd));
}

void SportManager::OnTimerChange(Challenge& challenge, const std::string& text) {
    OnChallengeTimerChange.Raise(challenge.sport, text, GetChallengeRegenGemPrice(challenge.sport));
}

void SportManager::OnTimerEnd(Challenge& challenge) {
    // Copied for the answer's callback: `ApplyChallenges` drops the live challenge there, so a
    // captured reference to it would dangle.
    const Sport sport = challenge.sport;
    Routes::GetChallenges(Bind(this, [this, sport](const GetChallengesResponse& response) {
        ApplyChallenges(response.challengesBySport);
        // Raised after the rebuild, so that a listener who looks up the sport's challenge finds
        // the new one.
        OnChallengeTimerChange.Raise(sport, std::string(), -1);
    }));
}

// Updates one sport without replacing its live object, so pointers to that challenge stay valid,
// unlike after `ApplyChallenges`. Only a sport that had none gets a new object.
void SportManager::RefreshChallenge(Sport sport, engine::DateTime nextAvailableAt,
                                    const std::optional<PlayerChallengeResponseData>& record) {
    App::NotificationManager().ClearNotificationCount(NotificationKey(sport));
    PlayerSportChallengesResponseData& stored = m_challenges[sport];
    stored.sport = sport;
    stored.activeChallenge = record;
    stored.nextAvailableAt = nextAvailableAt;
    Challenge* challenge = GetCurrentChallenge(sport);
    if (!challenge) {
        m_currentChallenges[sport] = MakeChallenge(stored);
        challenge = GetCurrentChallenge(sport);
    }
    challenge->activeChallenge = record;
    challenge->nextAvailableAt = nextAvailableAt;
    if (nextAvailableAt > App::ServerTimeNow()) {
        challenge->ResetTimer(nextAvailableAt);
    } else {
        challenge->DisposeTimer();
    }
    if (!record || challenge->IsOnTimer()) {
        // These are the values that `MakeChallenge` gives a challenge without a record; keep the
        // two places alike.
        challenge->requiredScore = -1;
        challenge->grade = ChallengeGrade::Gold;
        challenge->claimable = false;
    } else {
        challenge->requiredScore = record->requiredScore;
        challenge->grade = record->grade;
        challenge->claimable = record->claimable;
    }
}

void SportManager::SkipChallengeTimer(Sport sport, Action callback) {
    // The price is worked out at the moment of the call and travels with the request; it is not
    // the one last raised to the views.
    const SkipChallengeCooldownRequest request{sport, GetLevel(sport), GetChallengeRegenGemPrice(sport)};
    Routes::SkipChallengeCooldown(request,
                                  Bind(this, [this, sport, callback](const SkipChallengeCooldownResponse& response) {
                                      RefreshChallenge(sport, engine::MIN_DATE_TIME, response.challenge);
                                      Game::Instance().ApplyInventory(&response.inventory);
                                      // Runs last, so the caller finds the challenge and the
                                      // inventory already updated.
                                      if (callback) callback();
                                  }));
}

Ptr<RewardClaim> SportManager::ClaimChallenge(Sport sport, Action callback) {
    const Ptr<RewardClaim> claim = RewardClaim::Open(callback);
    const Challenge* challenge = GetCurrentChallenge(sport);
    const ClaimChallengeRequest request{sport, GetLevel(sport), challenge ? challenge->grade : ChallengeGrade::Gold};
    Routes::ClaimChallenge(request,
                           Bind(this,
                                [this, sport, claim](const ClaimChallengeResponse& response) {
                                    // An answer without a date means no wait: the present time is
                                    // not later than itself, so `RefreshChallenge` does not
                                    // restart the countdown.
                                    RefreshChallenge(sport, response.nextChallengeAt.value_or(App::ServerTimeNow()),
                                                     response.challenge);
                                    // The level first: a reward popup that has already gone runs the claim's
                                    // callback as the grant is delivered.
                                    if (response.newSportLevel) m_sportLevels[sport] = *response.newSportLevel;
                                    claim->Deliver(response.resources);
                                }),
                           claim->Failure());
    return claim;
}

void SportManager::RefreshCurrentChallengeClaimability(const PlayerChallengeResponseData& record, Sport sport) {
    if (Challenge* challenge = GetCurrentChallenge(sport)) challenge->claimable = record.claimable;
    App::NotificationManager().SetNotificationCount(NotificationKey(sport), 1);
}

}  // namespace Scrimlands

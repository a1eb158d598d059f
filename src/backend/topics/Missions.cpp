/*
 * Keeps a board of missions for each pair of game mode and sport. DealFirstMissions creates the
 * boards, and must run before anything calls BoardOf, which finds but does not create them. Runs
 * and completed jams go through Advance, which adds progress and marks missions claimable. A claim
 * takes the mission off its board and starts a wait if none is running; when the wait ends or is
 * paid off, Regenerate deals again.
 */
#include "backend/topics/Missions.h"

#include "backend/server/Router.h"
#include "backend/topics/Grant.h"
#include "backend/topics/Waits.h"

namespace Scrimlands::Backend {
namespace {

struct ModeRules {
    size_t boardSize;
    int dealtAtOnce;
    int minimumSkipGems;
    float skipGemsPerMinute;
};

// Values match the fields of ModeRules by position, so the order here and there must stay the
// same. Any mode but single gets the multiplayer figures.
ModeRules RulesOf(const Call& call, MissionGameMode mode) {
    const MissionConfigResponseData& config = call.data.Configs().missionConfig;
    if (mode == MissionGameMode::single) {
        return {size_t(config.singlePlayerMissionsPerSport), config.singlePlayerMissionRegenAmount,
                config.singlePlayerMinSkipGemCost, config.singlePlayerSkipGemsPerMinute};
    }
    return {size_t(config.multiplayerMissionsPerSport), config.multiplayerMissionRegenAmount,
            config.multiplayerMinSkipGemCost, config.multiplayerSkipGemsPerMinute};
}

std::chrono::minutes RegenInterval(const Call& call) {
    return std::chrono::minutes(call.data.missionRegenMinutes);
}

// Gives a reference into the account, so changes to the board are changes to the account.
MissionBoard& BoardOf(PlayerCall& call, MissionGameMode mode, Sport sport) {
    for (MissionBoard& board : call.account.missions) {
        if (board.gameMode == mode && board.sport == sport) return board;
    }
    throw Refusal(Status::BAD_REQUEST, "Unknown sport");
}

/// Adds the next mission that suits the player's level and is not on the board.
void DealOne(PlayerCall& call, MissionBoard& board) {
    const std::vector<MissionResponseData>& all = call.data.catalogues.missions;
    const MissionResponseData* last = call.data.FindMission(board.lastDealt);
    // The search begins after the mission dealt last and wraps round, so that missions take turns.
    // With 10 missions and the last dealt at index 7, it tries 8, 9, 0 and so on up to 7. An
    // unknown last mission starts it at 0. The subtraction needs FindMission to point into this
    // same vector.
    const size_t first = last ? last - all.data() + 1 : 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const MissionResponseData& mission = all[(first + i) % all.size()];
        if (mission.gameMode != board.gameMode || mission.sport != board.sport) continue;
        // Each mission of the board's mode and sport needs an entry in missionLevels, as at()
        // throws without one.
        if (call.data.missionLevels.at(mission.id) > call.CareerIn(board.sport).level) continue;
        if (FindBy(board.missions, &PlayerMissionResponseData::missionId, mission.id)) continue;
        board.missions.push_back({mission.id});
        board.lastDealt = mission.id;
        return;
    }
}

/// Deals as it would at `time`, and starts the next wait unless the board is then full.
void Regenerate(PlayerCall& call, MissionBoard& board, engine::DateTime time) {
    const ModeRules rules = RulesOf(call, board.gameMode);
    // Counts tries, not missions dealt: DealOne leaves the board as it is when no mission suits,
    // and the loop must still end.
    for (int i = 0; i < rules.dealtAtOnce && board.missions.size() < rules.boardSize; ++i) DealOne(call, board);
    board.nextRegenTime.reset();
    // The wait is counted from `time`, not from now, so that late calls lose no deals.
    if (board.missions.size() < rules.boardSize) board.nextRegenTime = time + RegenInterval(call);
}

void Advance(PlayerCall& call, MissionBoard& board,
             const std::function<int(const MissionLogicResponseData&)>& amountFor) {
    for (PlayerMissionResponseData& mission : board.missions) {
        const MissionResponseData* definition = call.data.FindMission(mission.missionId);
        if (!definition || mission.claimable) continue;
        // Adds no more than is left: at 8 of 10, an amount of 5 adds 2. Claimable missions were
        // passed over above, so the amount never goes past the requirement.
        mission.currentAmount +=
            std::min(amountFor(*definition->logic), definition->requiredAmount - mission.currentAmount);
        mission.claimable = mission.currentAmount >= definition->requiredAmount;
    }
}

bool CountsJams(const MissionLogicResponseData& logic) {
    return dynamic_cast<const CompleteJamMissionLogicResponseData*>(&logic);
}

ClaimMissionResponse ClaimMission(PlayerCall& call, const ClaimMissionRequest& request) {
    const MissionResponseData definition = RequireFound(call.data.FindMission(request.missionId), "mission");
    MissionBoard& board = BoardOf(call, definition.gameMode, definition.sport);
    const auto isClaimed = [&](const auto& mission) { return mission.missionId == definition.id && mission.claimable; };
    // Erasing is also the check: a mission that is absent, unfinished or already claimed removes
    // nothing and is refused.
    Require(std::erase_if(board.missions, isClaimed) > 0, Status::CONFLICT, "The mission is not completed");
    // A wait that is already running keeps its end; further claims do not push it back. From here
    // on the time is set, which the answer relies on.
    if (!board.nextRegenTime) board.nextRegenTime = call.now + RegenInterval(call);
    return {Grant(call).OpenBox(definition.rewardGacha).Result(), *board.nextRegenTime};
}

SkipMissionRegenResponse SkipWait(PlayerCall& call, const SkipMissionRegenRequest& request) {
    MissionBoard& board = BoardOf(call, request.gameMode, request.sport);
    // With no wait running, nothing is paid or dealt and the present state is returned.
    if (board.nextRegenTime) {
        const ModeRules rules = RulesOf(call, board.gameMode);
        PayToSkip(call, *board.nextRegenTime, rules.minimumSkipGems, rules.skipGemsPerMinute, request.expectedGemCost);
        Regenerate(call, board, call.now);
    }
    return {call.account.inventory, ListMissions(call)};
}

}  // namespace

void AddMissionRoutes(Router& router) {
    router.Get("/v1/mission/list", ListMissions);
    router.Post("/v1/mission/claim", ClaimMission);
    router.Post("/v1/mission/skipRegen", SkipWait);
}

PlayerMissionsResponseData ListMissions(PlayerCall& call) {
    return {{call.account.missions.begin(), call.account.missions.end()}};
}

// Appends boards without looking for existing ones, so it must run once per account. A board stays
// short if too few missions suit the player's level.
void DealFirstMissions(PlayerCall& call) {
    for (MissionGameMode mode : {MissionGameMode::single, MissionGameMode::multi}) {
        for (Sport sport : SPORTS) {
            MissionBoard& board = call.account.missions.emplace_back(MissionBoard{{mode, sport}});
            for (size_t i = 0; i < RulesOf(call, mode).boardSize; ++i) DealOne(call, board);
        }
    }
}

void RegenerateMissions(PlayerCall& call) {
    // Catches up on each wait that has passed. With an interval of 60 minutes, a wait that ended
    // at 10:00 and a call at 12:30, it deals as at 10:00, 11:00 and 12:00, and the next wait ends
    // at 13:00 unless the board filled up. The interval must be above zero for the time to move
    // on.
    for (MissionBoard& board : call.account.missions) {
        while (board.nextRegenTime && *board.nextRegenTime <= call.now) Regenerate(call, board, *board.nextRegenTime);
    }
}

void CountRun(PlayerCall& call, MissionGameMode mode, Sport sport, std::span<const MissionProgressRequestData> report) {
    // Checks the whole report before any mission advances.
    for (const MissionProgressRequestData& entry : report)
        Require(entry.amount >= 0, Status::BAD_REQUEST, "An amount is negative");
    Advance(call, BoardOf(call, mode, sport), [&](const MissionLogicResponseData& logic) {
        for (const MissionProgressRequestData& entry : report) {
            // Missions that count jams are left out here because CountCompletedJam advances them.
            if (entry.category == logic.category && entry.action == logic.action && !CountsJams(logic))
                return entry.amount;
        }
        return 0;
    });
}

void CountCompletedJam(PlayerCall& call, Sport sport) {
    Advance(call, BoardOf(call, MissionGameMode::multi, sport),
            [](const auto& logic) { return CountsJams(logic) ? 1 : 0; });
}

}  // namespace Scrimlands::Backend

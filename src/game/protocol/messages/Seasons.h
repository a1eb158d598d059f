/*
 * The season's number and dates, and the claims for its rewards. The three claims differ in what
 * they name, but their responses are all ResourcesResponse, so one handler can apply the grant of
 * each.
 */
#pragma once

#include "game/protocol/records/Inventory.h"

namespace Scrimlands {

struct SeasonResponseData {
    int number = 0;
    engine::DateTime startedAt;
    engine::DateTime endsAt;

    void Serialize(engine::Archive& archive);
};

struct ClaimSeasonTrackRewardsRequest {
    std::string branch;
    int milestone = 0;

    void Serialize(engine::Archive& archive);
};

using ClaimSeasonTrackRewardsResponse = ResourcesResponse;

struct ClaimSeasonLeagueRewardsRequest {
    // League rewards are claimed per sport, where season track rewards are claimed per branch.
    Sport sport = Sport::NONE;
    int milestone = 0;

    void Serialize(engine::Archive& archive);
};

using ClaimSeasonLeagueRewardsResponse = ResourcesResponse;

struct ClaimBonusGameRewardsRequest {
    /// Every milestone up to this one is claimed.
    int highestMilestone = 0;

    void Serialize(engine::Archive& archive);
};

using ClaimBonusGameRewardsResponse = ResourcesResponse;

}  // namespace Scrimlands

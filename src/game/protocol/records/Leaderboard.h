#pragma once

#include "framework/services/downloads/FileResponseData.h"

namespace Scrimlands {

/// One player's best run.
struct StageLeaderboardEntryResponseData {
    std::string name;
    int score = 0;
    /// The tag of the player's account.
    std::string publicPlayerId;
    std::optional<FileResponseData> ghost;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands

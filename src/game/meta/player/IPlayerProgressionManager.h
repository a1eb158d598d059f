#pragma once

namespace Scrimlands {

struct PlayerProgressionResponseData;

/// A manager that follows the player's progression: XP kinds, milestones, branch unlocks and sport levels.
class IPlayerProgressionManager {
public:
    virtual ~IPlayerProgressionManager() = default;
    virtual void ApplyProgressionData(const PlayerProgressionResponseData& progression) = 0;
};

}  // namespace Scrimlands

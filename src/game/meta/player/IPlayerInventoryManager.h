#pragma once

namespace Scrimlands {

struct PlayerInventoryResponseData;

/// A manager that keeps part of the player's inventory. Every inventory a response carries reaches it whole.
class IPlayerInventoryManager {
public:
    virtual ~IPlayerInventoryManager() = default;
    virtual void ApplyInventoryData(const PlayerInventoryResponseData& inventory) = 0;
};

}  // namespace Scrimlands

#pragma once

#include "game/protocol/Enums.h"

namespace Scrimlands {

struct TrickResponseData;

/// Seconds from a trick's start.
struct TrickDuration {
    TrickDuration() = default;
    TrickDuration(float duration, float animationTail) : trick(duration), animation(duration + animationTail) {}

    /// Until it is scored.
    float trick = 0;
    /// Until its animation ends.
    float animation = 0;
};

struct TrickScore {
    float score = 0;
};

/// An entry of the trick catalogue, shared by the spots, cards and runs that use it.
class Trick : public Object {
public:
    explicit Trick(const TrickResponseData& data);

    bool IsAirTrick() const { return HasAny(type, TrickType::quickTrick | TrickType::airSpot); }
    bool IsVaultTrick() const { return HasAny(type, TrickType::defaultVault | TrickType::vaultSpot); }
    bool IsGrindTrick() const { return HasAny(type, TrickType::defaultGrind | TrickType::grindSpot); }

    /// True while the backend is being asked for an upgrade.
    bool IsUpgrading() const { return m_isUpgrading; }
    void StartUpgrading() { m_isUpgrading = true; }
    /// After a refused upgrade: the trick may be upgraded again.
    void CancelUpgrading() { m_isUpgrading = false; }
    void Upgraded();

    TrickDuration GetDuration() const { return {length, tail}; }
    /// The length in the half-second clocks of a card, 1 to 6.
    int GetClockCount() const;

    /// The player's level of it; 0 when it is not owned.
    int GetLevel() const;
    int GetBaseScore() const { return baseScore; }
    /// What it is worth to the player now: by the sport's rank if it has a statistic, else by its level.
    TrickScore GetScore() const;
    TrickScore GetScore(int level) const;
    /// The statistic that prices the tricks which everybody has; none for those of spots.
    std::optional<std::string_view> GetStatistic() const;

    /// Localised.
    std::string GetName() const;
    std::string GetRarityName() const { return engine::EnumName(rarity); }
    std::string GetIcon() const;
    const std::string& GetAnimation() const { return animation; }

    const std::string id;
    /// The text id of its name. Repetitions within a run are counted by family.
    const std::string family;
    const Rarity rarity;
    const Sport sport;
    const TrickStyle style;
    const TrickType type;
    const int baseScore;
    /// A clip's resource path, or the name of an animator state.
    const std::string animation;
    /// The seconds that it takes, and those that its animation runs on after it.
    const float length;
    const float tail;

    Event<> OnUpgrade;

private:
    bool m_isUpgrading = false;
};

using Tricks = std::vector<Ptr<Trick>>;

}  // namespace Scrimlands

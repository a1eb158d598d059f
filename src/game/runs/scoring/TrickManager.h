#pragma once

#include "framework/app/Manager.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickStyleConfig.h"

namespace Scrimlands {

struct GameDataResponseData;

struct TrickUpgradeRequirement {
    int skillPoints = 0;
    int cards = 0;
};

/// Where a vault's animation touches the obstacle, and how many steps it lasts.
struct VaultAnimationData {
    float xContact = 0;
    float yContact = 0;
    int stateTime = 0;
};

/// The trick catalogue that comes with the login, and the tuning of the trick system.
class TrickManager : public MetaManager {
public:
    /// A manual counts beyond this many metres, and is measured after this many seconds.
    static constexpr float MANUAL_THRESHOLD_DISTANCE = 2;
    static constexpr float MANUAL_THRESHOLD_TIME = 0.4f;
    /// The seconds in the air after which a move is over.
    static constexpr float MANUAL_END_THRESHOLD = 0.8f;
    static constexpr float GRIND_END_THRESHOLD = 0.8f;
    static constexpr float SLIDE_END_THRESHOLD = 0.8f;
    /// The seconds from a trick's start until it is being executed.
    static constexpr float TRICK_START_THRESHOLD = 0.24f;
    static constexpr float STYLE_MULTIPLIER = 1;
    static constexpr float QUICK_TRICK_REPETITION_MULTIPLIER = 0.5f;
    static constexpr float SPOT_TRICK_REPETITION_MULTIPLIER = 1;
    static constexpr float FLIP_REPETITION_MULTIPLIER = 0.5f;
    static constexpr float MANUAL_REPETITION_MULTIPLIER = 0.5f;
    static constexpr float NOSE_MANUAL_REPETITION_MULTIPLIER = 0.5f;
    static constexpr float GRIND_REPETITION_MULTIPLIER = 0.5f;
    static constexpr float SLIDE_REPETITION_MULTIPLIER = 0.5f;
    /// Seconds taken off an air spot's time.
    static constexpr float SPOT_AIR_TIME_MARGIN = 0.1f;
    static constexpr float AUTO_FILL_AIR_TIME_MARGIN = 0;
    /// The seconds that a clock on a card stands for.
    static constexpr float TIME_TO_CLOCK = 0.5f;

    struct TrickConfigs {
        static constexpr int trickMaxLevel = 30;
        static constexpr float trickScorePerLevelUp = 1.1f;
    };

    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    /// Replaces the catalogue. Throws `FormatError` when the upgrade tables are too short.
    void ApplyGameData(const GameDataResponseData& gameData);

    /// The tricks of one type, in catalogue order. ANY stands for every style, here and below.
    Tricks GetTricks(TrickType type, Sport sport, TrickStyle style = TrickStyle::ANY) const;
    Tricks GetAirTricks(Sport sport, TrickStyle style = TrickStyle::ANY) const;
    Tricks GetQuickTricks(Sport sport, TrickStyle style) const;
    Tricks GetGrindTricks(Sport sport, TrickStyle style = TrickStyle::ANY) const;
    Tricks GetVaultTricks(Sport sport) const;
    Tricks GetDefaultGrindTricks(Sport sport, TrickStyle style) const;
    Tricks GetDefaultVaultTricks(Sport sport, TrickStyle style = TrickStyle::ANY) const;

    /// None for an unknown id.
    Ptr<Trick> FindTrick(std::string_view id) const;
    // These throw `std::out_of_range` when the catalogue has no such trick of their kind.
    Ptr<Trick> GetTrick(std::string_view id) const;
    Ptr<Trick> GetAirTrick(std::string_view id) const;
    Ptr<Trick> GetVaultTrick(std::string_view id) const;
    Ptr<Trick> GetGrindTrick(std::string_view id) const;

    int GetAirTrickTotalCount(Sport sport, TrickStyle style) const { return int(GetAirTricks(sport, style).size()); }
    int GetGrindTrickTotalCount(Sport sport, TrickStyle style) const {
        return int(GetGrindTricks(sport, style).size());
    }
    /// The styled tricks of air and grind spots.
    int GetTotalTrickCount(Sport sport) const;

    static const TrickStyleConfig& GetStyleConfig(TrickStyle style) { return TrickStyleConfig::Of(style); }
    static const TrickRarityConfig& GetRarityConfig(Rarity rarity) { return TrickRarityConfig::Of(rarity); }

    static int GetMaxTrickLevel() { return TrickConfigs::trickMaxLevel; }
    static bool IsMaxLevel(const Trick& trick) { return trick.GetLevel() >= GetMaxTrickLevel(); }
    /// The cost of the next level; nothing at the last.
    TrickUpgradeRequirement GetUpgradeRequirement(const Trick& trick) const;
    TrickUpgradeRequirement GetUpgradeRequirement(Rarity rarity, int currentLevel) const;

    static int GetTrickScore(const Trick& trick) { return GetTrickScore(trick, trick.GetLevel()); }
    static int GetTrickScore(const Trick& trick, int level);

    static VaultAnimationData GetVaultContactOffset(const Trick& trick);

protected:
    void OnDispose() override { m_tricks.clear(); }

private:
    Ptr<Trick> RequireTrick(std::string_view id, bool (Trick::*isOfKind)() const) const;

    Tricks m_tricks;
    /// Entry k is the cost of going from level k + 1 to k + 2.
    std::map<Rarity, std::vector<TrickUpgradeRequirement>> m_upgradeRequirements;
};

}  // namespace Scrimlands

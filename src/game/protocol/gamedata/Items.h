/*
 * Describes what a gacha or an offer can give, as a family of records under one serializable base.
 * The virtual Serialize lets code that holds only the base reach the fields of the actual item.
 * Most items pair an amount range and an optional rounding rule with a rolling mode and a chance.
 * Fields that may be left out are optionals, so absent stays distinct from zero or the first enum
 * value.
 */
#pragma once

#include "engine/serialization/TypeRegistry.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

/// Rolled amounts are multiples of the interval.
struct RoundingRuleResponseData {
    // With an interval of 25, amounts such as 25, 50 and 75 fit. The default is 0, so check it
    // before dividing by it.
    int interval = 0;

    void Serialize(engine::Archive& archive);
};

struct RarityChancesResponseData {
    float common = 0;
    float rare = 0;
    float epic = 0;

    void Serialize(engine::Archive& archive);
};

/// Base of the things that a gacha or an offer can hold.
struct ItemResponseData : engine::Serializable {
    // Empty, and the overrides below do not call it. A field added to this base would travel only
    // once each of them does.
    void Serialize(engine::Archive&) override {}
};

/// A counter of the inventory, or of a progression.
struct BasicItemResponseData : ItemResponseData {
    std::string category;
    std::string resourceId;
    int minAmount = 0;
    int maxAmount = 0;
    bool multiplier = false;
    // Empty means that there is no rule at all, which is not the same as a rule whose interval is
    // 0.
    std::optional<RoundingRuleResponseData> roundingRule;
    RollingMode rollingMode = RollingMode::CHANCE;
    float chance = 0;

    void Serialize(engine::Archive& archive) override;
};

/// Jam tickets.
struct EnergyItemResponseData : ItemResponseData {
    std::string resourceId;
    int minAmount = 0;
    int maxAmount = 0;
    std::optional<RoundingRuleResponseData> roundingRule;
    RollingMode rollingMode = RollingMode::CHANCE;
    float chance = 0;

    void Serialize(engine::Archive& archive) override;
};

/// Another gacha.
struct GachaItemResponseData : ItemResponseData {
    std::string pool;
    std::string id;
    int minAmount = 0;
    int maxAmount = 0;
    std::optional<RoundingRuleResponseData> roundingRule;
    RollingMode rollingMode = RollingMode::CHANCE;
    float chance = 0;

    void Serialize(engine::Archive& archive) override;
};

struct CosmeticItemResponseData : ItemResponseData {
    std::string category;
    std::string pool;
    std::string id;
    RollingMode rollingMode = RollingMode::CHANCE;
    // Without a value no rarity is enforced, so test it before reading.
    std::optional<Rarity> enforcedRarity;
    std::optional<RarityChancesResponseData> overrideChances;
    float chance = 0;

    void Serialize(engine::Archive& archive) override;
};

struct TrickCardItemResponseData : ItemResponseData {
    std::string pool;
    std::string id;
    int minAmount = 0;
    int maxAmount = 0;
    std::optional<RoundingRuleResponseData> roundingRule;
    bool multiplier = false;
    // Empty means that no sport is given; Sport also has a NONE value, and the two are different
    // states.
    std::optional<Sport> sport;
    std::optional<TrickStyle> style;
    RollingMode rollingMode = RollingMode::CHANCE;
    std::optional<Rarity> enforcedRarity;
    std::optional<RarityChancesResponseData> overrideChances;
    float chance = 0;

    void Serialize(engine::Archive& archive) override;
};

struct TrackPieceItemResponseData : ItemResponseData {
    std::string pool;
    std::string id;
    int minAmount = 0;
    int maxAmount = 0;
    std::optional<RoundingRuleResponseData> roundingRule;
    std::optional<Sport> sport;
    RollingMode rollingMode = RollingMode::CHANCE;
    std::optional<Rarity> enforcedRarity;
    std::optional<RarityChancesResponseData> overrideChances;
    float chance = 0;

    void Serialize(engine::Archive& archive) override;
};

struct TrackTokenItemResponseData : ItemResponseData {
    std::string pool;
    std::string id;
    // Text and not an optional TrickStyle as in the trick card item, so the type has no separate
    // absent state.
    std::string style;
    int minAmount = 0;
    int maxAmount = 0;
    std::optional<RoundingRuleResponseData> roundingRule;
    RollingMode rollingMode = RollingMode::CHANCE;
    float chance = 0;

    void Serialize(engine::Archive& archive) override;
};

struct MentorTokenItemResponseData : ItemResponseData {
    std::string pool;
    std::string id;
    std::string sport;
    int minAmount = 0;
    int maxAmount = 0;
    std::optional<RoundingRuleResponseData> roundingRule;
    RollingMode rollingMode = RollingMode::CHANCE;
    float chance = 0;

    void Serialize(engine::Archive& archive) override;
};

/// Opens a branch of a progression, such as the season's paid path.
struct ProgressionUnlockItemResponseData : ItemResponseData {
    std::string progressionId;
    std::string branch;
    RollingMode rollingMode = RollingMode::CHANCE;
    // A double, while the other items here hold a float. The two types round a value such as 0.1
    // differently, so do not compare them for equality.
    double chance = 0;

    void Serialize(engine::Archive& archive) override;
};

}  // namespace Scrimlands

#pragma once

#include "engine/serialization/EnumNames.h"

// The enumerations that the whole game shares. They travel by name: `engine::EnumName`, `engine::ParseEnum`.

namespace Scrimlands {

enum class Sport { NONE, BMX, SKATE, FREERUN };
ENUM_NAMES(Sport, NONE, BMX, SKATE, FREERUN)

/// The sports that can be played.
inline constexpr std::array SPORTS{Sport::BMX, Sport::SKATE, Sport::FREERUN};

enum class Rarity { COMMON, RARE, EPIC };
ENUM_NAMES(Rarity, COMMON, RARE, EPIC)

/// Players know DARK as "flow".
enum class TrickStyle { NONE = 0, DARK = 1, WILD = 2, FRESH = 4, ANY = 255 };
ENUM_NAMES(TrickStyle, NONE, DARK, WILD, FRESH, ANY)

enum class TrickType {
    quickTrick = 1,
    airSpot = 2,
    defaultGrind = 4,
    grindSpot = 8,
    defaultVault = 16,
    vaultSpot = 32
};
FLAG_NAMES(TrickType, quickTrick, airSpot, defaultGrind, grindSpot, defaultVault, vaultSpot)

constexpr TrickType operator|(TrickType a, TrickType b) {
    return TrickType(int(a) | int(b));
}

/// Whether the two have a kind in common.
constexpr bool HasAny(TrickType type, TrickType kinds) {
    return (int(type) & int(kinds)) != 0;
}

enum class League { BRONZE, SILVER, GOLD, PLATINUM, DIAMOND, ZELVANE };
ENUM_NAMES(League, BRONZE, SILVER, GOLD, PLATINUM, DIAMOND, ZELVANE)

enum class ChallengeGrade { Bronze, Silver, Gold };
ENUM_NAMES(ChallengeGrade, Bronze, Silver, Gold)

enum class BodyTypeData { MALE, FEMALE };
ENUM_NAMES(BodyTypeData, MALE, FEMALE)

/// A CHANCE item drops with its own percentage. Of the WEIGHTED items of a gacha, one drops.
enum class RollingMode { CHANCE, WEIGHTED };
ENUM_NAMES(RollingMode, CHANCE, WEIGHTED)

/// Runs on the home track, or in jams.
enum class MissionGameMode { single, multi };
ENUM_NAMES(MissionGameMode, single, multi)

enum class MatchRunOutcome { finished, bailed };
ENUM_NAMES(MatchRunOutcome, finished, bailed)

/// An enumerator's name in lower case, as it appears in ids and paths.
template <engine::NamedEnum Enum>
std::string LowerName(Enum value) {
    std::string name = engine::EnumName(value);
    for (char& letter : name) letter = char(std::tolower(letter));
    return name;
}

}  // namespace Scrimlands

#pragma once

#include "engine/entities/Entity.h"
#include "game/protocol/Enums.h"

namespace engine {
class Archive;
class TypeRegistry;
}  // namespace engine

// What marks the entities of a block. The volumes of spots, of failing and of the tutorial are trigger children of the
// entity that has the component.

namespace Scrimlands {

enum class SpotType { UNKNOWN, AIR, VAULT, GRIND, START, GOAL };
ENUM_NAMES(SpotType, UNKNOWN, AIR, VAULT, GRIND, START, GOAL)

enum class GrindType { BOTH, RIGHT, LEFT };
ENUM_NAMES(GrindType, BOTH, RIGHT, LEFT)

/// On every trick spot, beside the component of its kind.
struct SpotData {
    SpotType type = SpotType::UNKNOWN;
    TrickStyle style = TrickStyle::NONE;
    int slotCount = 0;

    void Serialize(engine::Archive& archive);
};

/// A spot's place in its lane, given when its `Spot` is made.
struct SpotIndex {
    int value = 0;
};

struct AirSpotData {
    /// The seconds in the air that it is built for.
    float airTime = 0;

    void Serialize(engine::Archive& archive);
};

struct GrindSpotData {
    GrindType type = GrindType::BOTH;

    void Serialize(engine::Archive& archive);
};

struct VaultSpotData {};

struct FtueTriggerData {
    std::string id;
};

struct LaneTag {
    Sport sport = Sport::NONE;
};

struct FailTriggerTag {};
/// On the collider's own entity.
struct GrindTag {};
struct LevelStartTag {};
struct LevelEndTag {};
struct ElectricWireTag {};

/// Names the components that a level's placements can carry: the handle's identity, the sport, and the three above
/// that have a `Serialize`.
void RegisterLevelComponents(engine::TypeRegistry& types);

}  // namespace Scrimlands

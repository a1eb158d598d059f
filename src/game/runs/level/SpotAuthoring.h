#pragma once

#include "game/runs/level/SpotComponents.h"

namespace engine {
class BehaviourRegistry;
}

// How the templates of a block ask for the components of "SpotComponents.h": `object.Add(SpotDescription{...})`, or
// for a tag `object.Add(GRIND_TAG_AUTHORING)`.

namespace Scrimlands {

void RegisterLevelBehaviours(engine::BehaviourRegistry& registry);

inline constexpr char GRIND_TAG_AUTHORING[] = "GrindTagAuthoring";
inline constexpr char LEVEL_START_TAG_AUTHORING[] = "LevelStartTagAuthoring";
inline constexpr char LEVEL_END_TAG_AUTHORING[] = "LevelEndTagAuthoring";
inline constexpr char ELECTRIC_WIRE_TAG_AUTHORING[] = "LevelElectricWireTagAuthoring";
inline constexpr char FAIL_TRIGGER_TAG_AUTHORING[] = "FailTriggerTagAuthoring";

/// Bakes `SpotData`, and the component of its type.
struct SpotDescription {
    static constexpr std::string_view TYPE = "SpotAuthoring";

    SpotType type = SpotType::AIR;
    TrickStyle style = TrickStyle::NONE;
    int slotCount = 1;
    float airTime = 0;
    GrindType grindType = GrindType::BOTH;

    void Serialize(engine::Archive& archive);
};

/// Bakes `FtueTriggerData`.
struct FtueTriggerDescription {
    static constexpr std::string_view TYPE = "FtueTriggerAuthoring";

    std::string id;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands

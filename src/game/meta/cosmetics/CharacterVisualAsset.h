#pragma once

#include "engine/serialization/EnumNames.h"

namespace Scrimlands {

enum class CharacterVisualSlot {
    BODY,
    FACE,
    SKIN,
    HAIR,
    HAIR_COLOR,
    UPPER,
    LOWER,
    HANDS,
    FEET,
    HEADGEAR,
    GLASSES,
    SPORT_EQUIPMENT
};
ENUM_NAMES(CharacterVisualSlot, BODY, FACE, SKIN, HAIR, HAIR_COLOR, UPPER, LOWER, HANDS, FEET, HEADGEAR, GLASSES,
           SPORT_EQUIPMENT)

/// How one slot of a look is shown. The empty one stands for an asset that was not found.
struct CharacterVisualAsset {
    std::string id = {};
    std::string assetId = {};
    /// The names of the slot's models in the rig, joined by "|". The first is the main one.
    std::string prefabAssetName = {};
    std::string materialAssetName = {};
    std::string textureAssetName = {};
    float4 color{1};
    float4 color2{1, 235 / 255.0f, 4 / 255.0f, 1};
    std::string assetIcon = {};
    std::string brandName = {};
    std::string brandLogo = {};
};

}  // namespace Scrimlands

#pragma once

#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/protocol/gamedata/Catalogues.h"

namespace Scrimlands {

/// The rider's body.
enum class BodyType { MALE = 0, FEMALE = 1 };
ENUM_NAMES(BodyType, MALE, FEMALE)

/// The backend's body types and the game's.
struct BodyTypeConversions {
    /// Throw `InvalidOperationError` for a value without a counterpart.
    static BodyType FromData(BodyTypeData data);
    static BodyTypeData ToData(BodyType bodyType);
    /// 0 and 1; anything else gives false and FEMALE.
    static bool TryParse(int value, BodyType& bodyType);
};

/// The names of the slots on the wire: "bodyType", "face", "skinColor", "hair", "hairColor", "shirt", "pants",
/// "shoes", "headgear", "glasses" and "sportEquipment". HANDS has none.
struct CharacterVisualSlotConversions {
    static std::optional<std::string> ToWireName(CharacterVisualSlot slot);
    static std::optional<CharacterVisualSlot> FromWireName(std::string_view name);
};

/// An entry of the cosmetics catalogue.
class Cosmetic {
public:
    Cosmetic() = default;
    Cosmetic(const CosmeticResponseData& data, CharacterVisualSlot slot);

    /// Fails, with a log line, without a slot, with a slot of an unknown name, or without an asset.
    static bool TryParse(const CosmeticResponseData& data, Cosmetic& cosmetic);

    /// The two body choices of the customisation screen.
    static Cosmetic FemaleBodyTypeA();
    static Cosmetic MaleBodyTypeA();

    std::string id;
    Rarity rarity = Rarity::COMMON;
    CharacterVisualSlot slot = CharacterVisualSlot::BODY;
    /// Only for that sport when set.
    std::optional<Sport> sport;
    /// Only for that body when set.
    std::optional<BodyType> bodyType;
    /// The key of its visual assets, and what a `VisualCosmeticSet` holds.
    std::string asset;
    std::string icon;
    /// The model to show; "<GENDER>" stands for "female_" or "male_", and "<NONE>" for nothing.
    std::string objectName;
    std::string materialPath;
    std::string brandName;
    std::string brandLogo;
    std::optional<int> requiredRp;
    std::optional<int> requiredSportLevel;
};

/// A ready-made look of the game data.
struct CosmeticsPreset {
    explicit CosmeticsPreset(const CosmeticsPresetResponseData& data);

    std::string id;
    BodyType bodyType = BodyType::MALE;
    /// Cosmetic id by the slot's wire name.
    std::map<std::string, std::string> cosmeticsBySlot;
};

/// An entry of the customisation grid.
struct OwnedCosmetic {
    Cosmetic Data;
    bool IsEquippable = false;
    /// Not owned.
    bool IsLocked = false;
};

}  // namespace Scrimlands

/*
 * Turns catalogue data from the backend into the game's cosmetics and presets. Cosmetic::TryParse
 * checks an entry, resolves its slot name through the shared name table and only then constructs
 * the Cosmetic, which converts the optional body type. Bad slots and assets are logged and
 * refused, while body types without a counterpart throw.
 */
#include "game/meta/cosmetics/Cosmetic.h"

#include "engine/log/Log.h"
#include "foundation/text/Strings.h"

namespace Scrimlands {

namespace {

struct SlotName {
    CharacterVisualSlot slot;
    std::string_view name;
};

// Both conversions scan this table, so one row serves both directions. Slots and names must each
// stay unique, since the first match wins. A slot without a row, such as HANDS, converts to
// nullopt, and no wire name leads to it.
constexpr SlotName SLOT_NAMES[] = {
    {CharacterVisualSlot::BODY, "bodyType"},
    {CharacterVisualSlot::FACE, "face"},
    {CharacterVisualSlot::SKIN, "skinColor"},
    {CharacterVisualSlot::HAIR, "hair"},
    {CharacterVisualSlot::HAIR_COLOR, "hairColor"},
    {CharacterVisualSlot::UPPER, "shirt"},
    {CharacterVisualSlot::LOWER, "pants"},
    {CharacterVisualSlot::FEET, "shoes"},
    {CharacterVisualSlot::HEADGEAR, "headgear"},
    {CharacterVisualSlot::GLASSES, "glasses"},
    {CharacterVisualSlot::SPORT_EQUIPMENT, "sportEquipment"},
};

// Builds a body entry by hand, outside the catalogue. Fields not set here keep their defaults, so
// sport, bodyType and the level requirements stay empty.
Cosmetic BodyChoice(std::string id, std::string asset) {
    Cosmetic body;
    body.id = std::move(id);
    body.asset = std::move(asset);
    body.slot = CharacterVisualSlot::BODY;
    body.rarity = Rarity::COMMON;
    return body;
}

}  // namespace

BodyType BodyTypeConversions::FromData(BodyTypeData data) {
    switch (data) {
        case BodyTypeData::MALE: return BodyType::MALE;
        case BodyTypeData::FEMALE: return BodyType::FEMALE;
    }
    // Reached when the enum holds a number that matches no case, which a cast from raw data can
    // produce. The number goes into the message.
    throw InvalidOperationError(
        Format("No conversion implemented from BodyTypeData to BodyType for BodyTypeData {0}.", int(data)));
}

BodyTypeData BodyTypeConversions::ToData(BodyType bodyType) {
    switch (bodyType) {
        case BodyType::MALE: return BodyTypeData::MALE;
        case BodyType::FEMALE: return BodyTypeData::FEMALE;
    }
    throw InvalidOperationError(
        Format("No conversion implemented from BodyType to BodyTypeData for BodyType {0}.", int(bodyType)));
}

bool BodyTypeConversions::TryParse(int value, BodyType& bodyType) {
    if (value == 0 || value == 1) {
        // The cast relies on MALE being 0 and FEMALE being 1, so renumbering BodyType means
        // changing the check above as well.
        bodyType = BodyType(value);
        return true;
    }
    bodyType = BodyType::FEMALE;
    return false;
}

std::optional<std::string> CharacterVisualSlotConversions::ToWireName(CharacterVisualSlot slot) {
    for (const SlotName& entry : SLOT_NAMES) {
        if (entry.slot == slot) return std::string(entry.name);
    }
    return std::nullopt;
}

std::optional<CharacterVisualSlot> CharacterVisualSlotConversions::FromWireName(std::string_view name) {
    for (const SlotName& entry : SLOT_NAMES) {
        if (entry.name == name) return entry.slot;
    }
    return std::nullopt;
}

// The slot comes in already parsed, and data.slot is not read here.
Cosmetic::Cosmetic(const CosmeticResponseData& data, CharacterVisualSlot slot)
    : id(data.id),
      rarity(data.rarity),
      slot(slot),
      sport(data.sport),
      asset(data.asset),
      icon(data.icon),
      objectName(data.objectName),
      materialPath(data.materialPath),
      brandName(data.brandName),
      brandLogo(data.brandLogo),
      requiredRp(data.requiredRp),
      requiredSportLevel(data.requiredSportLevel) {
    // A missing body type leaves the field unset. An unknown one throws, and that passes through
    // TryParse as an exception instead of a false result.
    if (data.bodyType) bodyType = BodyTypeConversions::FromData(*data.bodyType);
}

bool Cosmetic::TryParse(const CosmeticResponseData& data, Cosmetic& cosmetic) {
    if (data.slot.empty()) {
        engine::LogError("PlayerCustomizationsManager: The field slot is null for CosmeticResponseData with id " +
                         data.id + ". Could not parse into Cosmetic.");
        return false;
    }
    // The match is exact and case-sensitive: "hair" gives HAIR, while "Hair" is refused.
    const std::optional<CharacterVisualSlot> slot = CharacterVisualSlotConversions::FromWireName(data.slot);
    if (!slot) {
        engine::LogError("PlayerCustomizationsManager: Failed to parse the slot " + data.slot +
                         " into CharacterVisualSlot for CosmeticResponseData with id " + data.id +
                         ". Could not parse into Cosmetic.");
        return false;
    }
    if (data.asset.empty()) {
        engine::LogError("PlayerCustomizationsManager: The field asset is null for CosmeticResponseData with id " +
                         data.id + ". Could not parse into Cosmetic.");
        return false;
    }
    // Assigned only after the checks have passed, so a false result leaves the caller's `cosmetic`
    // as it was.
    cosmetic = Cosmetic(data, *slot);
    return true;
}

Cosmetic Cosmetic::FemaleBodyTypeA() {
    return BodyChoice("INTERNAL_BodyType_FA", "FA_");
}

Cosmetic Cosmetic::MaleBodyTypeA() {
    return BodyChoice("INTERNAL_BodyType_MA", "MA_");
}

// Unlike a cosmetic, a preset must have a body type, and one without a counterpart throws. The
// slot names and cosmetic ids are copied without being checked against the name table or the
// catalogue.
CosmeticsPreset::CosmeticsPreset(const CosmeticsPresetResponseData& data)
    : id(data.id), bodyType(BodyTypeConversions::FromData(data.bodyType)), cosmeticsBySlot(data.cosmeticsBySlot) {}

}  // namespace Scrimlands

/*
 * Turns the backend's appearance answer into typed maps keyed by sport, and answers lookups in
 * them. SetFromResponse is the writer: it parses the text keys and resolves cosmetic ids against
 * the catalogue passed in, so that catalogue must be filled beforehand. The two getters only read,
 * and log when a sport is absent.
 */
#include "game/meta/cosmetics/PlayerAppearance.h"

#include "engine/log/Log.h"
#include "foundation/text/Strings.h"

namespace Scrimlands {

BodyType PlayerAppearance::GetBodyTypeBySport(Sport sport) const {
    if (auto found = m_bodyTypeBySport.find(sport); found != m_bodyTypeBySport.end()) return found->second;
    engine::LogError(Format("The player has no body type defind for sport {0}.", engine::EnumName(sport)));
    return BodyType::FEMALE;
}

const PlayerAppearance::SlotMap* PlayerAppearance::GetBySport(Sport sport) const {
    if (auto found = m_equippedCosmeticsBySportAndSlot.find(sport); found != m_equippedCosmeticsBySportAndSlot.end()) {
        return &found->second;
    }
    engine::LogError(Format("The player has no appearance defined for sport {0}.", engine::EnumName(sport)));
    return nullptr;
}

void PlayerAppearance::SetFromResponse(const PlayerAppearanceResponseData& response,
                                       const std::vector<Cosmetic>& catalogue) {
    // Clearing first means a sport that is missing from the answer, or fails to parse, ends up
    // with no entry rather than with the one from an earlier answer.
    m_bodyTypeBySport.clear();
    for (const auto& [key, bodyTypeData] : response.bodyTypeBySport) {
        const std::optional<Sport> sport = engine::ParseEnum<Sport>(key);
        if (!sport) {
            engine::LogError("Could not parse key $" + key + " to sport. Cannot set body type for the sport.");
            continue;
        }
        BodyType bodyType;
        if (!BodyTypeConversions::TryParse(int(bodyTypeData), bodyType)) {
            engine::LogError(
                Format("Could not parse BodyTypeData {0} into BodyType. Cannot set body type for sport {1}.",
                       int(bodyTypeData), key));
            continue;
        }
        m_bodyTypeBySport[*sport] = bodyType;
    }

    m_equippedCosmeticsBySportAndSlot.clear();
    for (const auto& [key, cosmeticsBySlot] : response.cosmeticsBySportAndSlot) {
        const std::optional<Sport> sport = engine::ParseEnum<Sport>(key);
        if (!sport) {
            engine::LogError("Could not parse key $" + key + " to sport. Cannot set equipped cosmetics for the sport.");
            continue;
        }
        // The entry is created before its slots are read. A sport whose cosmetics are all skipped
        // therefore still has an empty map, and GetBySport returns a pointer to it rather than
        // null.
        SlotMap& slots = m_equippedCosmeticsBySportAndSlot[*sport];
        for (const auto& [slotName, cosmeticId] : cosmeticsBySlot) {
            const std::optional<CharacterVisualSlot> slot = CharacterVisualSlotConversions::FromWireName(slotName);
            if (!slot) {
                engine::LogError("PlayerCustomizationsManager: Could not convert slot " + slotName +
                                 " into CharacterVisualSlot. Could not set appearance from response for the slot.");
                continue;
            }
            // Ids are compared exactly, and the first match in catalogue order is taken.
            auto cosmetic = std::find_if(catalogue.begin(), catalogue.end(),
                                         [&](const Cosmetic& entry) { return entry.id == cosmeticId; });
            if (cosmetic == catalogue.end()) {
                engine::LogError(
                    Format("Could not find data for a cosmetic with id {0}. Cannot equip the cosmetic to slot {1} for "
                           "sport {2}.",
                           cosmeticId, engine::EnumName(*slot), key));
                continue;
            }
            // Stores a copy, so the appearance stays usable after the catalogue is rebuilt. The
            // key is the slot named in the answer; the cosmetic's own slot is not compared with it
            // here.
            slots[*slot] = *cosmetic;
        }
    }
}

}  // namespace Scrimlands

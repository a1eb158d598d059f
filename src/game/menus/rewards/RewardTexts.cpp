// The texts that the reveal composes from game data.

#include "engine/serialization/EnumNames.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/rewards/RewardClaimPopup.h"
#include "game/protocol/gamedata/Catalogues.h"

namespace Scrimlands {

namespace RewardTexts {

// The lookup key is the style and the sport's enum name joined by an underscore, so style "a" with
// a sport named "B" asks for "a_B".
std::string StyleText(std::string_view style, Sport sport) {
    return Localized(fmt::format("{}_{}", style, engine::EnumName(sport)));
}

std::string TrackPieceTitle(const TrackPieceResponseData& piece) {
    return Localized(engine::EnumName(piece.rarity) + "_rarity") + " " + Localized(engine::EnumName(piece.sport)) +
           " " + Localized("track_piece");
}

std::string CosmeticSlotId(CharacterVisualSlot slot, std::optional<Sport> sport) {
    std::string id = engine::EnumName(slot);
    // The sport counts for this slot alone; other slots ignore it. Without a sport the id still
    // gets the underscore and ends in it.
    if (slot == CharacterVisualSlot::SPORT_EQUIPMENT) id += "_" + (sport ? engine::EnumName(*sport) : std::string());
    return id;
}

std::string TrickHeaderId(std::string name) {
    for (const std::string_view suffix :
         {"skateAirTrick", "skateGrindTrick", "bmxAirTrick", "bmxGrindTrick", "freerunVaultTrick", "freerunAirTrick"}) {
        // The search resumes at the place of the erasure, since the text behind it has moved up to
        // there. "flipbmxAirTrick" becomes "flip".
        for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at))
            name.erase(at, suffix.size());
    }
    return name;
}

}  // namespace RewardTexts

}  // namespace Scrimlands

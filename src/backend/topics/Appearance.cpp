/*
 * Changes what a player wears in each sport. Requests and the presets of new accounts go through
 * Wear, which checks a cosmetic against the catalogue and the account before writing it to
 * account.appearance. The inventory must therefore be filled before DressNewPlayer runs.
 */
#include "backend/topics/Appearance.h"

#include "backend/server/Router.h"

namespace Scrimlands::Backend {
namespace {

/// Slots that are not named keep what they have.
void Wear(PlayerCall& call, Sport sport, BodyTypeData body, const std::map<std::string, std::string>& cosmeticsBySlot) {
    const Career& career = call.CareerIn(sport);
    PlayerAppearanceResponseData& appearance = call.account.appearance;
    appearance.bodyTypeBySport[engine::EnumName(sport)] = body;
    for (const auto& [slot, id] : cosmeticsBySlot) {
        const CosmeticResponseData cosmetic = RequireFound(call.data.FindCosmetic(id), "cosmetic");
        // A cosmetic that names no sport or body type fits them all, as value_or puts in the very
        // value it is compared with.
        const bool fits = cosmetic.slot == slot && cosmetic.sport.value_or(sport) == sport &&
                          cosmetic.bodyType.value_or(body) == body;
        // Owning it is not enough: with a requiredSportLevel of 5, a player at level 4 is refused.
        // A missing requirement counts as 0.
        const bool isEarned = Holds(call.account.inventory.cosmetics, id) &&
                              career.level >= cosmetic.requiredSportLevel.value_or(0) &&
                              career.rankPoints >= cosmetic.requiredRp.value_or(0);
        Require(fits, Status::BAD_REQUEST, "A cosmetic does not fit");
        Require(isEarned, Status::FORBIDDEN, "A cosmetic is locked");
        appearance.cosmeticsBySportAndSlot[engine::EnumName(sport)][slot] = id;
    }
}

void WearPreset(PlayerCall& call, Sport sport, const std::string& id) {
    const CosmeticsPresetResponseData preset = RequireFound(call.data.FindPreset(id), "preset");
    Wear(call, sport, preset.bodyType, preset.cosmeticsBySlot);
}

ChangeAppearanceResponse Change(PlayerCall& call, const ChangeAppearanceRequest& request) {
    Wear(call, request.sport, request.bodyType, request.cosmeticsBySlot);
    return {call.account.appearance};
}

ChangeAppearanceResponse SetDefault(PlayerCall& call, const SetDefaultAppearanceRequest& request) {
    // The same preset is worn in each sport, so its cosmetics must fit them all or the request is
    // refused.
    for (Sport sport : SPORTS) WearPreset(call, sport, request.preset);
    return {call.account.appearance};
}

}  // namespace

void AddAppearanceRoutes(Router& router) {
    router.Post("/v1/player/changeAppearance", Change, Repeat::HARMLESS);
    router.Post("/v1/player/setDefaultAppearance", SetDefault, Repeat::HARMLESS);
}

void DressNewPlayer(PlayerCall& call) {
    const NewPlayerRules& rules = call.data.rules.newPlayer;
    for (const auto& [sport, preset] : rules.presets) WearPreset(call, sport, preset);
    for (const auto& [sport, id] : rules.equipment) {
        // Written directly, without the checks in Wear, so the rules must name ids that exist. It
        // follows the presets and so replaces any equipment they set.
        call.account.appearance.cosmeticsBySportAndSlot[engine::EnumName(sport)]["sportEquipment"] = id;
    }
}

}  // namespace Scrimlands::Backend

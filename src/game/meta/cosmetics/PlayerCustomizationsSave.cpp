/*
 * Carries an edited look from the check to the backend and brings the answer back into the
 * manager. TrySaveCosmeticsChanges collects the slots and either reverts the look or hands it to
 * ChangeAppearance. That method and SetDefaultAppearance both end in OnAppearanceChanged, which
 * applies the returned appearance. The local saved appearance changes only with that answer, not
 * when the request is sent.
 */
#include "engine/log/Log.h"
#include "foundation/text/Strings.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/shell/Game.h"
#include "game/shell/routes/Routes.h"

// Saving a look: the checks against the player's progress, and the calls to the backend.

namespace Scrimlands {

void PlayerCustomizationsManager::TrySaveCosmeticsChanges(Sport sport, SaveCallback callback, Action onRejected) {
    engine::LogInfo(Format("PlayerCustomizationsManager: Trying to save cosmetics changes for sport {0}...",
                           engine::EnumName(sport)));
    const std::map<CharacterVisualSlot, std::string> slots = CollectEquippedCosmetics(sport);
    // Level and rank points are read at the time of saving and for the sport being saved, which
    // need not be the selected one.
    const int sportLevel = Game::SportManager().GetLevel(sport);
    const int rankPoints = Game::LeagueManager().GetRankPoints(sport);
    if (!IsValidLook(sport, slots, sportLevel, rankPoints)) {
        engine::LogInfo(
            Format("PlayerCustomizationsManager: Equipped cosmetics invalid for sport {0}. Reverting to "
                   "previous look.",
                   engine::EnumName(sport)));
        // The look is put back before the rider is dressed and before onRejected runs, so both
        // come after the revert.
        ResetVisualSet(sport);
        // A look of another sport is reverted without dressing the rider again.
        if (sport == Game::SelectedSport()) RefreshRider();
        if (onRejected) onRejected();
        return;
    }
    // Turns the prefix back into a body type; anything other than "MA_" counts as FEMALE.
    const BodyType bodyType = m_visualCosmeticSets.at(sport).body == "MA_" ? BodyType::MALE : BodyType::FEMALE;
    engine::LogInfo(
        Format("PlayerCustomizationsManager: Changing appearance on server for sport {0}...", engine::EnumName(sport)));
    ChangeAppearance(sport, bodyType, slots, std::move(callback));
}

// Does no validation of its own, so a caller that skips TrySaveCosmeticsChanges must check the
// slots itself.
void PlayerCustomizationsManager::ChangeAppearance(Sport sport, BodyType bodyType,
                                                   const std::map<CharacterVisualSlot, std::string>& slots,
                                                   SaveCallback callback) {
    ChangeAppearanceRequest request{.bodyType = BodyTypeConversions::ToData(bodyType), .sport = sport};
    for (const auto& [slot, cosmeticId] : slots) {
        if (const std::optional<std::string> name = CharacterVisualSlotConversions::ToWireName(slot)) {
            request.cosmeticsBySlot[*name] = cosmeticId;
        } else {
            // A slot without a wire name is dropped, and the request still goes out with the
            // others.
            engine::LogError(
                Format("Failed to parse CharacterVisualSlot {0} into a string. The slot was not included "
                       "when trying to change appearance.",
                       engine::EnumName(slot)));
        }
    }
    // The callback is captured by value, so it does not depend on this method's parameter once the
    // method has returned.
    Routes::ChangeAppearance(request, Bind(this, [this, callback](const ChangeAppearanceResponse& response) {
                                 OnAppearanceChanged(response, callback,
                                                     "No appearance in response when trying to change appearance. "
                                                     "Cannot set the player's current appearance.");
                             }));
}

void PlayerCustomizationsManager::SetDefaultAppearance(const std::string& presetId, SaveCallback callback) {
    Routes::SetDefaultAppearance({.preset = presetId},
                                 Bind(this, [this, callback](const ChangeAppearanceResponse& response) {
                                     OnAppearanceChanged(response, callback,
                                                         "No appearance in response when trying to set default "
                                                         "appearance from preset. Cannot set the player's current "
                                                         "appearance.");
                                 }));
}

void PlayerCustomizationsManager::OnAppearanceChanged(const ChangeAppearanceResponse& response,
                                                      const SaveCallback& callback, std::string_view missingText) {
    if (response.appearance) {
        ApplyAppearance(*response.appearance);
    } else {
        engine::LogError(missingText);
    }
    // Runs last, so the callback finds the new appearance already applied. It also runs when the
    // answer held no appearance, and must check the response itself.
    if (callback) callback(response);
}

}  // namespace Scrimlands

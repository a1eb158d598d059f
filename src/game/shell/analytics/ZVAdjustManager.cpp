/*
 * Sends milestones to the attribution service, with or without an amount of money. Both public
 * methods end in Track, which turns the enumerator into a setting key and sends the token found
 * there.
 */
#include "game/shell/analytics/ZVAdjustManager.h"

#include "engine/Engine.h"
#include "engine/platform/Measurement.h"
#include "engine/platform/OutsideServices.h"
#include "engine/serialization/EnumNames.h"
#include "framework/app/App.h"
#include "framework/app/config/DeploymentSettings.h"

namespace Scrimlands {

using AdjustEvent = ZVAdjustManager::AdjustEvent;
// These names become part of the setting keys, so renaming an enumerator also changes the key that
// its token must be stored under.
ENUM_NAMES(AdjustEvent, AD_IMPRESSION, ZV_LOGIN, LATER_CLICK, NAME_CONFIRMED, WELCOME_REWARD_CLAIMED, BMX_RANK1_STARTED,
           BMX_RANK1_COMPLETED, BMX_FIRST_JAM_JOINED, BMX_FIRST_JAM_HOSTED, SKATE_RANK1_STARTED, SKATE_RANK1_COMPLETED,
           SKATE_FIRST_JAM_JOINED, SKATE_FIRST_JAM_HOSTED, BMX_TUTORIAL_PICK, FREERUN_TUTORIAL_PICK,
           SKATE_TUTORIAL_PICK, HOMETRACK_EDIT_SAVED, HOMETRACK_ENTER, TRACK_JUMP_PURCHASED, TRACK_JUMP_UNLOCKED,
           TRICK_CARD_IMPROVED, TRICK_CARD_PURCHASED, TRICK_CARD_UNLOCKED, TUTORIAL_COMPLETED, INSTALL)

namespace {

// TUTORIAL_COMPLETED, for instance, looks up "attributionEvent.TUTORIAL_COMPLETED". An empty token
// ends the call silently, with no log entry.
void Track(AdjustEvent event, const std::optional<engine::Revenue>& revenue) {
    const std::string token = App::Deployment().Get("attributionEvent." + engine::EnumName(event));
    if (!token.empty()) engine::Engine::Current().Outside().Attribution().TrackEvent(token, revenue);
}

}  // namespace

void ZVAdjustManager::SendAdjustEvent(AdjustEvent event) {
    Track(event, {});
}

void ZVAdjustManager::SendAdjustEventWithRevenue(AdjustEvent event, const std::string& currency, double price) {
    // Revenue takes the amount first and the currency second, the reverse of this method's
    // parameters.
    Track(event, engine::Revenue{price, currency});
}

}  // namespace Scrimlands

/*
 * Turns typed calls from the game into named analytics events with a key and value payload. Each
 * method pairs one constant of GameAnalyticsEvents with its fields and passes them to Add, the
 * single place that reaches the framework's manager. The methods keep no state and check no
 * arguments, so values arrive as the caller gave them, except sports, which NameOf turns into
 * lower case text.
 */
#include "game/shell/analytics/TXAnalyticsManager.h"

#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/services/analytics/AnalyticsManager.h"

namespace Scrimlands {
namespace {

using namespace GameAnalyticsEvents;

void Add(const char* eventName, AnalyticsPayload payload) {
    App::AnalyticsManager().AddEvent(eventName, std::move(payload));
}

// An enumerator spelled ABC is reported as "abc". The Facebook events send the sport's name
// without this change, so the two spellings differ.
std::string NameOf(Sport sport) {
    return ToLower(engine::EnumName(sport));
}

}  // namespace

void TXAnalyticsManager::CreatePushNotificationsEnabledEvent(bool value) const {
    Add(PUSH_NOTIFICATIONS_ALLOWED, {{"allowed", value}});
}

void TXAnalyticsManager::CreatePlayerHavingFunEvent(bool playerHavingFun, bool openedSupport) const {
    Add(PLAYER_HAVING_FUN, {{"player_having_fun", playerHavingFun}, {"opened_support", openedSupport}});
}

// The step goes out both as an id and as a number, along with the version, so that steps of
// different tutorial versions can be told apart.
void TXAnalyticsManager::FTUEEvent(const std::string& stepId, int stepNumber, Sport sport, int version) const {
    Add(FTUE_STEP_COMPLETED, {{"ftue_step_id", stepId},
                              {"ftue_step_num", stepNumber},
                              {"ftue_sport", NameOf(sport)},
                              {"ftue_version", version}});
}

void TXAnalyticsManager::CreateBrandImpressionCanEvent(const std::string& placement, const std::string& rank,
                                                       int position) const {
    Add(BRAND_IMPRESSION_CAN, {{"placement", placement}, {"rank", rank}, {"position", position}});
}

void TXAnalyticsManager::CreateMentorOpenEvent(const std::string& mentor) const {
    Add(MENTOR_OPEN, {{"mentor", mentor}});
}

void TXAnalyticsManager::CreateMentorLinkOpenEvent(const std::string& mentor, const std::string& type) const {
    Add(MENTOR_LINK_OPEN, {{"mentor", mentor}, {"type", type}});
}

void TXAnalyticsManager::CreateCrossPromotionImpressionEvent(const std::string& type) const {
    Add(CROSS_PROMOTION_IMPRESSION, {{"type", type}});
}

void TXAnalyticsManager::CreateCrossPromotionLinkOpenEvent(const std::string& type) const {
    Add(CROSS_PROMOTION_LINK_OPEN, {{"type", type}});
}

void TXAnalyticsManager::CreateInitialSportSelectedEvent(Sport sport) const {
    Add(INITIAL_SPORT_SELECTED, {{"sport", NameOf(sport)}});
}

}  // namespace Scrimlands

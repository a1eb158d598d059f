/*
 * Declares the names under which the game's analytics events are sent, and one method for each of
 * them. The constants are the text that leaves the game, while the methods fix which fields go
 * with each name. All the methods are const and the class has no fields, so calls don't depend on
 * one another.
 */
#pragma once

#include "game/protocol/Enums.h"

namespace Scrimlands {

namespace GameAnalyticsEvents {
inline constexpr char PUSH_NOTIFICATIONS_ALLOWED[] = "push_notifications_allowed";
// The text sent ends in "_question", unlike the constant, so search reports for the value and not
// for the identifier.
inline constexpr char PLAYER_HAVING_FUN[] = "player_having_fun_question";
inline constexpr char FTUE_STEP_COMPLETED[] = "ftue_step_completed";
inline constexpr char BRAND_IMPRESSION_CAN[] = "brand_impression_can";
inline constexpr char MENTOR_OPEN[] = "mentor_open";
inline constexpr char MENTOR_LINK_OPEN[] = "mentor_link_open";
inline constexpr char CROSS_PROMOTION_IMPRESSION[] = "cross_promotion_impression";
inline constexpr char CROSS_PROMOTION_LINK_OPEN[] = "cross_promotion_link_open";
inline constexpr char INITIAL_SPORT_SELECTED[] = "initial_sport_selected";
}  // namespace GameAnalyticsEvents

/// Builds the game's own analytics events, and hands them to the framework's `AnalyticsManager`.
class TXAnalyticsManager : public Object {
public:
    void CreatePushNotificationsEnabledEvent(bool value) const;
    void CreatePlayerHavingFunEvent(bool playerHavingFun, bool openedSupport) const;
    // Expects the sport as the enum; its conversion to lower case text happens in the
    // implementation.
    void FTUEEvent(const std::string& stepId, int stepNumber, Sport sport, int version) const;
    void CreateBrandImpressionCanEvent(const std::string& placement, const std::string& rank, int position) const;
    void CreateMentorOpenEvent(const std::string& mentor) const;
    void CreateMentorLinkOpenEvent(const std::string& mentor, const std::string& type) const;
    void CreateCrossPromotionImpressionEvent(const std::string& type) const;
    void CreateCrossPromotionLinkOpenEvent(const std::string& type) const;
    void CreateInitialSportSelectedEvent(Sport sport) const;
};

}  // namespace Scrimlands

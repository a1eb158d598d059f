#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class NotificationElementUIA;

struct EventsButtonParams {
    std::string m_header = "EVENTS";
    Color m_sportColor = "5EB3B3";
    Color m_backgroundColor = "FFFFFF";
    std::string m_eventImage = "event_icon_sample";
    std::string m_eventName = "BMX Special #4";
};

/// The menu's button to the current event: its picture, a header, its name, a strip in its sport's colour and a badge.
class EventsButtonUIA : public ParameterizedAssembly<EventsButtonParams> {
public:
    explicit EventsButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterEventImage(const std::string& value) { Set(m_parameters.m_eventImage, value); }
    void SetParameterEventName(const std::string& value) { Set(m_parameters.m_eventName, value); }

    Exposed<Button> BaseElementController;
    Exposed<NotificationElementUIA> NotificationElement;
};

struct EventCardParams {
    std::string m_rewardIcon = "default";
    std::string m_matchTitle = "Ranked Match #1";             // stored only
    std::string m_currentPosition = "Current position: 3rd";  // stored only
    std::string m_timeLeft = "Time left: 3h 28m";
    std::string m_eventName = "Harbour Gap Showdown";  // stored only
    std::string m_sportTitle = "BMX";                  // stored only
    std::string m_eventDescription = "Here's what you need to do in this event.";
    std::string m_rewardAmount = "200";
};

/// A card for one event: its sport, name, description and time left, and its reward. The sport and the name shown
/// are samples.
class EventCard : public ParameterizedAssembly<EventCardParams> {
public:
    EventCard() : EventCard({}, {}) {}
    EventCard(UIElement parent, Params params);

    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterMatchTitle(const std::string& value) { Set(m_parameters.m_matchTitle, value); }
    void SetParameterCurrentPosition(const std::string& value) { Set(m_parameters.m_currentPosition, value); }
    void SetParameterTimeLeft(const std::string& value) { Set(m_parameters.m_timeLeft, value); }
    void SetParameterEventName(const std::string& value) { Set(m_parameters.m_eventName, value); }
    void SetParameterSportTitle(const std::string& value) { Set(m_parameters.m_sportTitle, value); }
    void SetParameterEventDescription(const std::string& value) { Set(m_parameters.m_eventDescription, value); }
    void SetParameterRewardAmount(const std::string& value) { Set(m_parameters.m_rewardAmount, value); }

    Exposed<Button> BaseElementController;
    Exposed<UIElement> AdditionalReward;
};

struct CampaignCardParams {
    std::string m_sportTitle = "BMX";
    std::string m_campaignLevelImage = "Athlete1";
    Color m_sportTextColor = "FFFFFF";  // stored only
    std::string m_levelDescription = "Mara Quill 3/5";
    std::string m_campaignReward = "default";
};

/// A card for one level of a campaign, with a picture that rises above it. Its parts are reached by name only.
class CampaignCardUIA : public ParameterizedAssembly<CampaignCardParams> {
public:
    CampaignCardUIA() : CampaignCardUIA({}, {}) {}
    CampaignCardUIA(UIElement parent, Params params);

    /// The translation id of the sport's name.
    void SetParameterSportTitle(const std::string& value) { Set(m_parameters.m_sportTitle, value); }
    void SetParameterCampaignLevelImage(const std::string& value) { Set(m_parameters.m_campaignLevelImage, value); }
    void SetParameterSportTextColor(Color value) { Set(m_parameters.m_sportTextColor, value); }
    void SetParameterLevelDescription(const std::string& value) { Set(m_parameters.m_levelDescription, value); }
    /// Both reward pictures.
    void SetParameterCampaignReward(const std::string& value) { Set(m_parameters.m_campaignReward, value); }
};

}  // namespace Scrimlands

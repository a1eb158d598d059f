#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// A scrolling column of leaderboard rows at the right edge of its container. Rows go under `List`.
class LeaderboardUIA : public LayoutAssembly {
public:
    explicit LeaderboardUIA(UIElement parent = {});

    Exposed<UIElement> List;
};

/// A scrolling column of leaderboard rows that fills its container. Rows go under `List`.
class OverallLeaderboardUIA : public LayoutAssembly {
public:
    explicit OverallLeaderboardUIA(UIElement parent = {});

    Exposed<UIElement> List;
};

struct OverviewTabParams {
    std::string m_buttonText = "--";
    std::string m_buttonAction = "select_sport";
    float m_tabHeight = 60;
    bool m_activeTab = false;  // stored only
    Color m_buttonColor = "7FCBDA";
    float m_notificationNumber = 2;
    bool m_notification = false;
    Color m_textColor = "FFFFFF";  // stored only
};

/// One tab: a coloured plate with its label and an optional badge with a number.
class OverviewTabUIA : public ParameterizedAssembly<OverviewTabParams> {
public:
    explicit OverviewTabUIA(UIElement parent = {}, Params params = {});

    void SetParameterButtonText(const std::string& value) { Set(m_parameters.m_buttonText, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterTabHeight(float value) { Set(m_parameters.m_tabHeight, value); }
    void SetParameterActiveTab(bool value) { Set(m_parameters.m_activeTab, value); }
    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }
    void SetParameterNotificationNumber(float value) { Set(m_parameters.m_notificationNumber, value); }
    void SetParameterNotification(bool value) { Set(m_parameters.m_notification, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }

    Exposed<Pravix::Geometry> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> Notification;
    Exposed<Image> NotificationGraphics;
};

/// A centred row of two overview tabs, the overall board's and the missions'.
class OverviewTabsUIA : public LayoutAssembly {
public:
    explicit OverviewTabsUIA(UIElement parent = {});

    Exposed<UIElement> Sports;
};

}  // namespace Scrimlands

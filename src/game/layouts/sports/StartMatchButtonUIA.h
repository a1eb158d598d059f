/*
 * Declares the match button, its parameters with their defaults, and the handles its owner works
 * through. Setters change the look after construction; clicks, the league and the badge are
 * reached through the Exposed members, which the constructor fills.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// Forward declarations are enough here because the types are named just as arguments of Exposed;
// the source that nests the widgets includes their headers.
class LeagueNameProgressUIA;
class NotificationElementUIA;

struct StartMatchButtonParams {
    std::string m_header = "COMPETE";
    Color m_sportColor = "5EB3B3";
    Color m_backgroundColor = "ACF1F1";
    std::string m_sportImage = "sport_image_bmx";
};

/// The large button that starts a match: a sport's picture, the league with its progress, and a badge.
class StartMatchButtonUIA : public ParameterizedAssembly<StartMatchButtonParams> {
public:
    explicit StartMatchButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterSportImage(const std::string& value) { Set(m_parameters.m_sportImage, value); }

    Exposed<Button> BaseElementController;
    Exposed<UIElement> League;
    Exposed<LeagueNameProgressUIA> LeagueNameProgress;
    Exposed<NotificationElementUIA> NotificationElement;
};

}  // namespace Scrimlands

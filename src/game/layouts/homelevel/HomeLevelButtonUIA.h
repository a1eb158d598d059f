#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class NotificationElementUIA;
class SportLevelUIA;

struct HomeLevelButtonParams {
    std::string m_header = "PLAY";
    std::string m_homeLevelImage = "home_level_image";
    std::string m_sport = "BMX Level";
};

/// A large button over the home level's picture: a header, the sport's level and a badge. It sends
/// "open_home_level".
class HomeLevelButtonUIA : public ParameterizedAssembly<HomeLevelButtonParams> {
public:
    explicit HomeLevelButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterHomeLevelImage(const std::string& value) { Set(m_parameters.m_homeLevelImage, value); }
    void SetParameterSport(const std::string& value) { Set(m_parameters.m_sport, value); }

    Exposed<Button> BaseElementController;
    Exposed<SportLevelUIA> SportLevel;
    /// Its owner binds it to the counter that it is to show.
    Exposed<NotificationElementUIA> NotificationElement;
};

}  // namespace Scrimlands

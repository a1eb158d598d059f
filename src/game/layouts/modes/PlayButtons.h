#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct PlayHomeLevelButtonParams {
    std::string m_header = "PLAY";
    std::string m_sportImage = "sport_image_bmx_2";
    std::string m_sport = "BMX Level";  // stored only
    Color m_sportColor = "E16847";
};

/// The main menu's round button that leads to the home track. It stands out of the bar that holds it.
class PlayHomeLevelButtonUIA : public ParameterizedAssembly<PlayHomeLevelButtonParams> {
public:
    explicit PlayHomeLevelButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterSportImage(const std::string& value) { Set(m_parameters.m_sportImage, value); }
    void SetParameterSport(const std::string& value) { Set(m_parameters.m_sport, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }

    Exposed<Button> BaseElementController;
};

using PlayHomeLevelParams = PlayHomeLevelButtonParams;

/// The same button, fitted into its container.
class PlayHomeLevelUIA : public ParameterizedAssembly<PlayHomeLevelParams> {
public:
    explicit PlayHomeLevelUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterSportImage(const std::string& value) { Set(m_parameters.m_sportImage, value); }
    void SetParameterSport(const std::string& value) { Set(m_parameters.m_sport, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }

    Exposed<Button> BaseElementController;
};

/// A large framed button that leads to playing against others.
class PlayButtonUIA : public LayoutAssembly {
public:
    explicit PlayButtonUIA(UIElement parent = {});

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
};

}  // namespace Scrimlands

#pragma once

#include "game/layouts/common/Design.h"

namespace Pravix {
class RawImage;
}

namespace Scrimlands {

struct LeaguesParams {
    float m_leagueProgression = 0.4f;               // stored only
    std::string m_currentLeague = "Silver League";  // stored only
    std::string m_currentLeagueIcon = "default";    // stored only
    std::string m_nextLeagueIcon = "default";       // stored only
};

/// An overview of the leagues over the sketch it was laid out on: the top bar, the current league with its points and
/// a row of the six leagues. Its texts and tiles are samples that no parameter changes.
class LeaguesUIA : public ParameterizedAssembly<LeaguesParams> {
public:
    LeaguesUIA() : LeaguesUIA({}, {}) {}
    LeaguesUIA(UIElement parent, Params params);

    void SetParameterLeagueProgression(float value) { Set(m_parameters.m_leagueProgression, value); }
    void SetParameterCurrentLeague(const std::string& value) { Set(m_parameters.m_currentLeague, value); }
    void SetParameterCurrentLeagueIcon(const std::string& value) { Set(m_parameters.m_currentLeagueIcon, value); }
    void SetParameterNextLeagueIcon(const std::string& value) { Set(m_parameters.m_nextLeagueIcon, value); }

    Exposed<Pravix::RawImage> BaseElementGraphics;
};

}  // namespace Scrimlands

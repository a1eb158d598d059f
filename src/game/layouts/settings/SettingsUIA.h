#pragma once

#include "game/layouts/common/Design.h"

namespace Pravix {
class RawImage;
}  // namespace Pravix

namespace Scrimlands {

/// All are stored only.
struct SettingsParams {
    float m_playerLevel = 18;
    std::string m_playerName = "RampRaccoon";
    float m_playerLevelProgress = 0.58f;
};

/// An early settings screen: three columns of plain buttons, which only report their keys.
class SettingsUIA : public ParameterizedAssembly<SettingsParams> {
public:
    explicit SettingsUIA(UIElement parent = {}, Params params = {});

    void SetParameterPlayerLevel(float value) { Set(m_parameters.m_playerLevel, value); }
    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterPlayerLevelProgress(float value) { Set(m_parameters.m_playerLevelProgress, value); }

    Exposed<Pravix::RawImage> BaseElementGraphics;

    float ParameterPlayerLevel() const { return m_parameters.m_playerLevel; }
    const std::string& ParameterPlayerName() const { return m_parameters.m_playerName; }
    float ParameterPlayerLevelProgress() const { return m_parameters.m_playerLevelProgress; }
};

}  // namespace Scrimlands

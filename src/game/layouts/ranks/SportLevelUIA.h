#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct SportLevelParams {
    Color m_sportColor = "6094CB";
    std::string m_sportLevel = "3";
};

/// A square in a sport's colour with the player's level in it.
class SportLevelUIA : public ParameterizedAssembly<SportLevelParams> {
public:
    explicit SportLevelUIA(UIElement parent = {}, Params params = {});

    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterSportLevel(const std::string& value) { Set(m_parameters.m_sportLevel, value); }

    Exposed<Image> BaseElementGraphics;
};

}  // namespace Scrimlands

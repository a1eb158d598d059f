#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct PlayerInfoParams {
    std::string m_playerName = "RampRaccoon";
};

/// The player's name on a bar, beside a button that opens customisation.
class PlayerInfoUIA : public ParameterizedAssembly<PlayerInfoParams> {
public:
    explicit PlayerInfoUIA(UIElement parent = {}, Params params = {});

    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
};

}  // namespace Scrimlands

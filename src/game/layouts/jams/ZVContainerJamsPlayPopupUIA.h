#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/leagues/LeagueBar.h"

namespace Scrimlands {

struct ZVContainerJamsPlayPopupParams {
    float m_gradientTopLayerOffset = 0;     // stored only
    float m_gradientBottomLayerOffset = 0;  // stored only
};

/// The popup for hosting or joining a jam: the leagues' header and a plate for each of two cards.
class ZVContainerJamsPlayPopupUIA : public ParameterizedAssembly<ZVContainerJamsPlayPopupParams> {
public:
    explicit ZVContainerJamsPlayPopupUIA(UIElement parent = {}, Params params = {});

    void SetParameterGradientTopLayerOffset(float value) { Set(m_parameters.m_gradientTopLayerOffset, value); }
    void SetParameterGradientBottomLayerOffset(float value) { Set(m_parameters.m_gradientBottomLayerOffset, value); }

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
    Exposed<ZVButtonBaseUIA> ZVButtonBase1;
    Exposed<UIElement> ContentContainer;
    Exposed<ZVContainerLeaguesHeaderUIA> ZVContainerLeaguesHeader;
};

}  // namespace Scrimlands

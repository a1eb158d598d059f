#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVContainerTrickUpgradeParams {
    float m_gradientTopLayerOffset = 0;     // stored only
    float m_gradientBottomLayerOffset = 0;  // stored only
};

/// The area that the trick upgrade popup fills.
class ZVContainerTrickUpgradeUIA : public ParameterizedAssembly<ZVContainerTrickUpgradeParams> {
public:
    explicit ZVContainerTrickUpgradeUIA(UIElement parent = {}, Params params = {});

    void SetParameterGradientTopLayerOffset(float value) { Set(m_parameters.m_gradientTopLayerOffset, value); }
    void SetParameterGradientBottomLayerOffset(float value) { Set(m_parameters.m_gradientBottomLayerOffset, value); }
};

}  // namespace Scrimlands

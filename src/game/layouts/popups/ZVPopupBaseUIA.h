#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVPopupBaseParams {
    float m_gradientTopLayerOffset = 0;
    float m_gradientBottomLayerOffset = 0;
};

/// The frame of every popup: it swallows input, and holds a scrolling strip and a static area.
class ZVPopupBaseUIA : public ParameterizedAssembly<ZVPopupBaseParams> {
public:
    explicit ZVPopupBaseUIA(UIElement parent = {}, Params params = {});

    void SetParameterGradientTopLayerOffset(float value) { Set(m_parameters.m_gradientTopLayerOffset, value); }
    void SetParameterGradientBottomLayerOffset(float value) { Set(m_parameters.m_gradientBottomLayerOffset, value); }

    Exposed<UIElement> ScrollContentContainer;
    Exposed<UIElement> StaticContentContainer;
};

}  // namespace Scrimlands

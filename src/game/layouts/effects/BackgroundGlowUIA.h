#pragma once

#include "game/layouts/common/Design.h"

namespace Pravix {
class SpineFillScaler;
class SpineSkeleton;
}  // namespace Pravix

namespace Scrimlands {

struct BackgroundGlowParams {
    std::string m_glowColor = "yellow";
    std::string m_clip = "clip_rect";  // stored only
};

/// A glow that fills the area behind a card. Its colour is the name of an animation.
class BackgroundGlowUIA : public ParameterizedAssembly<BackgroundGlowParams> {
public:
    explicit BackgroundGlowUIA(UIElement parent = {}, Params params = {});

    void SetParameterGlowColor(const std::string& value) { Set(m_parameters.m_glowColor, value); }
    void SetParameterClip(const std::string& value) { Set(m_parameters.m_clip, value); }

    Exposed<SpineSkeleton> BaseElementGraphics;
    Exposed<SpineFillScaler> BaseElementController;
};

}  // namespace Scrimlands

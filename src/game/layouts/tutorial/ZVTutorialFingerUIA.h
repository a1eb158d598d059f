#pragma once

#include "game/layouts/common/Design.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Scrimlands {

struct ZVTutorialFingerParams {
    std::string m_currentAnimation = "tap_top_left";
    bool m_playAnimation = true;
    bool m_visible = true;
    std::string m_animationTopLeft = "tap_top_left";          // stored only
    std::string m_animationTopRight = "tap_top_right";        // stored only
    std::string m_animationBottomLeft = "tap_bottom_left";    // stored only
    std::string m_animationBottomRight = "tap_bottom_right";  // stored only
};

/// The hand that taps on its parent. The four stored names are the animations for the corners that it can come from.
class ZVTutorialFingerUIA : public ParameterizedAssembly<ZVTutorialFingerParams> {
public:
    explicit ZVTutorialFingerUIA(UIElement parent = {}, Params params = {});

    void SetParameterCurrentAnimation(const std::string& value) { Set(m_parameters.m_currentAnimation, value); }
    void SetParameterPlayAnimation(bool value) { Set(m_parameters.m_playAnimation, value); }
    void SetParameterVisible(bool value) { Set(m_parameters.m_visible, value); }
    void SetParameterAnimationTopLeft(const std::string& value) { Set(m_parameters.m_animationTopLeft, value); }
    void SetParameterAnimationTopRight(const std::string& value) { Set(m_parameters.m_animationTopRight, value); }
    void SetParameterAnimationBottomLeft(const std::string& value) { Set(m_parameters.m_animationBottomLeft, value); }
    void SetParameterAnimationBottomRight(const std::string& value) { Set(m_parameters.m_animationBottomRight, value); }

    Exposed<SpineSkeleton> BaseElementGraphics;
};

}  // namespace Scrimlands

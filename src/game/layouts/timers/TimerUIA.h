#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct TimerParams {
    std::string m_text = "20h 59m";
    Color m_bgColor = "000000";
    Color m_textColor = "FFFFFF";
    bool m_iconVisible = true;  // stored only
    bool m_animate = true;      // stored only
};

/// A countdown: a clock beside the time left, on a coloured pill.
class TimerUIA : public ParameterizedAssembly<TimerParams> {
public:
    explicit TimerUIA(UIElement parent = {}, Params params = {});

    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
    void SetParameterBgColor(Color value) { Set(m_parameters.m_bgColor, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterIconVisible(bool value) { Set(m_parameters.m_iconVisible, value); }
    void SetParameterAnimate(bool value) { Set(m_parameters.m_animate, value); }

    Exposed<Image> BaseElementGraphics;
};

}  // namespace Scrimlands

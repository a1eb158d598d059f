/*
 * Declares a mentor's name line whose text, colour, size and icon can each be changed after
 * construction, as every setter writes the field its visual is bound to.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVTextMentorParams {
    std::string m_styleImage = "images/style/fresh_icon";
    std::string m_textMentor = "Rio Vantel";
    Color m_textColor = "FFFFFF";
    // Off by default, so setting `m_styleImage` alone shows nothing;
    // `SetParameterStyleImageVisible(true)` is needed as well, in either order.
    bool m_styleImageVisible = false;
    float m_textFontSize = 26;
};

/// A mentor's name, after an optional style icon.
class ZVTextMentorUIA : public ParameterizedAssembly<ZVTextMentorParams> {
public:
    explicit ZVTextMentorUIA(UIElement parent = {}, Params params = {});

    void SetParameterStyleImage(const std::string& value) { Set(m_parameters.m_styleImage, value); }
    void SetParameterTextMentor(const std::string& value) { Set(m_parameters.m_textMentor, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterStyleImageVisible(bool value) { Set(m_parameters.m_styleImageVisible, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
};

}  // namespace Scrimlands

/*
 * Declares a floating text label and its parameters. The string and the font size are bound to the
 * text and can be changed at any time through their setters, while the rest of the look is fixed
 * in the constructor.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVTextFloatingGameModeParams {
    std::string m_textString = "BOX OF TRICKS";
    std::string m_textLocaId;                  // stored only
    std::string m_textFont = FontPaths::BOLD;  // stored only
    // A fixed size, not an upper limit: a long name wraps on to more lines and does not shrink.
    float m_textFontSize = 26;
    Color m_textFontColor = "FFFFFF";                                          // stored only
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::LEFT;  // stored only
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::BOTTOM;    // stored only
    Text::WrapMode m_textWrap = Text::WrapMode::WRAP;                          // stored only
};

/// The wrapped name of a game mode, as high as its lines.
class ZVTextFloatingGameModeUIA : public ParameterizedAssembly<ZVTextFloatingGameModeParams> {
public:
    // Both arguments have defaults, so the label can be made without a parent or parameters and
    // then shows the values above.
    explicit ZVTextFloatingGameModeUIA(UIElement parent = {}, Params params = {});

    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    void SetParameterTextWrap(Text::WrapMode value) { Set(m_parameters.m_textWrap, value); }
};

}  // namespace Scrimlands

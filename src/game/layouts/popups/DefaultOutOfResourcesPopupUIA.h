#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct DefaultOutOfResourcesPopupParams {
    std::string m_header = "Out of tickets";
    std::string m_body = "You need more tickets for this.";
    std::string m_button1Text = "Shop";
    std::string m_button2Text = "Close";
};

/// Tells that a resource has run out. Its buttons send "Button1Pressed" and "Button2Pressed".
class DefaultOutOfResourcesPopupUIA : public ParameterizedAssembly<DefaultOutOfResourcesPopupParams> {
public:
    DefaultOutOfResourcesPopupUIA() : DefaultOutOfResourcesPopupUIA({}, {}) {}
    /// Its owner always has the texts to give, so there is no form that takes only a parent.
    DefaultOutOfResourcesPopupUIA(UIElement parent, Params params);

    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterBody(const std::string& value) { Set(m_parameters.m_body, value); }
    void SetParameterButton1Text(const std::string& value) { Set(m_parameters.m_button1Text, value); }
    void SetParameterButton2Text(const std::string& value) { Set(m_parameters.m_button2Text, value); }
};

}  // namespace Scrimlands

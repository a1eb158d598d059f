#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct PrototypeButtonParams {
    std::string m_text = "Button";
    std::string m_actionKey;
    float m_height = 0;
    float m_minWidth = 100;
};

/// A plain translucent text button. With a height of 0 it is as high as its container.
class PrototypeButtonUIA : public ParameterizedAssembly<PrototypeButtonParams> {
public:
    explicit PrototypeButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
    void SetParameterActionKey(const std::string& value) { Set(m_parameters.m_actionKey, value); }
    void SetParameterHeight(float value) { Set(m_parameters.m_height, value); }
    void SetParameterMinWidth(float value) { Set(m_parameters.m_minWidth, value); }

    Exposed<Button> BaseElementController;
    Exposed<UIElement> ContentContainer;
};

}  // namespace Scrimlands

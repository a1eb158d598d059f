#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct CostElementParams {
    std::string m_amount = "0";
    std::string m_icon = "reward_gem";
    Color m_textColor = "FFFFFF";
    bool m_iconVisible = true;
};

/// A price inside another widget: the amount, then the icon of what it is paid in.
class CostElementUIA : public ParameterizedAssembly<CostElementParams> {
public:
    explicit CostElementUIA(UIElement parent = {}, Params params = {});

    void SetParameterAmount(const std::string& value) { Set(m_parameters.m_amount, value); }
    void SetParameterIcon(const std::string& value) { Set(m_parameters.m_icon, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterIconVisible(bool value) { Set(m_parameters.m_iconVisible, value); }
};

}  // namespace Scrimlands

#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVButtonContentShopButtonParams {
    std::string m_headerText = "shop";
};

/// The face of the main menu's shop button.
class ZVButtonContentShopButtonUIA : public ParameterizedAssembly<ZVButtonContentShopButtonParams> {
public:
    explicit ZVButtonContentShopButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
};

}  // namespace Scrimlands

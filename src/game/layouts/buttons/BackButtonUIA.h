#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct BackButtonParams {
    std::string m_buttonText = "BACK";
};

/// The way out of a screen, in the top left corner of its parent.
class BackButtonUIA : public ParameterizedAssembly<BackButtonParams> {
public:
    explicit BackButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterButtonText(const std::string& value) { Set(m_parameters.m_buttonText, value); }
};

}  // namespace Scrimlands

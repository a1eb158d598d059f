#pragma once

#include "ui/builder/LayoutAssembly.h"

namespace Tolvex {

struct DefaultLoginStateParams {
    float m_fillAmount = 0;
    std::string m_procentage = "0%";
    /// Stored only.
    std::string m_loadingText = "loadingText";
};

/// A loading screen with the logo. The bar that follows the parameters, "Loading Status", starts inactive.
class DefaultLoginStateUIA : public ParameterizedAssembly<DefaultLoginStateParams> {
public:
    explicit DefaultLoginStateUIA(UIElement parent = {}, Params params = {});

    void SetParameterFillAmount(float value) { Set(m_parameters.m_fillAmount, value); }
    void SetParameterProcentage(const std::string& value) { Set(m_parameters.m_procentage, value); }
    void SetParameterLoadingText(const std::string& value) { Set(m_parameters.m_loadingText, value); }

    Exposed<Image> BaseElementGraphics;
};

}  // namespace Tolvex

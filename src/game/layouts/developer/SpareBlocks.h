#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct VerticalProgressBarParams {
    float m_progress = 0;
};

/// A thin outlined bar that fills from the bottom.
class VerticalProgressBarUIA : public ParameterizedAssembly<VerticalProgressBarParams> {
public:
    explicit VerticalProgressBarUIA(UIElement parent = {}, Params params = {});

    void SetParameterProgress(float value) { Set(m_parameters.m_progress, value); }

    float ParameterProgress() const { return m_parameters.m_progress; }
};

/// Three equal slots side by side.
class WideHorizontal_3UIA : public LayoutAssembly {
public:
    explicit WideHorizontal_3UIA(UIElement parent = {});

    Exposed<UIElement> Offer1;
    Exposed<UIElement> Offer2;
    Exposed<UIElement> Offer3;
};

/// Three equal slots one above the other.
class WideVertical_3UIA : public LayoutAssembly {
public:
    explicit WideVertical_3UIA(UIElement parent = {});

    Exposed<UIElement> Offer1;
    Exposed<UIElement> Offer2;
    Exposed<UIElement> Offer3;
};

}  // namespace Scrimlands

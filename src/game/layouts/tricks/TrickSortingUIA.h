#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct TrickSortingParams {
    std::string m_selectedSorting = "Recommended";
    float m_arrowRotation = 90;
    std::string m_sorting = "Recommended";  // stored only
};

/// Shows and changes the order of the catalogue of tricks. It is built inactive.
class TrickSortingUIA : public ParameterizedAssembly<TrickSortingParams> {
public:
    explicit TrickSortingUIA(UIElement parent = {}, Params params = {});

    void SetParameterSelectedSorting(const std::string& value) { Set(m_parameters.m_selectedSorting, value); }
    void SetParameterArrowRotation(float value) { Set(m_parameters.m_arrowRotation, value); }
    void SetParameterSorting(const std::string& value) { Set(m_parameters.m_sorting, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
};

}  // namespace Scrimlands

/*
 * Declares a star with its colours, action key and enabled state as parameters, and a row that
 * takes no parameters and creates its stars itself.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVContentRatingStarParams {
    Color m_outlineColor{0.660551f, 0.660551f, 0.660551f, 1};
    Color m_fillColor = "FFFFFF";
    // A default for a star used alone; the row overwrites it with keys that start at 1.
    std::string m_starButtonAction = "star_0";
    bool m_buttonEnabled = true;
};

/// One clickable star.
class ZVContentRatingStarUIA : public ParameterizedAssembly<ZVContentRatingStarParams> {
public:
    explicit ZVContentRatingStarUIA(UIElement parent = {}, Params params = {});

    void SetParameterOutlineColor(Color value) { Set(m_parameters.m_outlineColor, value); }
    void SetParameterFillColor(Color value) { Set(m_parameters.m_fillColor, value); }
    void SetParameterStarButtonAction(const std::string& value) { Set(m_parameters.m_starButtonAction, value); }
    void SetParameterButtonEnabled(bool value) { Set(m_parameters.m_buttonEnabled, value); }

    // Bound to the outline image on the base. The inner fill image is not exposed, so its colour
    // is changed through SetParameterFillColor.
    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;
};

/// A row of five stars, with the keys "star_1" to "star_5".
class ZVContainerStarRatingUIA : public LayoutAssembly {
public:
    explicit ZVContainerStarRatingUIA(UIElement parent = {});
};

}  // namespace Scrimlands

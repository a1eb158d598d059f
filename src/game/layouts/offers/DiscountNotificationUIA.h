/*
 * Declares the offer badge and its parameters; the setters write into the same m_parameters that
 * the constructor binds to its elements.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// Keep the order of the fields: the offer card fills this struct with designated initialisers,
// which C++ accepts only in declaration order, and fields left out keep the defaults below.
struct DiscountNotificationParams {
    std::string m_discount = "3x";
    std::string m_discountHeader = "value";
    Color m_discountColor = "FFCC00";
    bool m_outlineVisible = false;
    bool m_headerOnTop = false;  // stored only
    bool m_flashVisible = false;
    Color m_textColor = "000000";
};

/// The badge that tells how good an offer is.
class DiscountNotificationUIA : public ParameterizedAssembly<DiscountNotificationParams> {
public:
    explicit DiscountNotificationUIA(UIElement parent = {}, Params params = {});

    void SetParameterDiscount(const std::string& value) { Set(m_parameters.m_discount, value); }
    void SetParameterDiscountHeader(const std::string& value) { Set(m_parameters.m_discountHeader, value); }
    void SetParameterDiscountColor(Color value) { Set(m_parameters.m_discountColor, value); }
    void SetParameterOutlineVisible(bool value) { Set(m_parameters.m_outlineVisible, value); }
    void SetParameterHeaderOnTop(bool value) { Set(m_parameters.m_headerOnTop, value); }
    void SetParameterFlashVisible(bool value) { Set(m_parameters.m_flashVisible, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }

    // Set during construction to the plate's fill, whose colour is bound to m_discountColor.
    Exposed<Image> BaseElementGraphics;
};

}  // namespace Scrimlands

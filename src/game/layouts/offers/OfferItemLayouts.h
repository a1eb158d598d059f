#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct OfferItemsParams {
    bool m_amountVisible = true;                            // stored only
    bool m_subtitleVisible = true;                          // stored only
    bool m_valueVisible = true;                             // stored only
    std::string m_offerTitleLocaId = "OFFER_TITLE";         // stored only
    std::string m_offerSubtitleLocaIid = "OFFER_SUBTITLE";  // stored only
    std::string m_valueMultiplierString = "2x";             // stored only
    std::string m_valueLocaId = "VALUE";                    // stored only
    std::string m_amountString = "1/3";                     // stored only
    std::string m_specialLocaId = "offer_special";          // stored only
    bool m_specialVisible = true;                           // stored only
    bool m_discountVisible = true;                          // stored only
    std::string m_discountString = "-50%";                  // stored only
};

/// Base of the arrangements of an offer's items that carry a copy of its parameters.
class OfferItemsAssembly : public ParameterizedAssembly<OfferItemsParams> {
public:
    void SetParameterAmountVisible(bool value) { Set(m_parameters.m_amountVisible, value); }
    void SetParameterSubtitleVisible(bool value) { Set(m_parameters.m_subtitleVisible, value); }
    void SetParameterValueVisible(bool value) { Set(m_parameters.m_valueVisible, value); }
    void SetParameterOfferTitleLocaId(const std::string& value) { Set(m_parameters.m_offerTitleLocaId, value); }
    void SetParameterOfferSubtitleLocaIid(const std::string& value) { Set(m_parameters.m_offerSubtitleLocaIid, value); }
    void SetParameterValueMultiplierString(const std::string& value) {
        Set(m_parameters.m_valueMultiplierString, value);
    }
    void SetParameterValueLocaId(const std::string& value) { Set(m_parameters.m_valueLocaId, value); }
    void SetParameterAmountString(const std::string& value) { Set(m_parameters.m_amountString, value); }
    void SetParameterSpecialLocaId(const std::string& value) { Set(m_parameters.m_specialLocaId, value); }
    void SetParameterSpecialVisible(bool value) { Set(m_parameters.m_specialVisible, value); }
    void SetParameterDiscountVisible(bool value) { Set(m_parameters.m_discountVisible, value); }
    void SetParameterDiscountString(const std::string& value) { Set(m_parameters.m_discountString, value); }

protected:
    using ParameterizedAssembly::ParameterizedAssembly;
};

/// A row of items.
class ZV_oIC_hUIA : public LayoutAssembly {
public:
    explicit ZV_oIC_hUIA(UIElement parent = {});
};

/// A row of items, pushed to the right.
class ZV_oIC_h_rUIA : public LayoutAssembly {
public:
    explicit ZV_oIC_h_rUIA(UIElement parent = {});
};

/// Two columns of two items.
class ZV_oIC_g_2x2UIA : public OfferItemsAssembly {
public:
    explicit ZV_oIC_g_2x2UIA(UIElement parent = {}, Params params = {});
};

/// Two items that overlap, the second one larger.
class ZV_oIC_1v1UIA : public LayoutAssembly {
public:
    explicit ZV_oIC_1v1UIA(UIElement parent = {});

    Exposed<UIElement> ContentContainer1;
    Exposed<UIElement> ContentContainer2;
};

/// A column of two items beside a large one.
class ZV_oIC_2v1UIA : public OfferItemsAssembly {
public:
    explicit ZV_oIC_2v1UIA(UIElement parent = {}, Params params = {});

    Exposed<UIElement> ContentContainer12;
    Exposed<UIElement> ContentContainer3;
};

/// A large item, one beside it, and a small one over the top left corner.
class ZV_oIC_1p1v1UIA : public OfferItemsAssembly {
public:
    explicit ZV_oIC_1p1v1UIA(UIElement parent = {}, Params params = {});

    Exposed<UIElement> ContentContainer2;
    Exposed<UIElement> ContentContainer1;
    Exposed<UIElement> ContentContainer3;
};

/// A large item, a trick card beside it, and a small item at the right.
class ZV_oIC_1p1v1_trackUIA : public OfferItemsAssembly {
public:
    explicit ZV_oIC_1p1v1_trackUIA(UIElement parent = {}, Params params = {});

    Exposed<UIElement> ContentContainer2;
    Exposed<UIElement> ContentContainer1;
    Exposed<UIElement> ContentContainer3;
};

}  // namespace Scrimlands

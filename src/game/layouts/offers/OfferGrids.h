#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct OfferGridParams {
    std::string m_titleString = "OFFERS";  // stored only
    std::string m_titleLocaId;             // stored only
};

/// Base of the arrangements of a shop section's offers, which take their width from their height.
class OfferGridAssembly : public ParameterizedAssembly<OfferGridParams> {
public:
    void SetParameterTitleString(const std::string& value) { Set(m_parameters.m_titleString, value); }
    void SetParameterTitleLocaId(const std::string& value) { Set(m_parameters.m_titleLocaId, value); }

protected:
    using ParameterizedAssembly::ParameterizedAssembly;
};

/// One column of two cells.
class ZV_oC_g_1x2UIA : public OfferGridAssembly {
public:
    explicit ZV_oC_g_1x2UIA(UIElement parent = {}, Params params = {});
};

/// Two columns of two cells.
class ZV_oC_g_2x2UIA : public OfferGridAssembly {
public:
    explicit ZV_oC_g_2x2UIA(UIElement parent = {}, Params params = {});
};

/// Three columns of two cells.
class ZV_oC_g_3x2UIA : public OfferGridAssembly {
public:
    explicit ZV_oC_g_3x2UIA(UIElement parent = {}, Params params = {});
};

/// The twin of `ZV_oC_g_2x2UIA`.
class ZV_oC_w_g_2x2UIA : public OfferGridAssembly {
public:
    explicit ZV_oC_w_g_2x2UIA(UIElement parent = {}, Params params = {});
};

/// Three columns of two cells, each with an empty slot.
class ZV_oC_w_g_3x2UIA : public OfferGridAssembly {
public:
    explicit ZV_oC_w_g_3x2UIA(UIElement parent = {}, Params params = {});
};

/// A narrow row.
class ZV_oC_m_hUIA : public OfferGridAssembly {
public:
    explicit ZV_oC_m_hUIA(UIElement parent = {}, Params params = {});
};

/// A narrow column.
class ZV_oC_m_vUIA : public OfferGridAssembly {
public:
    explicit ZV_oC_m_vUIA(UIElement parent = {}, Params params = {});
};

/// A wide row.
class ZV_oC_w_hUIA : public OfferGridAssembly {
public:
    explicit ZV_oC_w_hUIA(UIElement parent = {}, Params params = {});
};

/// A wide column.
class ZV_oC_w_vUIA : public OfferGridAssembly {
public:
    explicit ZV_oC_w_vUIA(UIElement parent = {}, Params params = {});
};

/// A column of two offers beside a large one.
class ZV_oC_w_2v1UIA : public OfferGridAssembly {
public:
    explicit ZV_oC_w_2v1UIA(UIElement parent = {}, Params params = {});

    Exposed<UIElement> ContentContainer12;
    Exposed<UIElement> ContentContainer3;
};

}  // namespace Scrimlands

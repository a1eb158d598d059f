/*
 * Declares the cards that present a shop offer and a sample shop made of them. A card is built
 * from a parent and a struct of parameters whose defaults are sample values, so it can also be
 * built with no arguments. After that, each setter hands one field to Set. The small card takes a
 * header where the special offer takes a name, while ShopUIA takes a parent and no parameters.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ShopSpecialOfferParams {
    std::string m_offerBackgroundImage = "default";  // stored only
    std::string m_offerName = "Starter Bundle";
    // The price is finished text: the caller supplies the currency sign and the decimal separator,
    // and no number is formatted here.
    std::string m_offerPrice = "9,99 €";
    std::string m_offerValue = "6x";  // stored only
    bool m_value = true;
};

/// The wide card of a special offer.
class ShopSpecialOfferUIA : public ParameterizedAssembly<ShopSpecialOfferParams> {
public:
    // Delegates with an empty parent and default parameters. The other constructor has no default
    // arguments; if both of its parameters had them, a call without arguments would be ambiguous.
    ShopSpecialOfferUIA() : ShopSpecialOfferUIA({}, {}) {}
    ShopSpecialOfferUIA(UIElement parent, Params params);

    void SetParameterOfferBackgroundImage(const std::string& value) { Set(m_parameters.m_offerBackgroundImage, value); }
    void SetParameterOfferName(const std::string& value) { Set(m_parameters.m_offerName, value); }
    void SetParameterOfferPrice(const std::string& value) { Set(m_parameters.m_offerPrice, value); }
    void SetParameterOfferValue(const std::string& value) { Set(m_parameters.m_offerValue, value); }
    void SetParameterValue(bool value) { Set(m_parameters.m_value, value); }

    Exposed<Button> BaseElementController;
    Exposed<UIElement> OfferValue;
    Exposed<Text> OfferValueGraphics;
    Exposed<TransformModifier> OfferValueModifier;
};

struct ShopOfferParams {
    std::string m_offerBackgroundImage = "default";  // stored only
    std::string m_offerPrice = "9,99 €";
    std::string m_offerValue = "6x";  // stored only
    bool m_value = false;
    std::string m_header;
};

/// The small card of an offer.
class ShopOfferUIA : public ParameterizedAssembly<ShopOfferParams> {
public:
    explicit ShopOfferUIA(UIElement parent = {}, Params params = {});

    void SetParameterOfferBackgroundImage(const std::string& value) { Set(m_parameters.m_offerBackgroundImage, value); }
    void SetParameterOfferPrice(const std::string& value) { Set(m_parameters.m_offerPrice, value); }
    void SetParameterOfferValue(const std::string& value) { Set(m_parameters.m_offerValue, value); }
    void SetParameterValue(bool value) { Set(m_parameters.m_value, value); }
    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }

    Exposed<Button> BaseElementController;
    Exposed<UIElement> OfferHeader;
    Exposed<Text> OfferHeaderGraphics;
    Exposed<UIElement> OfferValue;
    Exposed<Text> OfferValueGraphics;
    Exposed<TransformModifier> OfferValueModifier;
};

/// A sketch of the shop: a scrolling row of sections with sample cards.
class ShopUIA : public LayoutAssembly {
public:
    explicit ShopUIA(UIElement parent = {});
};

}  // namespace Scrimlands

#pragma once

#include <optional>

#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tokens/Tokens.h"

namespace Scrimlands {

struct ZVButtonOfferContentParams {
    bool m_amountVisible = true;
    bool m_subtitleVisible = true;
    bool m_valueVisible = true;
    std::string m_offerTitleLocaId = "OFFER_TITLE";
    std::string m_offerSubtitleLocaIid = "OFFER_SUBTITLE";
    std::string m_valueMultiplierString = "2x";
    std::string m_valueLocaId = "VALUE";
    std::string m_amountString = "1/3";
    std::string m_specialLocaId = "offer_special";
    bool m_specialVisible = true;
    bool m_discountVisible = true;
    std::string m_discountString = "-50%";
    std::string m_image = "images/offer_images/offer_background_silver";
    std::string m_offerCopyLocaId;
    bool m_copyVisible = true;
};

/// What an offer for track content draws behind its texts: a picture of the sport.
struct TrackOfferLook {
    std::string m_illustration;
    std::optional<Kandrel::Color> m_gradient;  // tints the picture from this colour at its foot to white at its top
    bool m_fullHeight = true;                  // otherwise the picture takes 0.8 of the height
};

/// The face of a shop offer: titles, badges and a price around the container of its items.
class ZVButtonOfferContentUIA : public ParameterizedAssembly<ZVButtonOfferContentParams> {
public:
    explicit ZVButtonOfferContentUIA(UIElement parent = {}, Params params = {});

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
    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }
    void SetParameterOfferCopyLocaId(const std::string& value) { Set(m_parameters.m_offerCopyLocaId, value); }
    void SetParameterCopyVisible(bool value) { Set(m_parameters.m_copyVisible, value); }

    Exposed<UIElement> ContentContainer;
    Exposed<ZVTokenCostUIA> ZVTokenCost;

protected:
    /// With a look, the face of an offer for track content: the sport's picture, a taller badge, a larger price.
    ZVButtonOfferContentUIA(UIElement parent, Params params, const TrackOfferLook* track);
};

/// The face of the button that skips a shop section's wait.
class ZVButtonOfferPlacementRefreshContentUIA : public LayoutAssembly {
public:
    explicit ZVButtonOfferPlacementRefreshContentUIA(UIElement parent = {});

    Exposed<Image> BaseElementGraphics;
    Exposed<ZVTextProgressUIA> ZVTextProgress;
    Exposed<ZVTokenCostUIA> ZVTokenCost;
};

}  // namespace Scrimlands

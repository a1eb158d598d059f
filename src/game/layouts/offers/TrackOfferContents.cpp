#include "game/layouts/offers/TrackOfferContents.h"

namespace Scrimlands {

namespace {

const TrackOfferLook BMX{"images/offer_images/offer_illustration_bmx",
                         Kandrel::Color(0.7579946f, 0.621244f, 0.938389f)};
const TrackOfferLook SKATE{"images/offer_images/offer_illustration_skate",
                           Kandrel::Color(0.621244f, 0.938389f, 0.8511014f)};
const TrackOfferLook FREERUN{"images/offer_images/offer_illustration_freerun", std::nullopt, false};

}  // namespace

ZVButtonOfferContentParams TrackOfferParams(std::string image) {
    ZVButtonOfferContentParams params;
    params.m_image = std::move(image);
    return params;
}

REGISTER_LAYOUT(ZVButtonTrackOfferContentBMXUIA, "7FYe-1XjvUWFbGo");
REGISTER_LAYOUT(ZVButtonTrackOfferContentSkateUIA, "3bj7UVOJi02BLJM");
REGISTER_LAYOUT(ZVButtonTrackOfferContentFreerunUIA, "ZObIdgw0g0GBusj");
REGISTER_LAYOUT(ZVButtonTrackOfferContentUIA, "rjv8CeoqCEKt4tE");

ZVButtonTrackOfferContentBMXUIA::ZVButtonTrackOfferContentBMXUIA(UIElement parent, Params params)
    : ZVButtonOfferContentUIA(parent, std::move(params), &BMX) {}

ZVButtonTrackOfferContentSkateUIA::ZVButtonTrackOfferContentSkateUIA(UIElement parent, Params params)
    : ZVButtonOfferContentUIA(parent, std::move(params), &SKATE) {}

ZVButtonTrackOfferContentFreerunUIA::ZVButtonTrackOfferContentFreerunUIA(UIElement parent, Params params)
    : ZVButtonOfferContentUIA(parent, std::move(params), &FREERUN) {}

ZVButtonTrackOfferContentUIA::ZVButtonTrackOfferContentUIA(UIElement parent, Params params)
    : ZVButtonOfferContentUIA(parent, std::move(params), &FREERUN) {}

}  // namespace Scrimlands

#pragma once

#include "game/layouts/offers/OfferButtonContents.h"

namespace Scrimlands {

/// The defaults of an offer for track content of one sport: the offer's, over a light blue background.
ZVButtonOfferContentParams TrackOfferParams(std::string image = "images/offer_images/offer_background_light_blue");

/// The face of an offer for BMX tracks.
class ZVButtonTrackOfferContentBMXUIA : public ZVButtonOfferContentUIA {
public:
    explicit ZVButtonTrackOfferContentBMXUIA(UIElement parent = {}, Params params = TrackOfferParams());
};

/// The face of an offer for skate tracks.
class ZVButtonTrackOfferContentSkateUIA : public ZVButtonOfferContentUIA {
public:
    explicit ZVButtonTrackOfferContentSkateUIA(UIElement parent = {}, Params params = TrackOfferParams());
};

/// The face of an offer for freerun tracks.
class ZVButtonTrackOfferContentFreerunUIA : public ZVButtonOfferContentUIA {
public:
    explicit ZVButtonTrackOfferContentFreerunUIA(UIElement parent = {}, Params params = TrackOfferParams());
};

/// The face of an offer for tracks of any sport, over silver.
class ZVButtonTrackOfferContentUIA : public ZVButtonOfferContentUIA {
public:
    explicit ZVButtonTrackOfferContentUIA(
        UIElement parent = {}, Params params = TrackOfferParams("images/offer_images/offer_background_silver"));
};

}  // namespace Scrimlands

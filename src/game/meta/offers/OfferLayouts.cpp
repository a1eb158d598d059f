#include "game/meta/offers/OfferLayouts.h"

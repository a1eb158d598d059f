#include "game/meta/offers/OfferUI.h"

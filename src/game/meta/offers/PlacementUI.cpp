#include "game/meta/offers/PlacementUI.h"

#include "game/meta/offers/ZVItem.h"

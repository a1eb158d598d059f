#include "game/meta/shop/ShopManager.h"

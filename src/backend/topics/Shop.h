#pragma once

#include "backend/server/Call.h"
#include "game/protocol/messages/Shop.h"

namespace Scrimlands::Backend {

class Router;

/// Offers, and the banners that summon track pieces.
void AddShopRoutes(Router& router);

GetShopResponseData GetShop(PlayerCall& call);

/// Lifts the daily limits once a new day has begun.
void RenewShop(PlayerCall& call);

}  // namespace Scrimlands::Backend

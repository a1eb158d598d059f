#pragma once

#include "backend/server/Call.h"

namespace Scrimlands::Backend {

class Router;

void AddAppearanceRoutes(Router& router);

/// Gives a new account its first look in each sport.
void DressNewPlayer(PlayerCall& call);

}  // namespace Scrimlands::Backend

#pragma once

#include "backend/server/Call.h"

namespace Scrimlands::Backend {

class Router;

/// The version check, logging in, the player's name, linking and deletion.
void AddAccountRoutes(Router& router);

/// The account whose current session the request's headers name. Anything else is refused.
Account Authenticate(Call& call);

/// Does what time has done to the account since its last request.
void CatchUp(PlayerCall& call);

}  // namespace Scrimlands::Backend

#pragma once

#include "backend/server/Call.h"

namespace Scrimlands::Backend {

class Router;

/// Plays the outside account service: a sign-in page that leads straight back into the game, and the refresh of its
/// tokens. It asks for no password. The page signs in as its query's "user", or else as this machine's one player.
void AddAccountServiceRoutes(Router& router);

/// Whose id token it is. None when it is forged or has expired.
std::optional<std::string> IdentityOf(const Call& call, std::string_view idToken);

}  // namespace Scrimlands::Backend

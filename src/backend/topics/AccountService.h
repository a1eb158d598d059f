#pragma once

#include "backend/server/Call.h"

namespace Scrimlands::Backend {

class Router;

/// Plays the outside account service: a sign-in page that asks for a name and a password as a browser's sign-in
/// does, registers a name that is new, and leads back into the game with tokens for a right pair; and the refresh of
/// those tokens.
void AddAccountServiceRoutes(Router& router);

/// Whose id token it is. None when it is forged or has expired.
std::optional<std::string> IdentityOf(const Call& call, std::string_view idToken);

}  // namespace Scrimlands::Backend

/*
 * Narrows the framework's login response to the game's own type, throwing when the dynamic cast
 * finds another.
 */
#include "game/meta/data/LoginData.h"

#include "game/protocol/messages/Login.h"

namespace Scrimlands {

const TXLoginResponse& RequireTXLogin(const ILoginResponse& loginResponse) {
    const auto* login = dynamic_cast<const TXLoginResponse*>(&loginResponse);
    if (!login) throw std::invalid_argument("Invalid login data");
    return *login;
}

}  // namespace Scrimlands

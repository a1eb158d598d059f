#pragma once

#include "framework/services/accounts/StoredAccountHandlers.h"
#include "framework/services/messages/Messages.h"

namespace Tolvex {

/// Asks over the message bus who is logged in.
struct PlayerAuthCommand : Command {
    struct Response {
        std::string playerId;
        std::string sessionId;
    };
};

/// The accounts of this device.
struct StoredPlayerAccounts {
    std::optional<StoredPlayerAccount> LatestAccount;
    std::vector<StoredPlayerAccount> Accounts;
};

}  // namespace Tolvex

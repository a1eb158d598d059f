/*
 * Takes the player's mail list out of the login response and hands it to UpdateMailList.
 */
#include "game/meta/mail/TXMailManager.h"

#include "game/meta/data/LoginData.h"
#include "game/protocol/messages/Login.h"

namespace Scrimlands {

void TXMailManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    UpdateMailList(RequireTXLogin(loginResponse).mails.playerMails.mailList);
}

}  // namespace Scrimlands

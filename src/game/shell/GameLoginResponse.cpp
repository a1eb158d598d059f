// Kept apart from Game.cpp: the login's messages need not be seen by the code that builds the managers.

#include "game/protocol/messages/Login.h"
#include "game/shell/Game.h"

namespace Scrimlands {

std::shared_ptr<ILoginResponse> Game::CreateLoginResponse() const {
    return std::make_shared<TXLoginResponse>();
}

std::type_index Game::GetLoginResponseType() {
    return typeid(TXLoginResponse);
}

}  // namespace Scrimlands

/*
 * Holds up start-up while the account tokens are refreshed, and finishes at once when that is not
 * needed. Success and failure both end in Finish, so a refused refresh does not block the loading.
 */
#include "game/shell/auth/ZelvaneAuthLoadingState.h"

#include "framework/app/Log.h"
#include "framework/services/http/IHttpRequest.h"
#include "game/shell/Game.h"
#include "game/shell/auth/ZelvaneAuthManager.h"

namespace Scrimlands {

void ZelvaneAuthLoadingState::OnEnter() {
    LoadingState::OnEnter();
    Log::Info("ZV AUTH", "Check tokens");
    ZelvaneAuthManager& auth = Game::ZelvaneAuthManager();
    // Availability goes first: without a token the second check alone would ask for a refresh.
    if (!auth.IsZVAuthInfoAvailable() || !auth.ShouldRefreshCurrentToken()) {
        Finish();
        return;
    }
    m_request =
        auth.RefreshTokens(Bind(this, &ZelvaneAuthLoadingState::Finish), Bind(this, &ZelvaneAuthLoadingState::Finish));
}

void ZelvaneAuthLoadingState::OnExecute() {
    LoadingState::OnExecute();
    if (m_request && !m_request->HasErrors()) SetProgress(m_request->DownloadProgress());
}

void ZelvaneAuthLoadingState::OnExit() {
    m_request = nullptr;
    LoadingState::OnExit();
}

}  // namespace Scrimlands

/*
 * Keeps the list of unanswered results as one document in the account's local data. Each change
 * reads the whole list, edits it and writes it back; nothing is held in memory between calls.
 */
#include "game/shell/routes/UnsentRunResults.h"

#include "engine/serialization/Archive.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/SecureRandom.h"
#include "framework/app/App.h"
#include "framework/services/accounts/AccountManager.h"

namespace Scrimlands {

void UnsentRunResults::Result::Serialize(engine::Archive& archive) {
    // These names are the keys of the stored document, so renaming one breaks the reading of
    // results already kept.
    archive("path", path)("body", body)("requestId", requestId)("playerId", playerId)("sessionId", sessionId);
}

std::string UnsentRunResults::NewRequestId() {
    // Eight random bytes give 16 hex digits.
    return ToHex(SecureRandomBytes(8));
}

void UnsentRunResults::KeepResult(std::string path, engine::Json body, std::string requestId) {
    std::vector<Result> results = All();
    // Has to come before `requestId` is moved from below. A result kept again moves to the end.
    std::erase_if(results, [&](const Result& kept) { return kept.requestId == requestId; });
    const Tolvex::AccountManager& accounts = App::AccountManager();
    results.push_back(
        {std::move(path), std::move(body), std::move(requestId), accounts.PlayerId(), accounts.SessionId()});
    Save(results);
}

void UnsentRunResults::Forget(const std::string& requestId) {
    std::vector<Result> results = All();
    // An unknown id causes no write.
    if (std::erase_if(results, [&](const Result& kept) { return kept.requestId == requestId; }) > 0) Save(results);
}

std::vector<UnsentRunResults::Result> UnsentRunResults::All() {
    // Most starts have none to send, and a new device no account yet: neither is worth a line in the log.
    if (!App::AccountManager().HasLocalData(DOCUMENT)) return {};
    return App::AccountManager().LoadLocalData<std::vector<Result>>(DOCUMENT).value_or(std::vector<Result>{});
}

void UnsentRunResults::Save(const std::vector<Result>& results) {
    App::AccountManager().SaveLocalData(DOCUMENT, results);
}

}  // namespace Scrimlands

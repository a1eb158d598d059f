/*
 * Keeps the device's logins in memory and passes loads and saves to each handler. One shared
 * operation per load or save counts the answers down, gathers errors and reports once, when the
 * last handler has answered. A load merges into the operation's own copy and reaches m_accounts
 * only if no error came. A save sends m_accounts as it stands, so changes are made in memory
 * first.
 */
#include "framework/services/accounts/StoredPlayerAccountManager.h"

#include "engine/serialization/Guid.h"
#include "framework/app/Log.h"

namespace Tolvex {

namespace {

/// Gathers the answers of all handlers to one load or save.
struct StoredAccountOperation {
    // make_shared fills this aggregate by position with the handler count and the callback, so
    // these two fields must stay first and in this order.
    size_t unanswered;
    std::function<void(const StoredAccountOperation&)> onReady;
    StoredAccounts accounts;
    std::vector<std::string> errors;

    void Succeed() {
        if (--unanswered == 0) onReady(*this);
    }

    // A failure counts as an answer too, or the operation would wait for ever. The error goes in
    // first, because the last answer runs onReady at once.
    void Fail(const std::string& error) {
        errors.push_back(error);
        Succeed();
    }

    // Handlers that answer first win: their latest login stands, and for a login found twice their
    // folder is kept. The dereference of accounts.latest below holds because any loaded latest has
    // filled it by then.
    void Merge(const StoredAccounts& loaded) {
        if (!accounts.latest) accounts.latest = loaded.latest;
        // The ids are logins: the message names the accounts only by their folders.
        if (loaded.latest && loaded.latest->loginID != accounts.latest->loginID) {
            errors.push_back(fmt::format("Mismatched latest accounts on different stored account platforms: {} vs. {}",
                                         accounts.latest->folder, loaded.latest->folder));
        }
        for (const StoredPlayerAccount& account : loaded.all) {
            if (!accounts.Find(account.loginID)) accounts.all.push_back(account);
        }
        Succeed();
    }
};

}  // namespace

void StoredPlayerAccountManager::LoadStoredAccounts(Action onSuccess) {
    m_isLoaded = false;
    // With an error the old m_accounts stay, m_isLoaded stays false and onSuccess is not called.
    const auto onReady = Bind(this, [this, onSuccess](const StoredAccountOperation& load) {
        if (!load.errors.empty()) {
            return Log::Error(fmt::format("StoredPlayerAccountManager: Failed to load stored accounts with {} errors.",
                                          load.errors.size()));
        }
        Log::Info("StoredPlayerAccountManager: Stored accounts loaded successfully.");
        m_accounts = load.accounts;
        m_isLoaded = true;
        onSuccess();
    });
    const auto load = std::make_shared<StoredAccountOperation>(m_platformHandlers.size(), onReady);
    // Walks a copy of the list, since a handler may answer at once and a callback that disposes
    // the manager would clear the original mid-loop.
    for (const auto& handler : Handlers(m_platformHandlers)) {
        handler->Load([load](const StoredAccounts& loaded) { load->Merge(loaded); },
                      [load](const std::string& error) { load->Fail(error); });
    }
}

void StoredPlayerAccountManager::SaveStoredAccounts(Action onSuccess, OnFailure onFailure) {
    const auto onReady = [=](const StoredAccountOperation& save) {
        save.errors.empty() ? onSuccess() : onFailure(save.errors.front());
    };
    const auto save = std::make_shared<StoredAccountOperation>(m_platformHandlers.size(), onReady);
    for (const auto& handler : Handlers(m_platformHandlers)) {
        handler->Save(
            m_accounts, [save] { save->Succeed(); }, [save](const std::string& error) { save->Fail(error); });
    }
}

void StoredPlayerAccountManager::SaveLatestStoredAccount(const std::string& loginId, Action onSuccess,
                                                         OnFailure onFailure) {
    if (m_accounts.latest && m_accounts.latest->loginID == loginId) return onSuccess();
    if (!m_accounts.Find(loginId)) m_accounts.all.push_back({loginId, engine::Guid::New().ToString()});
    // Looked up again after the push, which may have moved the elements. A known login keeps its
    // folder; only a new one gets a fresh Guid.
    m_accounts.latest = *m_accounts.Find(loginId);
    SaveStoredAccounts(std::move(onSuccess), std::move(onFailure));
}

void StoredPlayerAccountManager::GetLatestStoredAccount(
    std::function<void(const std::optional<StoredPlayerAccount>&)> onSuccess, OnFailure) const {
    Log::Info(fmt::format("StoredAccountManager: getLatestStoredAccount: Is latest account null: {}, is loaded: {}",
                          !m_accounts.latest, m_isLoaded));
    onSuccess(m_accounts.latest);
}

void StoredPlayerAccountManager::OnDispose() {
    m_platformHandlers.clear();
    m_accounts = {};
}

}  // namespace Tolvex

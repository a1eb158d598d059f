#pragma once

#include "framework/app/Manager.h"
#include "framework/services/accounts/StoredAccountHandlers.h"

namespace Tolvex {

/// The logins of this device, kept in every place that a handler stands for.
class StoredPlayerAccountManager : public Manager {
public:
    using Handlers = std::vector<std::shared_ptr<PlatformStoredAccountHandler>>;
    using OnFailure = PlatformStoredAccountHandler::OnFailure;

    explicit StoredPlayerAccountManager(Handlers handlers = {std::make_shared<LocalStorageStoredAccountHandler>()})
        : m_platformHandlers(std::move(handlers)) {}

    bool IsLoaded() const { return m_isLoaded; }
    const std::optional<StoredPlayerAccount>& LatestStoredAccount() const { return m_accounts.latest; }
    const std::vector<StoredPlayerAccount>& GetStoredAccounts() const { return m_accounts.all; }
    void ClearLatestStoredAccount() { m_accounts.latest.reset(); }

    /// Merges what the handlers hold. It fails, with a line in the log, when one fails or they disagree on the latest.
    void LoadStoredAccounts(Action onSuccess);
    /// Answers once every handler has; a failure with the first error.
    void SaveStoredAccounts(Action onSuccess, OnFailure onFailure);
    /// Makes a login the latest, with a new folder if it is new, and saves unless it was the latest already.
    void SaveLatestStoredAccount(const std::string& loginId, Action onSuccess, OnFailure onFailure);
    /// Answers at once, with none when there is no latest login.
    void GetLatestStoredAccount(std::function<void(const std::optional<StoredPlayerAccount>&)> onSuccess,
                                OnFailure onFailure = nullptr) const;

protected:
    void OnDispose() override;

private:
    Handlers m_platformHandlers;
    StoredAccounts m_accounts;
    bool m_isLoaded = false;
};

}  // namespace Tolvex

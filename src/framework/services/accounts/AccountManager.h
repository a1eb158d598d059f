#pragma once

#include "framework/services/files/KeptDocument.h"

namespace Tolvex {

class ILoginResponse;
class StoredPlayerAccountManager;
struct ReloginCheckResponse;

/// Who the local player is, and the documents of that account.
class AccountManager : public Manager {
public:
    static constexpr std::string_view ACCOUNTS_FOLDER = "Accounts";
    static constexpr std::string_view ACCOUNTS_FILE = "accounts";

    AccountManager();

    /// None until the backend has made an account for this device.
    const std::optional<std::string>& LoginId() const { return m_loginId; }
    /// Both are empty before the login.
    const std::string& PlayerId() const { return m_playerId; }
    const std::string& SessionId() const { return m_sessionId; }

    /// Takes the latest stored login, and loads its settings.
    void LoadAccounts(Action onSuccess);
    /// Called after each successful load, and when another stored account becomes the current one, so that the
    /// account's documents are read again from its own folder.
    void AddListenerToAccountLoading(Action callback) { m_loadListeners.push_back(std::move(callback)); }

    void ApplyLoginData(const ILoginResponse& response);
    void ApplyReloginCheck(const ReloginCheckResponse& response);

    /// Makes a login the current one. If it cannot be saved, the player is offered a retry. When it replaces another
    /// account, the options held are saved for that one, and the new account's are read.
    void StoreAccount(const std::string& loginId);
    /// The next login makes a new account. The stored ones are kept.
    void RemoveAccount();
    void ChangeAccountToAnyOtherThan(const std::optional<std::string>& loginId);

    /// Writes an encrypted document of the current account, with a copy beside it (`KeptDocument`). False when there is
    /// no account, the value cannot be written as JSON or the write fails.
    template <class T>
    bool SaveLocalData(std::string_view name, const T& value) {
        try {
            return SaveLocalText(name, JsonConversions::ToJson(value));
        } catch (const std::exception&) {
            return FailedToSave(name);
        }
    }

    /// Whether the current account has that document. False, and nothing logged, when there is no account yet.
    bool HasLocalData(std::string_view name) const;

    /// None when there is no account or no such document. A damaged one is set aside, and read from its copy.
    template <class T>
    std::optional<T> LoadLocalData(std::string_view name) const {
        const std::optional<KeptDocument> document = FindLocalData(name);
        if (!document) return std::nullopt;
        // The document is read before its copy: the first that reads is the one taken.
        std::optional<std::string> taken;
        std::optional<T> loaded = document->Load<T>([&taken](const std::string& text) {
            std::optional<T> value = JsonConversions::FromJson<T>(text);
            if (!value) throw FormatError("The document is no JSON of its kind.");
            if (!taken) taken = text;
            return std::move(*value);
        });
        ReportLoad(name, taken);
        return loaded;
    }

protected:
    void OnDispose() override;

private:
    static FileManager& Files();
    std::filesystem::path AccountFolder() const;
    bool SaveLocalText(std::string_view name, std::string_view json);
    static bool FailedToSave(std::string_view name);
    std::optional<KeptDocument> FindLocalData(std::string_view name) const;
    void ReportLoad(std::string_view name, const std::optional<std::string>& text) const;
    void AdoptLatestAccount();
    void RunLoadListeners();
    void SaveAccounts(const Action& onSaved);
    void OnSaveFailed(const Action& onSaved, const std::string& error);

    Ptr<StoredPlayerAccountManager> m_storedAccountManager;
    std::string m_accountFolderName;
    std::optional<std::string> m_loginId;
    std::string m_playerId;
    std::string m_sessionId;
    std::vector<Action> m_loadListeners;
};

}  // namespace Tolvex

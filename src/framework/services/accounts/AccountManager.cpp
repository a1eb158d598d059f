/*
 * Tracks the current account and reads and writes the documents in its folder. The stored account
 * manager holds the list of accounts; after a load or a save, its latest one is adopted here as
 * login id and folder name. Everything that touches a document goes through that folder name, and
 * an empty one means there is no account yet. A failed save leads to a prompt whose retry carries
 * the same follow-up action, so the steps after a save run only once it has succeeded.
 */
#include "framework/services/accounts/AccountManager.h"

#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/managers/SettingsManager.h"
#include "framework/services/accounts/StoredPlayerAccountManager.h"
#include "framework/services/http/CoreMessages.h"

namespace Tolvex {

AccountManager::AccountManager() : m_storedAccountManager(New<StoredPlayerAccountManager>()) {}

void AccountManager::LoadAccounts(Action onSuccess) {
    m_storedAccountManager->LoadStoredAccounts(Bind(this, [this, onSuccess] {
        // Adopted first, since the callback and the listeners may read documents, which needs the
        // folder name.
        AdoptLatestAccount();
        if (onSuccess) onSuccess();
        RunLoadListeners();
    }));
    App::SettingsManager().LoadSettingsFile();
}

void AccountManager::ApplyLoginData(const ILoginResponse& response) {
    // A missing login id and an empty one are treated alike: the stored account stays as it is,
    // and only the player and session ids are taken.
    if (const std::string loginId = response.LoginId().value_or(""); !loginId.empty()) {
        Log::Info("New account");
        StoreAccount(loginId);
    }
    m_playerId = response.AccountId();
    m_sessionId = response.SessionId();
}

void AccountManager::ApplyReloginCheck(const ReloginCheckResponse& response) {
    m_sessionId = response.sessionId;
}

void AccountManager::StoreAccount(const std::string& loginId) {
    const Action onSaved = Bind(this, [this] {
        Log::Info("AccountManager: Account stored successfully.");
        // Copied now, because `AdoptLatestAccount` overwrites it. Storing the current login again
        // finds the same folder and so is no switch.
        const std::string before = m_accountFolderName;
        const std::optional<StoredPlayerAccount>& latest = m_storedAccountManager->LatestStoredAccount();
        // Another account's documents replace those held, which would otherwise be written into its folder. What
        // is held before the device has any account is the new account's own.
        const bool switches = !before.empty() && latest && latest->folder != before;
        // Must come before `AdoptLatestAccount`, while the folder name is still that of the
        // account being left.
        if (switches) App::SettingsManager().Save();
        AdoptLatestAccount();
        // Needed for a first account too, which is no switch but has no folder yet.
        Files().CreateDirectory(AccountFolder());
        if (!switches) return;
        App::SettingsManager().LoadSettingsFile();
        RunLoadListeners();
    });
    m_storedAccountManager->SaveLatestStoredAccount(loginId, onSaved,
                                                    Bind(this, &AccountManager::OnSaveFailed, onSaved));
}

void AccountManager::RemoveAccount() {
    // The folder name stays. The next new login therefore counts as a switch, and the options held
    // are saved for the account left behind.
    m_loginId.reset();
    m_storedAccountManager->ClearLatestStoredAccount();
    SaveAccounts([] {});
}

void AccountManager::ChangeAccountToAnyOtherThan(const std::optional<std::string>& loginId) {
    const std::vector<StoredPlayerAccount>& accounts = m_storedAccountManager->GetStoredAccounts();
    // With no login id given, the first stored account matches, since an empty optional differs
    // from every string.
    const auto other =
        std::ranges::find_if(accounts, [&](const StoredPlayerAccount& account) { return account.loginID != loginId; });
    if (other == accounts.end()) return m_loginId.reset();
    m_loginId = other->loginID;
    StoreAccount(other->loginID);
}

// Login id and folder name change together here. Without a latest account both are cleared, and
// documents can then be neither saved nor found.
void AccountManager::AdoptLatestAccount() {
    const std::optional<StoredPlayerAccount>& latest = m_storedAccountManager->LatestStoredAccount();
    m_loginId = latest ? std::optional(latest->loginID) : std::nullopt;
    m_accountFolderName = latest ? latest->folder : "";
}

void AccountManager::RunLoadListeners() {
    // Runs over a copy, so a listener may add another one; that is first called in the next round.
    for (const Action& listener : std::vector(m_loadListeners)) listener();
}

void AccountManager::SaveAccounts(const Action& onSaved) {
    m_storedAccountManager->SaveStoredAccounts(onSaved, Bind(this, &AccountManager::OnSaveFailed, onSaved));
}

void AccountManager::OnSaveFailed(const Action& onSaved, const std::string& error) {
    Log::Error("LOGIN", "Failed to save accounts file\nError: " + error);
    // The retry writes the whole list through `SaveAccounts`, and comes back here if that fails
    // too.
    App::Instance().PromptConnectionError(Bind(this, &AccountManager::SaveAccounts, onSaved));
}

FileManager& AccountManager::Files() {
    return App::FileManager();
}

// With an empty folder name this is the accounts folder itself, where the accounts file lies.
// Callers that open a document therefore check the name first.
std::filesystem::path AccountManager::AccountFolder() const {
    return std::filesystem::path(ACCOUNTS_FOLDER) / m_accountFolderName;
}

bool AccountManager::SaveLocalText(std::string_view name, std::string_view json) {
    if (m_accountFolderName.empty()) {
        Log::Error("Account folder cannot be empty.");
        return false;
    }
    const FileOperationResult result = KeptDocument(Files(), AccountFolder(), std::string(name)).Save(json);
    if (result.HasErrors()) Log::Error("file save failed: " + result.Error());
    return !result.HasErrors();
}

bool AccountManager::FailedToSave(std::string_view name) {
    Log::Error(fmt::format("Failed to save local data: {}", name));
    return false;
}

bool AccountManager::HasLocalData(std::string_view name) const {
    return !m_accountFolderName.empty() && KeptDocument(Files(), AccountFolder(), std::string(name)).Exists();
}

std::optional<KeptDocument> AccountManager::FindLocalData(std::string_view name) const {
    if (m_accountFolderName.empty()) {
        Log::Error("account folder name is empty");
        return std::nullopt;
    }
    const std::string path = (AccountFolder() / name).string();
    Log::Error(fmt::format("try find file: {} from combined path: {}", name, path));
    if (KeptDocument document(Files(), AccountFolder(), std::string(name)); document.Exists()) return document;
    Log::Error("no json found from:" + path);
    return std::nullopt;
}

void AccountManager::ReportLoad(std::string_view name, const std::optional<std::string>& text) const {
    const std::string path = (AccountFolder() / name).string();
    if (text) {
        Log::Error(fmt::format("json found from:{} {}", path, *text));
    } else {
        Log::Error("no json found from:" + path);
    }
}

void AccountManager::OnDispose() {
    m_playerId.clear();
    m_sessionId.clear();
    m_loadListeners.clear();
    // The stored account manager may have been disposed of already, so it is asked first.
    if (!m_storedAccountManager->IsDisposed()) m_storedAccountManager->Dispose();
}

}  // namespace Tolvex

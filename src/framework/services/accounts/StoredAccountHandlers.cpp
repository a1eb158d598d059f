/*
 * Turns the stored accounts into text or files and back, with one handler for each kind of
 * storage. Local storage keeps the whole set as one JSON document with a copy, while the Android
 * and editor handlers write compressed backups of the latest account, which the editor's can read
 * again. The key chain handler defines a compact text form with its own writer and parser. Where a
 * handler answers, it does so through the callbacks it is given, before the call returns.
 */
#include "framework/services/accounts/StoredAccountHandlers.h"

#include "engine/files/Files.h"
#include "engine/serialization/Guid.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/files/KeptDocument.h"

namespace Tolvex {

namespace {

constexpr std::string_view FOLDER = AccountManager::ACCOUNTS_FOLDER;
constexpr std::string_view FILE_NAME = AccountManager::ACCOUNTS_FILE;
constexpr std::string_view BACKUPS_FOLDER = "Backups";

// The accounts file is {"active": loginId, "all": {loginId: folder}}. The order of "all" is that of the accounts.

engine::Json ToDocument(const StoredAccounts& accounts) {
    engine::Json document;
    // Left out when there is no latest account; `FromDocument` reads the missing member as null,
    // and so as none.
    if (accounts.latest) document.Set("active", accounts.latest->loginID);
    // Set even for no accounts, so that the reader finds an object. The reference is taken last,
    // after which no other member is added to the document.
    engine::Json& all = document.Set("all", engine::Json::Members());
    for (const StoredPlayerAccount& account : accounts.all) all.Set(account.loginID, account.folder);
    return document;
}

// Throws on a set that does not hold together, which makes the kept document turn to its copy
// instead of passing on half a list.
StoredAccounts FromDocument(const engine::Json& document) {
    StoredAccounts accounts;
    for (const auto& [loginId, folder] : document["all"].AsObject()) {
        // A folder is named by a GUID, which also finds a damage that has left the text in one piece.
        if (!engine::Guid::Parse(folder.AsString())) throw FormatError("An account's folder is not a GUID.");
        accounts.all.push_back({loginId, folder.AsString()});
    }
    if (const engine::Json& active = document["active"]; !active.IsNull()) {
        // The active entry is only an id, so its folder comes from "all". An active "b" with only
        // "a" stored is taken as damage.
        const StoredPlayerAccount* latest = accounts.Find(active.AsString());
        if (!latest) throw FormatError("The active account is not among the stored ones.");
        accounts.latest = *latest;
    }
    return accounts;
}

// Writes the account twice: under its own login id, and under a fixed name that the next latest
// account overwrites. With the code "dev" and the login "p1" the names are "dev_p1" and
// "dev_latest". A failure is only logged, and the other file is still tried.
void SaveBackups(const StoredPlayerAccount& account, const std::string& environmentCode,
                 const std::string& latestName) {
    Log::Warning("Hashing login ids not implemented.");
    for (const std::string& name : {environmentCode + "_" + account.loginID, latestName}) {
        const FileOperationResult result = App::FileManager().SaveCompressedJson(account, BACKUPS_FOLDER, name, true);
        if (result.HasErrors())
            Log::Warning(fmt::format("Saving stored account {} to disk failed: {}", account.folder, result.Error()));
    }
}

/// The accounts file, with its copy.
KeptDocument AccountsDocument() {
    return {App::FileManager(), FOLDER, std::string(FILE_NAME)};
}

}  // namespace

void StoredPlayerAccount::Serialize(engine::Archive& archive) {
    // These keys are the field names in the backup files, so renaming one would leave existing
    // backups unmatched.
    archive("loginID", loginID)("folder", folder);
}

// The pointer leads into `all` and holds only until that vector changes.
const StoredPlayerAccount* StoredAccounts::Find(std::string_view loginId) const {
    const auto found = std::ranges::find(all, loginId, &StoredPlayerAccount::loginID);
    return found == all.end() ? nullptr : &*found;
}

void LocalStorageStoredAccountHandler::SaveLatest(const StoredPlayerAccount&, Action, OnFailure) {
    Log::Error("LocalStorageStoredAccountHandler: SaveLatest not implemented yet.");
}

void LocalStorageStoredAccountHandler::Save(const StoredAccounts& accounts, Action onSuccess, OnFailure onFailure) {
    if (const FileOperationResult result = AccountsDocument().Save(ToDocument(accounts).ToString()); result.HasErrors())
        return onFailure(result.Error());
    onSuccess();
}

void LocalStorageStoredAccountHandler::Load(OnLoaded onSuccess, OnFailure) {
    // The folder must exist before the accounts are first saved into it.
    App::FileManager().CreateDirectory(FOLDER);
    const std::optional<StoredAccounts> accounts = AccountsDocument().Load<StoredAccounts>(
        [](const std::string& text) { return FromDocument(engine::Json::Parse(text)); });
    // When no set can be read, an empty one is passed on as a success, so callers need no special
    // case for a device without accounts.
    onSuccess(accounts.value_or(StoredAccounts{}));
}

void AndroidStoredAccountHandler::SaveLatest(const StoredPlayerAccount& account, Action onSuccess, OnFailure) {
    // With an empty environment code the account's own file is named by an underscore and the
    // login id, such as "_p1".
    SaveBackups(account, "", "latest");
    onSuccess();
}

void AndroidStoredAccountHandler::Save(const StoredAccounts&, Action, OnFailure) {
    throw NotSupportedError("Only the latest account is backed up.");
}

void AndroidStoredAccountHandler::Load(OnLoaded, OnFailure) {
    throw NotSupportedError("Backed-up accounts are not read back.");
}

void EditorStoredAccountHandler::SaveLatest(const StoredPlayerAccount& account, Action onSuccess, OnFailure) {
    SaveBackups(account, m_environmentCode, m_environmentCode + "_latest");
    onSuccess();
}

void EditorStoredAccountHandler::Load(OnLoaded onSuccess, OnFailure) {
    FileManager& files = App::FileManager();
    StoredAccounts accounts;
    for (const std::string& name : files.ListFileNames(BACKUPS_FOLDER)) {
        // The backups folder is shared between environments, so names are picked by their prefix.
        // Files set aside as corrupt are passed over.
        if (!name.starts_with(m_environmentCode) || name.ends_with(".corrupt")) continue;
        const auto account = files.LoadCompressedJson<StoredPlayerAccount>(BACKUPS_FOLDER, name);
        // The latest account also has a file under its own login id, which puts it into `all` as
        // well.
        if (name == m_environmentCode + "_latest") {
            accounts.latest = account;
        } else if (account) {
            // A backup that could not be read is left out, and the others still load.
            accounts.all.push_back(*account);
        }
    }
    onSuccess(accounts);
}

// Writes the latest login id, then ";loginID:folder" for each account. With "b" as the latest of
// two this gives "b;a:f1;b:f2"; with none, the text starts with the semicolon. Ids and folders
// must contain neither separator, as nothing is escaped.
std::string IosKeyChainStoredAccountHandler::ToText(const StoredAccounts& accounts) {
    std::string text = accounts.latest ? accounts.latest->loginID : "";
    for (const StoredPlayerAccount& account : accounts.all)
        text += fmt::format(";{}:{}", account.loginID, account.folder);
    return text;
}

StoredAccounts IosKeyChainStoredAccountHandler::FromText(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ';');
    StoredAccounts accounts;
    // Part 0 is the latest login id, so the accounts start at 1. From "b;a:f1;b:f2" come the
    // accounts "a" and "b", and "b" becomes the latest when its own part is reached.
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::vector<std::string> fields = Split(parts[i], ':');
        if (fields.size() != 2) {
            Log::Warning(
                fmt::format("Failed to parse account from string. The string has {} parts, while 2 is required "
                            "(Correct format loginId:hashedPlayerId).",
                            fields.size()));
            // One malformed part, such as "a:f1:x" with three fields, costs only that account.
            continue;
        }
        accounts.all.push_back({fields[0], fields[1]});
        if (fields[0] == parts[0]) accounts.latest = accounts.all.back();
    }
    return accounts;
}

void IosKeyChainStoredAccountHandler::SaveLatest(const StoredPlayerAccount&, Action, OnFailure) {
    Log::Error("IosKeyChainStoredAccountHandler: SaveLatest not implemented yet.");
}

void IosKeyChainStoredAccountHandler::Save(const StoredAccounts&, Action, OnFailure) {
    Log::Warning("IosKeyChainStoredAccountHandler: Saving to key chain not implemented yet.");
}

void IosKeyChainStoredAccountHandler::Load(OnLoaded, OnFailure) {
    Log::Warning("IosKeyChainStoredAccountHandler: Loading from key chain not implemented yet.");
}

}  // namespace Tolvex

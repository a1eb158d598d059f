#pragma once

namespace engine {
class Archive;
}

namespace Tolvex {

/// A login that this device knows.
struct StoredPlayerAccount {
    std::string loginID;
    /// Its folder under "Accounts".
    std::string folder;

    bool operator==(const StoredPlayerAccount&) const = default;
    void Serialize(engine::Archive& archive);
};

struct StoredAccounts {
    std::optional<StoredPlayerAccount> latest;
    std::vector<StoredPlayerAccount> all;

    bool operator==(const StoredAccounts&) const = default;

    /// Null when it is not among `all`.
    const StoredPlayerAccount* Find(std::string_view loginId) const;
};

/// One place where logins are kept. It answers through one of the callbacks, at once or later.
class PlatformStoredAccountHandler {
public:
    using OnLoaded = std::function<void(const StoredAccounts&)>;
    using OnFailure = std::function<void(const std::string& error)>;

    virtual ~PlatformStoredAccountHandler() = default;
    virtual void SaveLatest(const StoredPlayerAccount& account, Action onSuccess, OnFailure onFailure) = 0;
    virtual void Save(const StoredAccounts& accounts, Action onSuccess, OnFailure onFailure) = 0;
    virtual void Load(OnLoaded onSuccess, OnFailure onFailure) = 0;
};

/// All logins in one encrypted file, and in a copy of it. A damaged one is set aside, and written again from the
/// other; with neither, the logins load as empty.
class LocalStorageStoredAccountHandler : public PlatformStoredAccountHandler {
public:
    void SaveLatest(const StoredPlayerAccount& account, Action onSuccess, OnFailure onFailure) override;
    void Save(const StoredAccounts& accounts, Action onSuccess, OnFailure onFailure) override;
    void Load(OnLoaded onSuccess, OnFailure onFailure) override;
};

/// Backs up the latest login, a file each, in a folder that the system's backup takes. It reads none back.
class AndroidStoredAccountHandler : public PlatformStoredAccountHandler {
public:
    void SaveLatest(const StoredPlayerAccount& account, Action onSuccess, OnFailure onFailure) override;
    void Save(const StoredAccounts& accounts, Action onSuccess, OnFailure onFailure) override;
    void Load(OnLoaded onSuccess, OnFailure onFailure) override;
};

/// The same backups for a developer's machine, apart for each backend, and read back.
class EditorStoredAccountHandler : public AndroidStoredAccountHandler {
public:
    explicit EditorStoredAccountHandler(std::string environmentCode) : m_environmentCode(std::move(environmentCode)) {}

    void SaveLatest(const StoredPlayerAccount& account, Action onSuccess, OnFailure onFailure) override;
    void Load(OnLoaded onSuccess, OnFailure onFailure) override;

private:
    std::string m_environmentCode;
};

/// Knows the text form of a keychain item, but reaches no keychain: it logs so, and does not answer.
class IosKeyChainStoredAccountHandler : public PlatformStoredAccountHandler {
public:
    IosKeyChainStoredAccountHandler(const std::string& appName, const std::string& environmentCode)
        : m_fileName(appName + "." + environmentCode + ".accounts") {}

    /// The latest login id, then ";loginId:folder" for each account.
    static std::string ToText(const StoredAccounts& accounts);
    static StoredAccounts FromText(std::string_view text);

    const std::string& FileName() const { return m_fileName; }

    void SaveLatest(const StoredPlayerAccount& account, Action onSuccess, OnFailure onFailure) override;
    void Save(const StoredAccounts& accounts, Action onSuccess, OnFailure onFailure) override;
    void Load(OnLoaded onSuccess, OnFailure onFailure) override;

private:
    std::string m_fileName;
};

}  // namespace Tolvex

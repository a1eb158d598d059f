#pragma once

#include "foundation/Bytes.h"
#include "framework/app/utilities/CommonTypes.h"

namespace Tolvex {

/// What differs from one installation to the next: hosts, keys of outside services, policy links, and the key of the
/// local files. All are texts by name; docs/settings.md lists them.
class DeploymentSettings {
public:
    static constexpr std::string_view FILE_NAME = "deployment.json";
    /// Where a generated key and vector are kept, and a second copy of that file, so that one damaged file does not
    /// lose them. Each is written beside and renamed over, and holds a check of what it keeps.
    static constexpr std::string_view KEY_FILE_NAME = "local-file-key.json";
    static constexpr std::string_view KEY_COPY_FILE_NAME = "local-file-key.copy.json";

    static constexpr std::string_view SERVER_URL = "serverUrl";
    static constexpr std::string_view LOCAL_FILE_KEY = "localFileKey";
    static constexpr std::string_view LOCAL_FILE_VECTOR = "localFileVector";

    /// Each source replaces values of the one before: the shipped file, the player's file, the overrides. A file that
    /// is malformed is logged and passed over. Raises `FormatError` for a malformed key or vector, and `IOError`
    /// when neither copy of the kept key is whole, or when there is none while `keptFiles`, a folder of files written
    /// with it, is given: going on with another key would make the player's files unreadable. Then nothing is changed.
    DeploymentSettings(const std::filesystem::path& shippedFolder, const std::filesystem::path& playerFolder,
                       const StringMap& overrides = {}, const std::optional<std::filesystem::path>& keptFiles = {});

    /// Empty when it is not set.
    std::string Get(std::string_view name) const;

    /// 32 and 16 bytes. When they are not set, they are generated once and kept in the player's folder.
    const Bytes& LocalFileKey() const { return m_localFileKey; }
    const Bytes& LocalFileVector() const { return m_localFileVector; }

private:
    void ResolveLocalFileSecrets(const std::filesystem::path& playerFolder,
                                 const std::optional<std::filesystem::path>& keptFiles);

    StringMap m_values;
    Bytes m_localFileKey;
    Bytes m_localFileVector;
};

}  // namespace Tolvex

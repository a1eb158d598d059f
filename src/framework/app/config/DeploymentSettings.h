#pragma once

#include "foundation/Bytes.h"
#include "framework/app/utilities/CommonTypes.h"

namespace Tolvex {

/// What differs from one installation to the next: hosts, keys of outside services, policy links, and the key of the
/// local files. All are texts by name; docs/settings.md lists them.
class DeploymentSettings {
public:
    static constexpr std::string_view FILE_NAME = "deployment.json";
    /// Where a generated key and vector are kept.
    static constexpr std::string_view KEY_FILE_NAME = "local-file-key.json";

    static constexpr std::string_view SERVER_URL = "serverUrl";
    static constexpr std::string_view LOCAL_FILE_KEY = "localFileKey";
    static constexpr std::string_view LOCAL_FILE_VECTOR = "localFileVector";

    /// Each source replaces values of the one before: the shipped file, the player's file, the overrides. A file that
    /// is malformed is logged and passed over. Raises `IOError`, or `FormatError` for a malformed key or vector: going
    /// on with another key would make the player's files unreadable.
    DeploymentSettings(const std::filesystem::path& shippedFolder, const std::filesystem::path& playerFolder,
                       const StringMap& overrides = {});

    /// Empty when it is not set.
    std::string Get(std::string_view name) const;

    /// 32 and 16 bytes. When they are not set, they are generated once and kept in the player's folder.
    const Bytes& LocalFileKey() const { return m_localFileKey; }
    const Bytes& LocalFileVector() const { return m_localFileVector; }

private:
    void ResolveLocalFileSecrets(const std::filesystem::path& keyFile);

    StringMap m_values;
    Bytes m_localFileKey;
    Bytes m_localFileVector;
};

}  // namespace Tolvex

#include "framework/app/config/DeploymentSettings.h"

#include "engine/files/Files.h"
#include "engine/serialization/Archive.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/SecureRandom.h"
#include "framework/app/Log.h"

namespace Tolvex {

namespace {

constexpr size_t KEY_SIZE = 32;
constexpr size_t VECTOR_SIZE = 16;

/// The parser's message is left out of the log, because it may quote a key.
StringMap ReadValues(const std::filesystem::path& file) {
    try {
        if (const auto bytes = engine::ReadFileIfPresent(file)) {
            return engine::Read<StringMap>(engine::Json::Parse(AsText(*bytes)));
        }
    } catch (const FormatError&) {
        Log::AppError(fmt::format("{} is ignored: it is not a JSON object of texts.", file.string()));
    }
    return {};
}

std::optional<Bytes> SecretOf(const StringMap& values, std::string_view name, size_t size) {
    const auto found = values.find(std::string(name));
    if (found == values.end() || found->second.empty()) return std::nullopt;
    const std::string& text = found->second;
    if (text.size() == 2 * size && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos) return FromHex(text);
    throw FormatError(fmt::format("The setting \"{}\" must be {} hexadecimal digits.", name, 2 * size));
}

}  // namespace

DeploymentSettings::DeploymentSettings(const std::filesystem::path& shippedFolder,
                                       const std::filesystem::path& playerFolder, const StringMap& overrides)
    : m_values(overrides) {
    m_values.merge(ReadValues(playerFolder / FILE_NAME));
    m_values.merge(ReadValues(shippedFolder / FILE_NAME));
    ResolveLocalFileSecrets(playerFolder / KEY_FILE_NAME);
}

std::string DeploymentSettings::Get(std::string_view name) const {
    const auto found = m_values.find(std::string(name));
    return found == m_values.end() ? std::string() : found->second;
}

void DeploymentSettings::ResolveLocalFileSecrets(const std::filesystem::path& keyFile) {
    StringMap stored = ReadValues(keyFile);
    bool generated = false;
    const auto resolve = [&](std::string_view name, size_t size) {
        if (auto secret = SecretOf(m_values, name, size)) return *secret;
        if (auto secret = SecretOf(stored, name, size)) return *secret;
        const Bytes secret = SecureRandomBytes(size);
        stored[std::string(name)] = ToHex(secret);
        generated = true;
        return secret;
    };
    m_localFileKey = resolve(LOCAL_FILE_KEY, KEY_SIZE);
    m_localFileVector = resolve(LOCAL_FILE_VECTOR, VECTOR_SIZE);
    if (!generated) return;

    // A damaged file may be all that is left of the key to the player's data.
    std::error_code noSuchFile;
    std::filesystem::rename(keyFile, keyFile.string() + ".old", noSuchFile);
    engine::WriteTextFile(keyFile, engine::Write(stored).ToString(true), engine::FileAccess::OWNER_ONLY);
}

}  // namespace Tolvex

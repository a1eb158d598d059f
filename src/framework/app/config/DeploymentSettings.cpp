/*
 * Merges the settings by name and settles the key and vector of the local files. The merged map
 * comes first, since the key step reads it. When it has both secrets, no key file is touched.
 * Otherwise the first whole key file is chosen, what is missing is generated, and both files are
 * brought to the same content. Both copies are judged before the first write, so a refusal leaves
 * them as they were.
 */
#include "framework/app/config/DeploymentSettings.h"

#include "engine/files/Files.h"
#include "engine/serialization/Archive.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "foundation/crypto/SecureRandom.h"
#include "framework/app/Log.h"

namespace Tolvex {

namespace {

constexpr size_t KEY_SIZE = 32;
constexpr size_t VECTOR_SIZE = 16;

/// The parser's message is left out of the log, because it may quote a key.
StringMap ReadValues(const std::filesystem::path& file) {
    try {
        // An absent file gives an empty map without a log entry, while one that fails to parse is
        // logged and also counts as empty.
        if (const auto bytes = engine::ReadFileIfPresent(file)) {
            return engine::Read<StringMap>(engine::Json::Parse(AsText(*bytes)));
        }
    } catch (const FormatError&) {
        Log::AppError(fmt::format("{} is ignored: it is not a JSON object of texts.", file.string()));
    }
    return {};
}

// Absent and empty both mean not set. A wrong length or a stray character throws, so that a typing
// error is not taken for a missing key and answered with a new one. A size of 32 needs 64 digits,
// in upper or lower case.
std::optional<Bytes> SecretOf(const StringMap& values, std::string_view name, size_t size) {
    const auto found = values.find(std::string(name));
    if (found == values.end() || found->second.empty()) return std::nullopt;
    const std::string& text = found->second;
    if (text.size() == 2 * size && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos) return FromHex(text);
    throw FormatError(fmt::format("The setting \"{}\" must be {} hexadecimal digits.", name, 2 * size));
}

// The kept key

/// The member of a key file that checks the others, so that a changed digit is found.
constexpr std::string_view CHECK = "check";
constexpr size_t CHECK_DIGITS = 16;

// Hashes the texts as they are written, each as `name=value;`, so even a digit whose case has
// changed gives another check. `secrets` must not hold the check itself.
std::string CheckOf(const StringMap& secrets) {
    std::string text;
    for (const auto& [name, value] : secrets) text += fmt::format("{}={};", name, value);
    return ToHex(Sha256(AsBytes(text))).substr(0, CHECK_DIGITS);
}

/// One copy of the kept key: the secrets that it holds, if it is whole.
struct KeyFile {
    std::filesystem::path path;
    bool present = false;
    std::optional<StringMap> secrets;
};

KeyFile ReadKeyFile(const std::filesystem::path& path) {
    KeyFile file{path};
    try {
        const std::optional<Bytes> bytes = engine::ReadFileIfPresent(path);
        // Set before parsing, so that a file whose content is malformed still counts as present.
        file.present = bytes.has_value();
        if (!bytes) return file;
        StringMap secrets = engine::Read<StringMap>(engine::Json::Parse(AsText(*bytes)));
        // Taken out of the map, so that `CheckOf` sees what it saw at writing and the check is not
        // kept as a secret.
        const auto check = secrets.extract(std::string(CHECK));
        // One secret is enough: when the settings give the other, only the generated one is
        // stored.
        const bool some = SecretOf(secrets, DeploymentSettings::LOCAL_FILE_KEY, KEY_SIZE) ||
                          SecretOf(secrets, DeploymentSettings::LOCAL_FILE_VECTOR, VECTOR_SIZE);
        // A file written before the check was kept has none.
        if (some && (!check || check.mapped() == CheckOf(secrets))) file.secrets = std::move(secrets);
    } catch (const std::runtime_error&) {
        // Unreadable, or not what it should be: it is no good copy.
    }
    return file;
}

std::string KeyFileText(const StringMap& secrets) {
    StringMap document = secrets;
    document[std::string(CHECK)] = CheckOf(secrets);
    return engine::Write(document).ToString(true);
}

/// Writes one copy unless it holds the secrets already. A copy that holds something else is set aside first.
void KeepKeyFile(const KeyFile& file, const StringMap& secrets) {
    if (file.secrets == secrets) {
        // The text is compared too, so a whole file that lacks the check is rewritten with it.
        if (engine::ReadTextFile(file.path) == KeyFileText(secrets)) return;
    } else if (file.present) {
        const std::filesystem::path aside = engine::SetAside(file.path);
        Log::AppError(fmt::format("{} is damaged. It is set aside as {}, and written again from the good copy.",
                                  file.path.string(), aside.string()));
    }
    engine::WriteTextFile(file.path, KeyFileText(secrets), engine::FileAccess::OWNER_ONLY);
}

std::string NoKeyMessage(const KeyFile& primary, const KeyFile& copy,
                         const std::optional<std::filesystem::path>& keptFiles) {
    const std::string folder = keptFiles.value_or(primary.path.parent_path()).string();
    const std::string what = fmt::format(
        "To go on, put back a good {} from a backup of this folder; or, to start again as a new player, move the "
        "folder {} away.",
        DeploymentSettings::KEY_FILE_NAME, folder);
    if (!primary.present && !copy.present) {
        return fmt::format("The key of the player's files, {}, is missing, and {} holds files written with it. {}",
                           primary.path.string(), folder, what);
    }
    return fmt::format(
        "The key of the player's files, {}, is damaged, and so is its copy {}. Nothing has been changed. "
        "{}",
        primary.path.string(), copy.path.string(), what);
}

}  // namespace

DeploymentSettings::DeploymentSettings(const std::filesystem::path& shippedFolder,
                                       const std::filesystem::path& playerFolder, const StringMap& overrides,
                                       const std::optional<std::filesystem::path>& keptFiles)
    : m_values(overrides) {
    // `merge` adds only names that are not there yet, so the sources go in from strongest to
    // weakest. With `serverUrl` in all three, the override stays. An empty text counts as there
    // and hides the value of a weaker source.
    m_values.merge(ReadValues(playerFolder / FILE_NAME));
    m_values.merge(ReadValues(shippedFolder / FILE_NAME));
    ResolveLocalFileSecrets(playerFolder, keptFiles);
}

std::string DeploymentSettings::Get(std::string_view name) const {
    const auto found = m_values.find(std::string(name));
    return found == m_values.end() ? std::string() : found->second;
}

void DeploymentSettings::ResolveLocalFileSecrets(const std::filesystem::path& playerFolder,
                                                 const std::optional<std::filesystem::path>& keptFiles) {
    const std::optional<Bytes> key = SecretOf(m_values, LOCAL_FILE_KEY, KEY_SIZE);
    const std::optional<Bytes> vector = SecretOf(m_values, LOCAL_FILE_VECTOR, VECTOR_SIZE);
    if (key && vector) {
        m_localFileKey = *key;
        m_localFileVector = *vector;
        return;
    }

    // The first whole copy holds the key. Without one, a new key is made only where nothing was written with a key.
    const KeyFile primary = ReadKeyFile(playerFolder / KEY_FILE_NAME);
    const KeyFile copy = ReadKeyFile(playerFolder / KEY_COPY_FILE_NAME);
    const std::optional<StringMap>& kept = primary.secrets ? primary.secrets : copy.secrets;
    if (!kept && (primary.present || copy.present || keptFiles)) {
        const std::string message = NoKeyMessage(primary, copy, keptFiles);
        Log::AppError(message);
        throw IOError(message);
    }

    StringMap stored = kept.value_or(StringMap{});
    // Prefers the configured value, then the stored one, then new random bytes. Only new bytes are
    // added to `stored`, so a configured secret is not copied to the key files. Both calls must
    // come before `KeepKeyFile`, which writes what they added.
    const auto resolve = [&](const std::optional<Bytes>& configured, std::string_view name, size_t size) {
        if (configured) return *configured;
        if (auto secret = SecretOf(stored, name, size)) return *secret;
        const Bytes secret = SecureRandomBytes(size);
        stored[std::string(name)] = ToHex(secret);
        return secret;
    };
    m_localFileKey = resolve(key, LOCAL_FILE_KEY, KEY_SIZE);
    m_localFileVector = resolve(vector, LOCAL_FILE_VECTOR, VECTOR_SIZE);
    // With a damaged primary and a whole copy, the copy stays untouched until the primary has been
    // written again.
    KeepKeyFile(primary, stored);
    KeepKeyFile(copy, stored);
}

}  // namespace Tolvex

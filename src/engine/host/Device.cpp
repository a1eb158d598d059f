/*
 * Answers questions about the machine from the environment, the kernel and a file in the data
 * folder. The locale is settled once in the constructor, and the language name is derived from it
 * on each call. The identifier is loaded or made on first use.
 */
#include "engine/host/Device.h"

#include <cstdlib>

#include <sys/utsname.h>

#include "engine/files/Files.h"
#include "engine/host/Application.h"
#include "engine/log/Log.h"
#include "engine/serialization/Guid.h"

namespace engine {
namespace {

// Chinese is absent because its name depends on the rest of the tag; `SystemLanguage` settles it
// before searching here.
constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},   {"da", "Danish"},     {"de", "German"},    {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"}, {"fi", "Finnish"},    {"fr", "French"},    {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},    {"nb", "Norwegian"},
    {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},   {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"}};

/// Turns the environment's "de_DE.UTF-8" into "de-DE".
std::string EnvironmentLocale() {
    // In the order of precedence that POSIX gives them; an empty one counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || value[0] == '\0') continue;
        std::string locale(value, std::strcspn(value, ".@"));
        // An explicit "C" ends the search, so LC_ALL=C gives "en-US" even when LANG is
        // "de_DE.UTF-8".
        if (locale == "C" || locale == "POSIX") break;
        std::ranges::replace(locale, '_', '-');
        return locale;
    }
    return "en-US";
}

utsname KernelNames() {
    utsname names{};
    uname(&names);
    return names;
}

// A missing or unparsable file is replaced by a fresh identifier. If reading or writing throws
// `IOError`, the fresh one serves without being stored.
Guid LoadOrCreateIdentifier(const std::filesystem::path& file) {
    const Guid fresh = Guid::New();
    try {
        if (const std::optional<Bytes> stored = ReadFileIfPresent(file)) {
            if (const std::optional<Guid> identifier = Guid::Parse(AsText(*stored))) return *identifier;
        }
        WriteTextFile(file, fresh.ToString(), FileAccess::OWNER_ONLY);
    } catch (const IOError& error) {
        LogError(fmt::format("The device identifier will not last: {}", error.what()));
    }
    return fresh;
}

}  // namespace

Device::Device(const Application& application, std::string locale)
    : m_application(application), m_locale(locale.empty() ? EnvironmentLocale() : std::move(locale)) {}

const std::string& Device::UniqueIdentifier() {
    // Cached, so the answer stays the same even when the file could not be written.
    if (m_uniqueIdentifier.empty()) {
        m_uniqueIdentifier = LoadOrCreateIdentifier(m_application.PersistentDataPath() / "device-id").ToString();
        std::erase(m_uniqueIdentifier, '-');
    }
    return m_uniqueIdentifier;
}

std::string Device::Model() const {
    if (m_application.IsAndroid()) return "Android phone";
    if (m_application.IsIos()) return "iPhone";
    return fmt::format("PC ({})", KernelNames().machine);
}

std::string Device::OperatingSystem() const {
    if (m_application.IsAndroid()) return "Android OS 14 / API-34";
    if (m_application.IsIos()) return "iOS 17.0";
    const utsname names = KernelNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

OperatingSystemFamily Device::OperatingSystemFamily() const {
    // Before `::` only namespaces and types are looked up, so this finds the enum and not the
    // method of the same name.
    return m_application.IsMobilePlatform() ? OperatingSystemFamily::OTHER : OperatingSystemFamily::LINUX;
}

std::string Device::SystemLanguage() const {
    // Without a hyphen, `find` gives `npos` and the whole locale is the language: plain "zh"
    // counts as simplified, like "zh-CN".
    const std::string language = m_locale.substr(0, m_locale.find('-'));
    if (language == "zh") {
        const bool traditional = m_locale.ends_with("TW") || m_locale.ends_with("HK") || m_locale.ends_with("Hant");
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, name] : LANGUAGES) {
        if (code == language) return std::string(name);
    }
    return "Unknown";
}

}  // namespace engine

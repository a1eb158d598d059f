/*
 * Keeps settings as strings in a map that is loaded from a JSON file on construction and written
 * back by `Save`, which the destructor also calls. Numbers are stored as text through `SetString`
 * and parsed when read. `m_changed` is set by real changes only, so that `Save` can skip the write
 * when there are none.
 */
#include "engine/host/Preferences.h"

#include <charconv>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/serialization/Json.h"

namespace engine {
namespace {

// The whole text must be a number: for an int, "12" gives 12, while "12px", "3.5", an empty text
// or one out of range gives the fallback.
template <class Number>
Number ParseOr(const std::string& text, Number fallback) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) {
    try {
        const std::optional<Bytes> bytes = ReadFileIfPresent(m_file);
        if (!bytes) return;
        const Json document = Json::Parse(AsText(*bytes));
        for (const auto& [key, value] : document.AsObject()) m_values[key] = value.AsString();
    } catch (const std::runtime_error& error) {
        // Entries read before the error stay, and the file is left as it is until something
        // changes.
        LogError(fmt::format("Cannot read the preferences in {}: {}", m_file.string(), error.what()));
    }
}

Preferences::~Preferences() {
    Save();
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    const auto entry = m_values.find(key);
    return entry != m_values.end() ? entry->second : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return ParseOr(GetString(key), fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return ParseOr(GetString(key), fallback);
}

void Preferences::SetString(const std::string& key, std::string value) {
    // Compared before the value is moved away; `|=` keeps an earlier unsaved change.
    m_changed |= !HasKey(key) || m_values[key] != value;
    m_values[key] = std::move(value);
}

void Preferences::SetInt(const std::string& key, int value) {
    SetString(key, fmt::format("{}", value));
}

void Preferences::SetFloat(const std::string& key, float value) {
    SetString(key, fmt::format("{}", value));
}

void Preferences::DeleteKey(const std::string& key) {
    m_changed |= m_values.erase(key) > 0;
}

void Preferences::DeleteAll() {
    m_changed |= !m_values.empty();
    m_values.clear();
}

void Preferences::Save() {
    // Cleared before the write, so a failed write is tried again only after another change.
    if (!std::exchange(m_changed, false)) return;
    try {
        const Json document(Json::Members(m_values.begin(), m_values.end()));
        WriteTextFile(m_file, document.ToString(true), FileAccess::OWNER_ONLY);
    } catch (const std::exception& error) {
        LogError(fmt::format("Cannot save the preferences: {}", error.what()));
    }
}

}  // namespace engine

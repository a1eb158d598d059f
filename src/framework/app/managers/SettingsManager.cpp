#include "framework/app/managers/SettingsManager.h"

#include "engine/serialization/Archive.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/accounts/AccountManager.h"

namespace Tolvex {

void SettingsManager::LoadSettingsFile() {
    const auto stored = App::AccountManager().LoadLocalData<StringMap>(FILE_NAME);
    if (!stored) Log::Error("no settings file found");
    m_settings = stored.value_or(StringMap());
}

void SettingsManager::SetSetting(const std::string& key, const engine::Json& value) {
    if (value.IsNull()) {
        m_settings.erase(key);
    } else {
        m_settings[key] = value.ToString();
    }
    m_dirty = true;
}

template <class T>
std::optional<T> SettingsManager::LoadSetting(const std::string& key) const {
    const auto found = m_settings.find(key);
    if (found == m_settings.end()) {
        Log::Error("NO SETTING FOUND FOR KEY: " + key);
        return std::nullopt;
    }
    try {
        return engine::Read<T>(engine::Json::Parse(found->second));
    } catch (const FormatError& error) {
        Log::AppError(fmt::format("The setting {} is unreadable: {}", key, error.what()));
        return std::nullopt;
    }
}

template std::optional<bool> SettingsManager::LoadSetting(const std::string&) const;
template std::optional<int> SettingsManager::LoadSetting(const std::string&) const;
template std::optional<std::string> SettingsManager::LoadSetting(const std::string&) const;

void SettingsManager::Save() {
    if (!m_dirty) return;
    if (!App::AccountManager().SaveLocalData(FILE_NAME, m_settings)) {
        Log::AppError("Failed to save settings.");
        return;
    }
    m_dirty = false;
    Log::Info("settings file saved successfully");
}

void SettingsManager::OnDispose() {
    if (m_dirty) Log::AppError("Settings manager has unsaved changes.");
    m_settings.clear();
}

}  // namespace Tolvex

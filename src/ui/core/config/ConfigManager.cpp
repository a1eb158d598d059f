#include "ui/core/config/ConfigManager.h"

#include "ui/core/diagnostics/D.h"

namespace Pravix {

namespace {

template <class Entry>
Entry* Find(const std::map<std::string, Ptr<Entry>>& entries, const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second.Get();
}

template <class Entry>
void RemoveAndDestroy(std::map<std::string, Ptr<Entry>>& entries, const std::string& name) {
    if (const auto removed = entries.extract(name)) removed.mapped()->Destroy();
}

}  // namespace

ConfigPath::ConfigPath(std::string_view path) {
    std::string text = ToLower(path);
    text.erase(0, text.find_first_not_of('@'));
    const size_t first = text.find('.');
    const size_t last = text.rfind('.');
    valid = first != text.npos && first > 0 && last > first + 1 && last + 1 < text.size();
    if (!valid) {
        D::E("Invalid UIConfig path: " + text);
        return;
    }
    config = text.substr(0, first);
    collection = text.substr(first + 1, last - first - 1);
    parameter = text.substr(last + 1);
}

void ConfigManager::AddKey(const std::string& key, const std::string& configName) {
    EnsureConfig(configName).AddKey(key);
}

void ConfigManager::RemoveKey(const std::string& key, const std::string& configName) {
    if (Config* config = Find(m_configs, configName)) config->RemoveKey(key);
}

bool ConfigManager::HasKey(const std::string& key, const std::string& configName) const {
    const Config* config = Find(m_configs, configName);
    return config && config->HasKey(key);
}

void ConfigManager::AddListener(const std::string& key, ConfigParamBase& listener, const std::string& configName) {
    if (Config* config = Find(m_configs, configName)) config->AddListener(key, listener);
}

void ConfigManager::RemoveListener(const std::string& key, ConfigParamBase& listener, const std::string& configName) {
    if (Config* config = Find(m_configs, configName)) config->RemoveListener(key, listener);
}

void ConfigManager::CreateConfig(const std::string& configName) {
    if (m_configs.contains(configName)) D::E("Collection already exists: @" + configName);
    EnsureConfig(configName);
}

void ConfigManager::CreateCollection(const std::string& configName, const std::string& collectionName) {
    if (FindCollection(configName, collectionName)) {
        D::E("Collection already exists: @" + configName + "." + collectionName);
    }
    EnsureCollection(configName, collectionName);
}

template <class Entry>
bool ConfigManager::Rename(std::map<std::string, Ptr<Entry>>& entries, const std::string& oldName,
                           const std::string& newName) {
    if (!entries.contains(oldName) || entries.contains(newName)) return false;
    auto entry = entries.extract(oldName);
    entry.key() = entry.mapped()->m_name = newName;
    entries.insert(std::move(entry));
    return true;
}

bool ConfigManager::ChangeConfigName(const std::string& oldName, const std::string& newName) {
    return Rename(m_configs, oldName, newName);
}

bool ConfigManager::ChangeCollectionName(const std::string& configName, const std::string& oldName,
                                         const std::string& newName) {
    Config* config = Find(m_configs, configName);
    return config && Rename(config->m_entries, oldName, newName);
}

bool ConfigManager::ChangeParameterName(const ConfigPath& path, const std::string& newName) {
    return GetParamWithPath(path) &&
           Rename(FindCollection(path.config, path.collection)->m_entries, path.parameter, newName);
}

void ConfigManager::RemoveConfig(const std::string& configName) {
    RemoveAndDestroy(m_configs, configName);
}

void ConfigManager::RemoveCollection(const std::string& configName, const std::string& collectionName) {
    if (Config* config = Find(m_configs, configName)) RemoveAndDestroy(config->m_entries, collectionName);
}

void ConfigManager::RemoveParameter(const ConfigPath& path) {
    if (GetParamWithPath(path))
        RemoveAndDestroy(FindCollection(path.config, path.collection)->m_entries, path.parameter);
}

void ConfigManager::Clear() {
    for (const auto& [name, config] : std::exchange(m_configs, {})) config->Destroy();
}

ConfigParamBase* ConfigManager::GetParamWithId(std::string_view id) const {
    for (const auto& [configName, config] : m_configs) {
        for (const auto& [collectionName, collection] : config->m_entries) {
            for (const auto& [name, parameter] : collection->m_entries) {
                if (parameter->Id() == id) return parameter.Get();
            }
        }
    }
    return nullptr;
}

ConfigParamBase* ConfigManager::GetParamWithPath(const ConfigPath& path) const {
    const Collection* collection = path.valid ? FindCollection(path.config, path.collection) : nullptr;
    return collection ? Find(collection->m_entries, path.parameter) : nullptr;
}

ConfigParamBase* ConfigManager::GetParam(std::string_view param) const {
    return param.starts_with('@') ? GetParamWithPath(param) : GetParamWithId(param);
}

ConfigParamBase* ConfigManager::GetTyped(const ConfigPath& path, std::type_index type) const {
    ConfigParamBase* parameter = GetParamWithPath(path);
    if (!parameter || parameter->ValueType() != type) return nullptr;
    if (parameter->Deprecated()) D::E("Parameter has been deprecated, but it's still used: @" + path.ToString());
    return parameter;
}

Config& ConfigManager::EnsureConfig(const std::string& name) {
    Ptr<Config>& config = m_configs[name];
    if (!config) config = New<Config>(name);
    return *config;
}

ConfigCollection& ConfigManager::EnsureCollection(const std::string& configName, const std::string& name) {
    Config& config = EnsureConfig(configName);
    Ptr<Collection>& collection = config.m_entries[name];
    if (!collection) collection = New<Collection>(name, config);
    return *collection;
}

ConfigCollection* ConfigManager::FindCollection(const std::string& configName, const std::string& name) const {
    const Config* config = Find(m_configs, configName);
    return config ? Find(config->m_entries, name) : nullptr;
}

ConfigCollection* ConfigManager::PlaceFor(const ConfigPath& path) {
    if (!path.valid) return nullptr;
    if (!GetParamWithPath(path)) return &EnsureCollection(path.config, path.collection);
    D::E("Parameter already exists: " + path.ToString());
    return nullptr;
}

}  // namespace Pravix

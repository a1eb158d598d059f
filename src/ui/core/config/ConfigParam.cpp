#include "ui/core/config/ConfigParam.h"

namespace Pravix {

void Config::AddKey(const std::string& key) {
    if (m_keys.insert(key).second) m_listeners[key].Raise(key, true);
}

void Config::RemoveKey(const std::string& key) {
    if (m_keys.erase(key) > 0) m_listeners[key].Raise(key, false);
}

void Config::AddListener(const std::string& key, ConfigParamBase& listener) {
    m_listeners[key].Add(&listener, &ConfigParamBase::SetKeyActivity);
}

void Config::RemoveListener(const std::string& key, ConfigParamBase& listener) {
    m_listeners[key].Remove(&listener);
}

void Config::Destroy() {
    for (const auto& [name, collection] : std::exchange(m_entries, {})) collection->Destroy();
}

void ConfigCollection::Destroy() {
    for (const auto& [name, parameter] : std::exchange(m_entries, {})) parameter->Destroy();
}

ConfigParamBase::ConfigParamBase(std::string id, std::string name, ConfigCollection& collection, Boxed defaultValue)
    : Parameter(std::move(id), std::move(name), defaultValue.Any().type()),
      m_collection(&collection),
      m_defaultValue(std::move(defaultValue)) {}

Boxed ConfigParamBase::GetValue() const {
    const auto active = std::ranges::find(m_alternativeValues, true, &AlternativeValue::active);
    return active == m_alternativeValues.end() ? m_defaultValue : active->value;
}

std::optional<Boxed> ConfigParamBase::GetValue(const std::string& key) const {
    const auto alternative = std::ranges::find(m_alternativeValues, key, &AlternativeValue::key);
    if (alternative != m_alternativeValues.end()) return alternative->value;
    if (EqualsIgnoreCase(key, "default")) return m_defaultValue;
    return std::nullopt;
}

bool ConfigParamBase::HasValue(const std::string& key) const {
    return std::ranges::count(m_alternativeValues, key, &AlternativeValue::key) > 0;
}

void ConfigParamBase::StoreDefault(Boxed value) {
    m_defaultValue = std::move(value);
    Publish();
}

void ConfigParamBase::StoreAlternative(Boxed value, const std::string& key) {
    const auto alternative = std::ranges::find(m_alternativeValues, key, &AlternativeValue::key);
    if (alternative != m_alternativeValues.end()) {
        alternative->value = std::move(value);
    } else if (Config* config = OwnConfig()) {
        m_alternativeValues.push_back({key, std::move(value), config->HasKey(key)});
        config->AddListener(key, *this);
    }
    Publish();
}

void ConfigParamBase::RemoveValue(const std::string& key) {
    if (Config* config = OwnConfig()) config->RemoveListener(key, *this);
    std::erase_if(m_alternativeValues, [&](const AlternativeValue& alternative) { return alternative.key == key; });
    Publish();
}

void ConfigParamBase::SetKeyActivity(const std::string& key, bool active) {
    const auto alternative = std::ranges::find(m_alternativeValues, key, &AlternativeValue::key);
    if (alternative == m_alternativeValues.end()) return;
    alternative->active = active;
    Publish();
}

std::string ConfigParamBase::GetPath() const {
    const Config* config = OwnConfig();
    return config ? fmt::format("{}.{}.{}", config->Name(), m_collection->Name(), Name()) : Name();
}

void ConfigParamBase::OnDestroy() {
    for (const AlternativeValue& alternative : std::exchange(m_alternativeValues, {})) RemoveValue(alternative.key);
}

Config* ConfigParamBase::OwnConfig() const {
    return m_collection ? m_collection->m_config.Get() : nullptr;
}

}  // namespace Pravix

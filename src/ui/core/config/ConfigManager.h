#pragma once

#include "ui/core/config/ConfigParam.h"

namespace Pravix {

/// Where a parameter lies: a path such as "@device.screen.safe_margins", read in lower case, or three exact names.
struct ConfigPath {
    /// A text that is no path is reported; nothing is found or made at it.
    ConfigPath(std::string_view path);
    ConfigPath(const char* path) : ConfigPath(std::string_view(path)) {}
    ConfigPath(const std::string& path) : ConfigPath(std::string_view(path)) {}
    ConfigPath(std::string config, std::string collection, std::string parameter)
        : config(std::move(config)), collection(std::move(collection)), parameter(std::move(parameter)), valid(true) {}

    std::string ToString() const { return fmt::format("{}.{}.{}", config, collection, parameter); }

    std::string config;
    std::string collection;
    std::string parameter;
    bool valid = false;
};

/// The store of named, observable values: configs hold collections, which hold parameters. What is not found, or
/// cannot be made, is null.
class ConfigManager final : public Object {
public:
    using Collection = ConfigCollection;

    /// Switches an activity key of a config, which `AddKey` makes if need be.
    void AddKey(const std::string& key, const std::string& configName);
    void RemoveKey(const std::string& key, const std::string& configName);
    bool HasKey(const std::string& key, const std::string& configName) const;
    void AddListener(const std::string& key, ConfigParamBase& listener, const std::string& configName);
    void RemoveListener(const std::string& key, ConfigParamBase& listener, const std::string& configName);

    /// Each makes the levels above it as needed, and reports a name that is taken.
    void CreateConfig(const std::string& configName);
    void CreateCollection(const std::string& configName, const std::string& collectionName);
    template <class T>
    ConfigParam<T>* CreateParameter(const ConfigPath& path, T defaultValue = {}) {
        Collection* collection = PlaceFor(path);
        if (!collection) return nullptr;
        const auto parameter = New<ConfigParam<T>>(path.parameter, *collection);
        parameter->SetDefaultValue(std::move(defaultValue));
        collection->m_entries[path.parameter] = parameter;
        return parameter.Get();
    }

    /// Sets the default of a parameter, which is made if it is missing.
    template <class T>
    ConfigParam<T>* Set(const ConfigPath& path, T defaultValue) {
        ConfigParam<T>* parameter = Get<T>(path);
        if (!parameter) return CreateParameter<T>(path, std::move(defaultValue));
        parameter->SetDefaultValue(std::move(defaultValue));
        return parameter;
    }
    ParameterInt* SetInt(const ConfigPath& path, int value) { return Set(path, value); }
    ParameterFloat* SetFloat(const ConfigPath& path, float value) { return Set(path, value); }
    ParameterBounds* SetBounds(const ConfigPath& path, Bounds value) { return Set(path, value); }
    ParameterColor* SetColor(const ConfigPath& path, Color value) { return Set(path, value); }
    ParameterString* SetString(const ConfigPath& path, String value) { return Set(path, std::move(value)); }

    /// Each answers false when the old name is unknown or the new one is taken.
    bool ChangeConfigName(const std::string& oldName, const std::string& newName);
    bool ChangeCollectionName(const std::string& configName, const std::string& oldName, const std::string& newName);
    bool ChangeParameterName(const ConfigPath& path, const std::string& newName);

    void RemoveConfig(const std::string& configName);
    void RemoveCollection(const std::string& configName, const std::string& collectionName);
    void RemoveParameter(const ConfigPath& path);
    void Clear();
    void Destroy() { Clear(); }

    bool HasParamWithId(std::string_view id) const { return GetParamWithId(id) != nullptr; }
    ConfigParamBase* GetParamWithId(std::string_view id) const;
    ConfigParamBase* GetParamWithPath(const ConfigPath& path) const;
    /// By path when the text starts with "@", otherwise by id.
    ConfigParamBase* GetParam(std::string_view param) const;
    template <class T>
    ConfigParam<T>* GetParam(std::string_view param) const {
        return param.starts_with('@') ? Get<T>(param) : dynamic_cast<ConfigParam<T>*>(GetParamWithId(param));
    }

    /// The parameter there, if it holds a `T`.
    template <class T>
    ConfigParam<T>* Get(const ConfigPath& path) const {
        return static_cast<ConfigParam<T>*>(GetTyped(path, typeid(T)));
    }
    std::optional<float> GetFloat(const ConfigPath& path) const { return ValueAt<float>(path); }
    std::optional<Color> GetColor(const ConfigPath& path) const { return ValueAt<Color>(path); }
    std::optional<String> GetString(const ConfigPath& path) const { return ValueAt<String>(path); }

private:
    template <class T>
    std::optional<T> ValueAt(const ConfigPath& path) const {
        const ConfigParam<T>* parameter = Get<T>(path);
        return parameter ? std::optional(parameter->Value()) : std::nullopt;
    }

    template <class Entry>
    static bool Rename(std::map<std::string, Ptr<Entry>>& entries, const std::string& oldName,
                       const std::string& newName);

    Config& EnsureConfig(const std::string& name);
    Collection& EnsureCollection(const std::string& configName, const std::string& name);
    Collection* FindCollection(const std::string& configName, const std::string& name) const;
    /// The collection for a new parameter; null when the path is invalid or taken.
    Collection* PlaceFor(const ConfigPath& path);
    ConfigParamBase* GetTyped(const ConfigPath& path, std::type_index type) const;

    std::map<std::string, Ptr<Config>> m_configs;
};

}  // namespace Pravix

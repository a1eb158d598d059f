#pragma once

#include "foundation/math/Bounds.h"
#include "foundation/math/Color.h"
#include "foundation/math/Float4.h"
#include "ui/core/config/Parameter.h"
#include "ui/core/values/Ids.h"

namespace Pravix {

class ConfigCollection;
class ConfigParamBase;

/// A named set of collections, with the activity keys that choose among the values of their parameters.
class Config final : public Object {
public:
    explicit Config(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    void AddKey(const std::string& key);
    void RemoveKey(const std::string& key);
    bool HasKey(const std::string& key) const { return m_keys.contains(key); }

    /// Tells the parameter whenever the key is switched.
    void AddListener(const std::string& key, ConfigParamBase& listener);
    void RemoveListener(const std::string& key, ConfigParamBase& listener);

    void Destroy();

private:
    friend class ConfigManager;

    std::string m_name;
    std::map<std::string, Ptr<ConfigCollection>> m_entries;
    std::set<std::string> m_keys;
    std::map<std::string, Event<const std::string&, bool>> m_listeners;
};

/// A named set of parameters.
class ConfigCollection final : public Object {
public:
    ConfigCollection(std::string name, Config& config) : m_name(std::move(name)), m_config(&config) {}

    const std::string& Name() const { return m_name; }
    void Destroy();

private:
    friend class ConfigManager;
    friend class ConfigParamBase;

    std::string m_name;
    Weak<Config> m_config;
    std::map<std::string, Ptr<ConfigParamBase>> m_entries;
};

/// A value of the configuration: its first alternative whose key is on in its config, or else its default.
class ConfigParamBase : public Parameter {
public:
    Boxed GetValue() const final;
    /// The alternative under a key, on or not; for "default" in any letter case, the default.
    std::optional<Boxed> GetValue(const std::string& key) const;
    bool HasValue(const std::string& key) const;
    void RemoveValue(const std::string& key);
    void SetKeyActivity(const std::string& key, bool active);

    /// "config.collection.parameter".
    std::string GetPath() const final;

    /// A deprecated parameter reports each typed lookup.
    bool Deprecated() const { return m_deprecated; }
    void SetDeprecated(bool deprecated) { m_deprecated = deprecated; }
    bool ForcePathUsage() const { return m_forcePathUsage; }
    void SetForcePathUsage(bool force) { m_forcePathUsage = force; }

protected:
    ConfigParamBase(std::string id, std::string name, ConfigCollection& collection, Boxed defaultValue);

    void StoreDefault(Boxed value);
    void StoreAlternative(Boxed value, const std::string& key);

private:
    friend class ConfigManager;

    struct AlternativeValue {
        std::string key;
        Boxed value;
        bool active;
    };

    void OnDestroy() final;
    Config* OwnConfig() const;

    Weak<ConfigCollection> m_collection;
    Boxed m_defaultValue;
    std::vector<AlternativeValue> m_alternativeValues;
    bool m_deprecated = false;
    bool m_forcePathUsage = false;
};

template <class T>
class ConfigParam final : public ConfigParamBase {
public:
    ConfigParam(std::string name, ConfigCollection& collection, std::string id = Utils::NewGuid())
        : ConfigParamBase(std::move(id), std::move(name), collection, Boxed(T{})) {}

    T Value() const { return GetValue().template As<T>(); }
    operator T() const { return Value(); }

    void SetDefaultValue(T value) { StoreDefault(Boxed(std::move(value))); }
    /// Sets the alternative that holds while `key` is on.
    void SetValue(T value, const std::string& key) { StoreAlternative(Boxed(std::move(value)), key); }

    /// A method of the target, or a lambda that lives as long as it, taking a `T`.
    template <class Target, class Method>
    void AddListener(Target* target, Method method, bool setValue = true) {
        const auto call = [bound = Bind(target, method)](const Boxed& value) { bound(value.As<T>()); };
        Parameter::AddListener({WeakMethod(target, method), call}, setValue);
    }
};

using ParameterInt = ConfigParam<int>;
using ParameterFloat = ConfigParam<float>;
using ParameterColor = ConfigParam<Color>;
using ParameterString = ConfigParam<String>;
using ParameterFloat4 = ConfigParam<Float4>;
using ParameterBounds = ConfigParam<Bounds>;

}  // namespace Pravix

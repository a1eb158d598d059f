#pragma once

#include "engine/serialization/EnumNames.h"
#include "ui/core/config/Parameter.h"
#include "ui/core/values/Ids.h"

namespace Pravix {

/// A parameter of a layout, as an editor sees it: a name and a default value.
class AssemblyParamBase : public Parameter {
public:
    /// Answers the name to take, given the present one and the one asked for.
    using NameValidator = std::function<std::string(const std::string& current, const std::string& requested)>;

    Boxed GetValue() const final { return m_defaultValue; }
    std::string GetPath() const final { return Name(); }

    const Boxed& GetDefaultValue() const { return m_defaultValue; }
    void SetDefaultValue(Boxed value) {
        m_defaultValue = std::move(value);
        Publish();
    }

    void SetNameValidator(NameValidator validator) { m_nameValidator = std::move(validator); }
    void SetName(const std::string& name) {
        m_name = m_nameValidator ? m_nameValidator(m_name, name) : name;
        OnNameChanged.Raise(m_name);
    }

    Event<const std::string&> OnNameChanged;

protected:
    AssemblyParamBase(std::type_index valueType, Boxed value)
        : Parameter(Utils::NewGuid(), "param", valueType), m_defaultValue(std::move(value)) {}

private:
    void OnDestroy() final { OnNameChanged.Clear(); }

    Boxed m_defaultValue;
    NameValidator m_nameValidator;
};

template <class T>
class AssemblyParam : public AssemblyParamBase {
public:
    explicit AssemblyParam(T value) : AssemblyParamBase(typeid(T), Boxed(std::move(value))) {}

    const T& DefaultValue() const { return GetDefaultValue().template As<T>(); }
    void SetDefaultValue(T value) { AssemblyParamBase::SetDefaultValue(Boxed(std::move(value))); }
};

/// Starts at the member with the smallest number, negative ones counting as the largest.
template <engine::NamedEnum T>
class EnumParameter final : public AssemblyParam<T> {
public:
    EnumParameter() : AssemblyParam<T>(FirstMember()) {}

private:
    static T FirstMember() {
        const auto unsignedValue = [](const auto& entry) { return static_cast<uint64_t>(entry.value); };
        return static_cast<T>(std::ranges::min(EnumTableOf(T()).Entries(), {}, unsignedValue).value);
    }
};

}  // namespace Pravix

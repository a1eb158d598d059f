#pragma once

namespace Pravix {

/// A value for the builder: a literal, or a parameter given as `Use(p.m_x)`, which is applied at once and again
/// whenever that parameter is set. A literal text is not copied, so a setting is for passing on, not for keeping.
template <class T>
class Setting {
    using Literal = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

public:
    using Reader = T (*)(const void* parameter);

    template <class U>
    requires std::is_convertible_v<const U&, Literal> Setting(const U& literal) : m_literal(literal) {}
    Setting(const void* parameter, Reader read) : m_parameter(parameter), m_read(read) {}

    T Value() const { return m_parameter ? m_read(m_parameter) : T(m_literal); }
    /// Null for a literal.
    const void* Parameter() const { return m_parameter; }
    Reader ParameterReader() const { return m_read; }

private:
    Literal m_literal{};
    const void* m_parameter = nullptr;
    Reader m_read = nullptr;
};

/// The setting that suits a setter's argument.
template <class Argument, class Value = std::decay_t<Argument>>
using SettingFor = Setting<std::conditional_t<std::is_same_v<Value, std::string_view>, std::string, Value>>;

/// Follows a field of the layout's parameters.
template <class T>
Setting<T> Use(const T& parameter) {
    return {&parameter, [](const void* field) { return *static_cast<const T*>(field); }};
}

/// Follows a field through a lambda that captures nothing: `Use(p.m_locked, [](bool locked) { return !locked; })`.
template <class T, class Convert>
auto Use(const T& parameter, Convert) -> Setting<std::invoke_result_t<Convert, const T&>> {
    return {&parameter, [](const void* field) { return Convert()(*static_cast<const T*>(field)); }};
}

/// Follows a number as its shortest text: 2500 shows as "2500".
Setting<std::string> UseAsText(const float& parameter);

/// Follows a number cut toward zero.
Setting<int> UseAsInt(const float& parameter);

/// What each parameter of one layout drives, in the order of building.
class ParameterBindings {
public:
    /// Calls `apply` with the setting's value now and, for a parameter, each time that it is set.
    template <class T, class Function>
    void Apply(const Setting<T>& setting, Function apply) {
        apply(setting.Value());
        if (const void* parameter = setting.Parameter()) {
            Add(parameter, [=, read = setting.ParameterReader()] { apply(read(parameter)); });
        }
    }

    void Reapply(const void* parameter) const;

private:
    void Add(const void* parameter, Action apply);

    std::vector<std::pair<const void*, Action>> m_bindings;
};

}  // namespace Pravix

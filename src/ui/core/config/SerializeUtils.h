#pragma once

#include <any>

#include "engine/serialization/EnumNames.h"
#include "foundation/text/Strings.h"

/// Values to and from the text that the UI's documents carry.
namespace Pravix::SerializeUtils {

using Dictionary = std::map<std::string, std::string>;

/// The text form of one type. `deserialize` reports malformed text itself, and then answers an empty value.
struct TypeSerializer {
    std::function<std::any(std::string_view)> deserialize;
    std::function<std::string(const std::any&)> serialize;
    /// What stands in for malformed text.
    std::any zero;
};

bool HasSerializer(std::type_index type);

/// The converter of a type; null, after reporting it, for a type that has none.
const TypeSerializer* FindSerializer(std::type_index type);
/// The same, reported as a type that cannot be written.
const TypeSerializer* FindWriter(std::type_index type);

/// Reads "key:value" lines up to an empty one or a "}". Throws `FormatError` for a repeated key.
Dictionary DeserializeDictionary(std::string_view text);

/// None, after a report, for malformed text or a type without a converter. Throws `FormatError` for a text that names
/// no member of an enumeration.
template <class T>
std::optional<T> TryDeserialize(std::string_view text) {
    if constexpr (engine::NamedEnum<T>) {
        if (const auto member = engine::ParseEnum<T>(text)) return member;
        throw FormatError(fmt::format("Unknown enumeration member: {}", text));
    } else {
        const TypeSerializer* serializer = FindSerializer(typeid(T));
        const std::any value = serializer ? serializer->deserialize(text) : std::any();
        return value.has_value() ? std::optional(std::any_cast<T>(value)) : std::nullopt;
    }
}

/// As `TryDeserialize`, with the type's zero in place of none.
template <class T>
T Deserialize(std::string_view text) {
    if constexpr (std::is_same_v<T, Dictionary>) {
        return DeserializeDictionary(text);
    } else {
        return TryDeserialize<T>(text).value_or(T{});
    }
}

/// A type without a converter is reported, and gives its own text form.
template <class T>
std::string Serialize(const T& value) {
    if constexpr (engine::NamedEnum<T>) {
        return engine::EnumName(value);
    } else {
        const TypeSerializer* serializer = FindWriter(typeid(T));
        return serializer ? serializer->serialize(value) : FormatArgument(value).text;
    }
}

template <class Set>
void TryToAdd(Set& set, const std::optional<typename Set::value_type>& value) {
    if (value) set.insert(*value);
}

}  // namespace Pravix::SerializeUtils

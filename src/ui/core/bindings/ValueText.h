#pragma once

#include "ui/core/bindings/TypeInfo.h"
#include "ui/core/bindings/TypeTable.h"
#include "ui/core/config/SerializeUtils.h"

/// The text of values whose type is known only at run time, and of types themselves.
namespace Pravix::SerializeUtils {

/// The base-62 digits, in which documents write small numbers.
inline constexpr std::string_view NUMBER_TO_CHAR = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// Throws `std::out_of_range` outside 0..61.
char NumberToChar(int number);
/// Throws `FormatError` for a character that is not a digit.
int CharToNumber(char digit);

/// Empty for a gradient, which may be absent, and for a type without a converter.
std::any ZeroValue(std::type_index type);

/// Empty, after a report, for malformed text or a type without a converter.
std::any TryDeserializeValue(std::type_index type, std::string_view text);
/// The same with `ZeroValue` for malformed text.
std::any DeserializeValue(std::type_index type, std::string_view text);

/// An empty value gives the empty text, and a `Dictionary` a block between braces.
std::string SerializeValue(const std::any& value);
/// As a value of `type`; an empty value is written as the type's zero.
std::string SerializeValue(std::type_index type, const std::any& value);

/// A type as documents write it: its serialization id, or else its name in square brackets.
std::string SerializeType(const TypeInfo& type);
/// Null when there is no such type.
const TypeInfo* ParseType(std::string_view text, const TypeTable& types = TypeTable::Default());

/// The id of an enumeration's member, or of any other value's type; a name in square brackets for one without an id.
std::string SID(const std::any& value);

/// That of the type, or of its nearest base that has one.
std::optional<VersionAttribute> Version(const TypeInfo& type);

}  // namespace Pravix::SerializeUtils

#include "ui/core/bindings/ValueText.h"

#include "foundation/util/TypeName.h"
#include "ui/core/bindings/TypeTable.h"
#include "ui/core/diagnostics/D.h"

namespace Pravix::SerializeUtils {

namespace {

const EnumInfo* FindEnum(std::type_index type) {
    const TypeInfo* info = TypeTable::Default().Find(type);
    return info && info->enumeration ? &*info->enumeration : nullptr;
}

std::string_view WithoutBrackets(std::string_view text) {
    return text.starts_with('[') && text.ends_with(']') ? text.substr(1, text.size() - 2) : text;
}

/// A type that is named without arguments; a template by how many it takes.
const TypeInfo* FindPlainType(const TypeTable& types, std::string_view name, size_t argumentCount = 0) {
    if (name.empty()) return nullptr;
    if (const TypeInfo* type = name.size() == 1 ? types.SidToType(name[0]) : nullptr) return type;
    return argumentCount == 0 ? types.GetType(name) : types.GetType(fmt::format("{}`{}", name, argumentCount));
}

/// Splits at the commas that are not inside a nested argument list.
std::vector<std::string_view> SplitArguments(std::string_view text) {
    std::vector<std::string_view> arguments;
    int depth = 0;
    size_t start = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '<') ++depth;
        if (text[index] == '>') --depth;
        if (text[index] == ',' && depth == 0) {
            arguments.push_back(text.substr(start, index - start));
            start = index + 1;
        }
    }
    arguments.push_back(text.substr(start));
    return arguments;
}

}  // namespace

char NumberToChar(int number) {
    return NUMBER_TO_CHAR.at(number);
}

int CharToNumber(char digit) {
    const size_t number = NUMBER_TO_CHAR.find(digit);
    if (number == NUMBER_TO_CHAR.npos) throw FormatError(fmt::format("Not a digit: {}", digit));
    return static_cast<int>(number);
}

std::any ZeroValue(std::type_index type) {
    if (const EnumInfo* enumeration = FindEnum(type)) return enumeration->fromNumber(0);
    return HasSerializer(type) ? FindSerializer(type)->zero : std::any();
}

std::any TryDeserializeValue(std::type_index type, std::string_view text) {
    if (const EnumInfo* enumeration = FindEnum(type)) {
        if (const auto number = enumeration->members->Parse(text)) return enumeration->fromNumber(*number);
        D::E(fmt::format("Could not parse {}: {}", ShortTypeName(type), text));
        return {};
    }
    const TypeSerializer* serializer = FindSerializer(type);
    return serializer ? serializer->deserialize(text) : std::any();
}

std::any DeserializeValue(std::type_index type, std::string_view text) {
    const std::any value = TryDeserializeValue(type, text);
    return value.has_value() ? value : ZeroValue(type);
}

std::string SerializeValue(const std::any& value) {
    if (!value.has_value()) return {};
    if (const EnumInfo* enumeration = FindEnum(value.type())) {
        return enumeration->members->NameOf(enumeration->toNumber(value));
    }
    if (const auto* entries = std::any_cast<Dictionary>(&value)) {
        std::string block = "{\n";
        for (const auto& [key, text] : *entries) block += Serialize(key) + ":" + Serialize(text) + "\n";
        return block + "}";
    }
    if (HasSerializer(value.type())) return FindSerializer(value.type())->serialize(value);
    D::E("No serializer for type: " + TypeName(value.type()));
    // A value known only at run time has no text of its own here; its type's name is what such a text defaults to.
    return TypeName(value.type());
}

std::string SerializeValue(std::type_index type, const std::any& value) {
    if (const EnumInfo* enumeration = FindEnum(type)) {
        return enumeration->members->NameOf(value.has_value() ? enumeration->toNumber(value) : 0);
    }
    if (const TypeSerializer* serializer = FindSerializer(type)) {
        return serializer->serialize(value.has_value() ? value : serializer->zero);
    }
    return TypeName(type);
}

std::string SerializeType(const TypeInfo& type) {
    const TypeInfo* definition = type.genericDefinition;
    if (!definition) return type.sid ? std::string(1, type.sid) : "[" + type.fullName + "]";

    std::vector<std::string> arguments;
    for (const TypeInfo* argument : type.genericArguments) arguments.push_back(SerializeType(*argument));
    const std::string& name = definition->fullName;
    return fmt::format("[{}<{}>]", definition->sid ? std::string(1, definition->sid) : name.substr(0, name.find('`')),
                       Join(arguments, ","));
}

const TypeInfo* ParseType(std::string_view text, const TypeTable& types) {
    text = WithoutBrackets(text);
    const size_t open = text.find('<');
    if (open == text.npos) return FindPlainType(types, text);
    const size_t close = text.rfind('>');
    if (close == text.npos || close < open) return nullptr;

    std::vector<const TypeInfo*> arguments;
    for (const std::string_view argument : SplitArguments(text.substr(open + 1, close - open - 1))) {
        arguments.push_back(ParseType(argument, types));
    }
    const TypeInfo* definition = FindPlainType(types, text.substr(0, open), arguments.size());
    if (!definition) return nullptr;
    for (const TypeInfo& type : types.TypeList()) {
        if (type.genericDefinition == definition && type.genericArguments == arguments) return &type;
    }
    return nullptr;
}

std::string SID(const std::any& value) {
    const TypeInfo* type = TypeTable::Default().Find(value.type());
    if (!type) return SerializeType(TypeInfo(value.type()));
    if (!type->enumeration) return SerializeType(*type);

    const auto members = type->enumeration->members->Entries();
    const int64_t number = type->enumeration->toNumber(value);
    const size_t index = std::ranges::find(members, number, &engine::EnumTable::Entry::value) - members.begin();
    const std::string_view sids = type->enumeration->sids;
    return index < sids.size() ? std::string(1, sids[index]) : "[" + SerializeValue(value) + "]";
}

std::optional<VersionAttribute> Version(const TypeInfo& type) {
    return type.version || !type.base ? type.version : Version(*type.base);
}

}  // namespace Pravix::SerializeUtils

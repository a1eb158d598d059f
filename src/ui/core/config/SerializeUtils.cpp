/*
 * Turns values into text and back through one table keyed by type, which is built on first use and
 * not changed afterwards. `Add` wraps a typed reader and writer so that both work on `std::any`,
 * and malformed text becomes an empty value. The templates of the header look up entries with
 * `FindSerializer` for reading and `FindWriter` for writing. Dictionaries bypass the table and are
 * read line by line.
 */
#include "ui/core/config/SerializeUtils.h"

#include <charconv>

#include "foundation/math/Bounds.h"
#include "foundation/math/Float4.h"
#include "foundation/math/Int2.h"
#include "foundation/text/Utf.h"
#include "foundation/util/TypeName.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/values/Gradient.h"
#include "ui/core/values/Number.h"
#include "ui/elements/layout/AnchoredPoint.h"

namespace Pravix::SerializeUtils {

namespace {

using Serializers = std::unordered_map<std::type_index, TypeSerializer>;
using Report = void (*)(std::string_view);

/// `read` answers an optional `T`; a failure goes to `report`, if there is one.
template <class T, class Read, class Write>
void Add(Serializers& serializers, std::string_view name, Read read, Write write, Report report = D::E) {
    // The closures outlive this call but keep `name` as a view, so it must be a literal or other
    // text that lasts as long as the table.
    const auto deserialize = [=](std::string_view text) -> std::any {
        if (const std::optional<T> value = read(text)) return *value;
        if (report) report(fmt::format("Could not parse {}: {}", name, text));
        return {};
    };
    // The cast throws `std::bad_any_cast` for an empty value or one of another type.
    const auto serialize = [=](const std::any& value) -> std::string { return write(std::any_cast<const T&>(value)); };
    serializers[typeid(T)] = {deserialize, serialize, T{}};
}

/// One optional sign, then digits.
template <class T>
std::optional<T> ReadInteger(std::string_view text) {
    const std::string digits = Trim(text);
    const char* begin = digits.data() + (digits.starts_with('+') ? 1 : 0);
    const char* end = digits.data() + digits.size();
    // `from_chars` takes a minus but no plus, so the plus is skipped above. Without this check,
    // "+-5" would then read as -5.
    if (begin != digits.data() && begin != end && *begin == '-') return {};
    T value{};
    const auto result = std::from_chars(begin, end, value);
    // All of the text must be used up: "12a" stops at the "a" and gives none, as does "300" for an
    // `int8_t`, which overflows.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

template <class T>
void AddInteger(Serializers& serializers, std::string_view name, Report report = D::E) {
    Add<T>(
        serializers, name, ReadInteger<T>, [](T value) { return std::to_string(value); }, report);
}

/// A type with its own `TryParse`, written as its fields between commas.
template <class T, class... Fields>
void AddVector(Serializers& serializers, std::string_view name, Fields... fields) {
    const auto read = [](std::string_view text) {
        T value;
        return T::TryParse(text, value) ? std::optional(value) : std::nullopt;
    };
    // The order of the member pointers is the order of the fields in the text.
    const auto write = [=](const T& value) { return Join(std::array{FormatArgument(value.*fields).text...}, ","); };
    Add<T>(serializers, name, read, write);
}

std::optional<uint8_t> ReadByte(std::string_view text) {
    const std::optional<double> value = ParseDouble(text);
    // The range is checked before the cast, which is undefined for a double that does not fit. 255
    // passes, while 256, -1 and 1.5 give none; so does NaN, as it differs from itself.
    if (!value || *value != std::trunc(*value) || *value < 0 || *value > UINT8_MAX) return {};
    return static_cast<uint8_t>(*value);
}

std::optional<char16_t> ReadChar(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    // Empty text gives none, and so does a character that takes two UTF-16 units, such as an
    // emoji.
    return units.size() == 1 ? std::optional(units[0]) : std::nullopt;
}

std::optional<bool> ReadBool(std::string_view text) {
    // "0" is a value of false here, not a failure.
    return text == "0" || text == "1" ? std::optional(text == "1") : ParseBool(text);
}

std::optional<Number> ReadNumber(std::string_view text) {
    const std::optional<double> value = ParseDouble(text);
    return value ? std::optional(Number(*value)) : std::nullopt;
}

// Stored documents do not escape the backslash itself.
std::string Escape(std::string_view text) {
    // "\r\n" has to go first, or it would turn into two line breaks. The three kinds of line break
    // share one escape, so a carriage return comes back as a line feed.
    return Replace(Replace(Replace(Replace(text, "\r\n", "\\n"), "\n", "\\n"), "\r", "\\n"), "\t", "\\t");
}

// This has no failing case, so a string is never reported as malformed.
std::string Unescape(std::string_view text) {
    return Replace(Replace(text, "\\n", "\n"), "\\t", "\t");
}

Serializers MakeSerializers() {
    const auto writeFloat = [](auto value) { return FloatToString(value); };
    Serializers all;
    Add<Number>(all, "Number", ReadNumber, [](Number number) { return FloatToString(number.value); });
    Add<float>(all, "float", ParseFloat, writeFloat);
    Add<double>(all, "double", ParseDouble, writeFloat);
    Add<uint8_t>(all, "byte", ReadByte, [](uint8_t value) { return std::to_string(value); });
    AddInteger<int8_t>(all, "sbyte");
    AddInteger<int16_t>(all, "short");
    // Malformed text for this type and for `int` is a warning; the other integers report an error.
    AddInteger<uint16_t>(all, "ushort", D::W);
    AddInteger<int32_t>(all, "int", D::W);
    AddInteger<uint32_t>(all, "uint");
    AddInteger<int64_t>(all, "long");
    AddInteger<uint64_t>(all, "ulong");
    Add<char16_t>(all, "char", ReadChar, [](char16_t unit) { return ToUtf8(char32_t{unit}); });
    Add<bool>(all, "bool", ReadBool, [](bool value) { return value ? "1" : "0"; });
    Add<std::string>(all, "string", Unescape, Escape);
    AddVector<Int2>(all, "Int2", &Int2::x, &Int2::y);
    AddVector<Float2>(all, "Float2", &Float2::x, &Float2::y);
    AddVector<Float4>(all, "Float4", &Float4::x, &Float4::y, &Float4::z, &Float4::w);
    AddVector<Bounds>(all, "Bounds", &Bounds::left, &Bounds::bottom, &Bounds::right, &Bounds::top);
    AddVector<Color>(all, "Color", &Color::r, &Color::g, &Color::b, &Color::a);
    // Without a report, text that is no gradient quietly gives an empty value.
    Add<LinearGradient>(all, "LinearGradient", GradientBase::TryParse<LinearGradient>,
                        std::mem_fn(&LinearGradient::ToString), nullptr);
    TypeSerializer& gradient = all[typeid(LinearGradient)];
    // The zero is empty and not a default gradient, so that an absent gradient can be told from a
    // real one.
    gradient.zero.reset();
    // An absent gradient is written as the name of the first axle.
    gradient.serialize = [write = gradient.serialize](const std::any& value) {
        return value.has_value() ? write(value) : std::string("HORIZONTAL");
    };
    // `Serialize` may consult this same table, so it must run only when a point is written. A call
    // while the table is being built would enter the static's initialization again.
    Add<AnchoredPoint>(all, "AnchoredPoint", AnchoredPoint::TryParse, [](const AnchoredPoint& point) {
        return Serialize(point.position) + "|" + Serialize(point.offset);
    });
    return all;
}

// The table lasts until the program ends, so the pointers that the lookups hand out need no owner.
const Serializers& AllSerializers() {
    static const Serializers serializers = MakeSerializers();
    return serializers;
}

}  // namespace

bool HasSerializer(std::type_index type) {
    return AllSerializers().contains(type);
}

const TypeSerializer* FindSerializer(std::type_index type) {
    if (HasSerializer(type)) return &AllSerializers().at(type);
    D::E("No parser for type: " + TypeName(type));
    return nullptr;
}

const TypeSerializer* FindWriter(std::type_index type) {
    if (HasSerializer(type)) return &AllSerializers().at(type);
    D::E("No serializer for type: " + TypeName(type));
    return nullptr;
}

Dictionary DeserializeDictionary(std::string_view text) {
    Dictionary entries;
    for (std::string& line : Split(text, '\n')) {
        // This comes before the test for an empty line, so that a blank line with a Windows ending
        // still ends the dictionary.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('}')) break;
        // Only the first colon divides the line: "a:b:c" gives the key "a" and the value "b:c".
        // Spaces are kept on both sides.
        const size_t colon = line.find(':');
        // A line without a colon, or with nothing before it, is skipped.
        if (colon == line.npos || colon == 0) continue;
        // `try_emplace` leaves an existing entry alone and answers false, which is how a repeated
        // key shows.
        if (!entries.try_emplace(line.substr(0, colon), line.substr(colon + 1)).second) {
            throw FormatError("Repeated key: " + line.substr(0, colon));
        }
    }
    return entries;
}

}  // namespace Pravix::SerializeUtils

// Json to and from text and BSON: the one file that includes the JSON library.

#include <nlohmann/json.hpp>

#include "engine/serialization/Json.h"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Builds a `Json` from the parser's events, refusing nesting that would exhaust the stack.
class Builder {
public:
    Json result;

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value) { return Put(value); }
    // Integers end at INT64_MAX, so 18446744073709551615 is kept as a double, rounded.
    bool number_unsigned(uint64_t value) { return Put(value > INT64_MAX ? Json(double(value)) : int64_t(value)); }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Document::binary_t&) { throw FormatError("binary values are not supported"); }
    bool start_object(size_t) { return Open(Json::Members()); }
    bool start_array(size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // The null is a placeholder that the next `Put` overwrites. A repeated name is appended
        // again, and `Find` then gives the first.
        m_open.back().AsObject().emplace_back(std::move(name), Json());
        return true;
    }

    // The library's own message quotes the input, which may be secret.
    bool parse_error(size_t position, const std::string&, const std::exception&) {
        throw FormatError(fmt::format("malformed document at byte {}", position));
    }

private:
    static constexpr size_t MAX_DEPTH = 128;

    // Hands a finished value to its place: the result when nothing is open, the end of an open
    // array, or the member that `key` has just added.
    bool Put(Json value) {
        if (m_open.empty()) {
            result = std::move(value);
        } else if (m_open.back().IsArray()) {
            m_open.back().AsArray().push_back(std::move(value));
        } else {
            m_open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    // A container stays on the stack, outside its parent, until it is closed. For {"a":[1]} the
    // object is opened, `key` adds a, the array is opened and takes 1, then `Close` moves [1] into
    // a and at last the object into `result`.
    bool Open(Json container) {
        if (m_open.size() == MAX_DEPTH) throw FormatError("document is nested too deeply");
        m_open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(m_open.back());
        // Popped before `Put`, which would otherwise add the container to itself.
        m_open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> m_open;
};

Json Read(ByteSpan bytes, Document::input_format_t format) {
    Builder builder;
    Document::sax_parse(bytes.data(), bytes.data() + bytes.size(), &builder, format);
    return std::move(builder.result);
}

Document ToDocument(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    // Must come before `IsNumber`, which holds for integers too; as doubles they would lose digits
    // above 2^53.
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsNumber()) return value.AsNumber();
    if (value.IsString()) return value.AsString();
    if (value.IsArray()) {
        Document::array_t elements;
        for (const Json& element : value.AsArray()) elements.push_back(ToDocument(element));
        return elements;
    }
    if (value.IsObject()) {
        Document::object_t members;
        members.reserve(value.AsObject().size());
        for (const auto& [key, member] : value.AsObject()) members.emplace_back(key, ToDocument(member));
        return members;
    }
    return nullptr;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    return Read(AsBytes(text), Document::input_format_t::json);
}

Json Json::FromBson(ByteSpan bytes) {
    return Read(bytes, Document::input_format_t::bson);
}

std::string Json::ToString(bool indented) const {
    // Text stays UTF-8 instead of being escaped, and invalid bytes are replaced, where the library
    // would throw by default.
    return ToDocument(*this).dump(indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

Bytes Json::ToBson() const {
    if (!IsObject()) throw std::invalid_argument("Only an object can be written as BSON.");
    return Document::to_bson(ToDocument(*this));
}

}  // namespace engine

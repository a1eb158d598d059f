/*
 * Holds one JSON value as a variant and hands it out by kind. The typed getters share one check
 * that raises `FormatError` on a mismatch, while lookup by key answers a missing member with null.
 * Whole numbers and doubles are stored apart, and the number getters and the comparison bridge the
 * two.
 */
#include "engine/serialization/Json.h"

#include <charconv>

namespace engine {
namespace {

// Goes through text because plain widening turns 0.1f into 0.10000000149011612, while its shortest
// text "0.1" reads back as the double 0.1.
double ShortestDouble(float value) {
    char text[32];
    const char* end = std::to_chars(text, std::end(text), value).ptr;
    double widened = value;
    std::from_chars(text, end, widened);
    return widened;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : m_value(value) {}
Json::Json(int value) : m_value(int64_t{value}) {}
Json::Json(int64_t value) : m_value(value) {}
Json::Json(float value) : m_value(ShortestDouble(value)) {}
Json::Json(double value) : m_value(value) {}
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(Array elements) : m_value(std::move(elements)) {}
Json::Json(Members members) : m_value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The parameter owns its value before the old one is dropped, so a value can be replaced by one of
// its own members.
Json& Json::operator=(Json other) noexcept {
    m_value = std::move(other.m_value);
    return *this;
}

template <class T>
const T& Json::Expect(const char* kind) const {
    if (const T* value = std::get_if<T>(&m_value)) return *value;
    throw FormatError(fmt::format("expected {}", kind));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

int64_t Json::AsInteger() const {
    constexpr double LARGEST_EXACT = 0x1p53;
    const double* number = std::get_if<double>(&m_value);
    // 3.0 gives 3, while 3.5, NaN and 1e300 fall through to the check below and raise. The range
    // is tested before the cast, which is undefined for doubles outside int64_t.
    if (number && std::abs(*number) <= LARGEST_EXACT && std::trunc(*number) == *number) return int64_t(*number);
    return Expect<int64_t>("a whole number");
}

double Json::AsNumber() const {
    return IsInteger() ? double(AsInteger()) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("an array");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>("an object");
}

Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : AsObject()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) m_value = Members();
    // A replaced member keeps its place in the order. The returned reference holds only until a
    // later addition, which may move the members.
    if (const Json* member = Find(key)) return const_cast<Json&>(*member) = std::move(value);
    return AsObject().emplace_back(key, std::move(value)).second;
}

bool Json::operator==(const Json& other) const {
    // An integer and a double compare as doubles, so 1 equals 1.0; the variant alone would call
    // them different.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
    if (!IsObject() || !other.IsObject()) return m_value == other.m_value;

    // The order of members does not count.
    return AsObject().size() == other.AsObject().size() && std::ranges::all_of(AsObject(), [&](const Member& member) {
               const Json* counterpart = other.Find(member.first);
               return counterpart && *counterpart == member.second;
           });
}

}  // namespace engine

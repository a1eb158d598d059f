#pragma once

namespace engine {

/// A JSON value. An object keeps its members in order. Asking for the wrong kind raises `FormatError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array elements);
    Json(Members members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Raise `FormatError` for malformed or too deeply nested input.
    static Json Parse(std::string_view text);
    static Json FromBson(ByteSpan bytes);

    std::string ToString(bool indented = false) const;
    /// Only an object can be a BSON document.
    Bytes ToBson() const;

    bool IsNull() const { return m_value.index() == 0; }
    bool IsBool() const { return m_value.index() == 1; }
    bool IsInteger() const { return m_value.index() == 2; }
    bool IsNumber() const { return IsInteger() || m_value.index() == 3; }
    bool IsString() const { return m_value.index() == 4; }
    bool IsArray() const { return m_value.index() == 5; }
    bool IsObject() const { return m_value.index() == 6; }

    bool AsBool() const;
    /// Takes a whole number written with a fraction too.
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// A member of an object; null when there is none, or this is no object.
    const Json* Find(std::string_view key) const;
    /// A member of an object; the null value when there is none.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member, and returns it. The null value becomes an object first.
    Json& Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> m_value;
};

}  // namespace engine

#pragma once

namespace Pravix {

/// An integer id, typed by what it identifies. `ID<>` is the untyped one.
template <class T = void>
struct ID {
    constexpr ID() = default;
    constexpr ID(int code) : code(code) {}

    /// The next unused id, counting from 1.
    static ID New() {
        static int codeCounter = 0;
        return ++codeCounter;
    }

    constexpr operator int() const { return code; }
    constexpr bool IsNone() const { return code == 0; }
    std::string ToString() const { return std::to_string(code); }

    static const ID NONE;

    int code = 0;
};

template <class T>
constexpr ID<T> ID<T>::NONE{};

/// The names behind the codes of one kind of `sID`. Code 0 is no name, and 1 is "default".
class NameTable {
public:
    NameTable();

    /// The code of the lower-cased name, which is registered if it is new.
    int Intern(std::string_view name);
    /// The code of exactly this name, or 0.
    int Find(std::string_view name) const;
    std::string_view NameOf(int code) const;

private:
    std::deque<std::string> m_names;
    std::unordered_map<std::string_view, int> m_codes;
};

/// A name, in any letter case, interned as an integer. Each `T` has codes of its own.
template <class T>
struct sID {
    constexpr sID() = default;
    explicit sID(std::string_view name) : code(Table().Intern(name)) {}

    static constexpr sID FromCode(int code) {
        sID id;
        id.code = code;
        return id;
    }

    /// The code of a registered name, given in lower case; otherwise 0.
    static int GetCode(std::string_view name) { return Table().Find(name); }

    /// In lower case; empty for `NONE`.
    std::string_view Name() const { return Table().NameOf(code); }
    constexpr bool IsNone() const { return code == 0; }
    constexpr bool IsDefault() const { return code == 1; }

    constexpr auto operator<=>(const sID&) const = default;
    constexpr bool operator==(const sID&) const = default;
    bool operator==(std::string_view name) const { return !IsNone() && Name() == name; }

    static const sID NONE;
    static const sID DEFAULT;

    int code = 0;

private:
    static NameTable& Table() {
        static NameTable table;
        return table;
    }
};

template <class T>
constexpr sID<T> sID<T>::NONE{};
template <class T>
constexpr sID<T> sID<T>::DEFAULT = sID<T>::FromCode(1);

/// An id of one UTF-16 unit.
struct cID {
    constexpr cID() = default;
    /// Keeps the low 16 bits.
    constexpr cID(std::integral auto number) : value(static_cast<char16_t>(number)) {}

    constexpr operator char16_t() const { return value; }
    constexpr bool operator==(const cID&) const = default;
    constexpr bool operator==(std::integral auto number) const {
        return int64_t{value} == static_cast<int64_t>(number);
    }
    std::string ToString() const;

    char16_t value = 0;
};

/// Text as the value of a configuration parameter.
using String = std::string;

/// A name that is compared by its letters and digits only, whatever their case.
class SimplifiedString {
public:
    SimplifiedString() = default;
    SimplifiedString(std::string_view value) { SetValue(value); }
    SimplifiedString(const std::string& value) { SetValue(value); }
    SimplifiedString(const char* value) { SetValue(value); }

    const std::string& Value() const { return m_value; }
    void SetValue(std::string_view value);
    const std::string& SimplifiedValue() const { return m_simplifiedValue; }

    bool operator==(const SimplifiedString& other) const { return m_simplifiedValue == other.m_simplifiedValue; }

private:
    std::string m_value;
    std::string m_simplifiedValue;
};

/// Beyond Latin-1, whatever is not in a block of punctuation, symbols or marks counts as a letter.
bool IsLetterOrDigit(char32_t codePoint);

/// The letters and digits of a text, in lower case.
std::string Simplify(std::string_view text);

namespace Utils {

/// A random id of 15 letters, digits, "-" and "_".
std::string NewGuid();

}  // namespace Utils

}  // namespace Pravix

template <class T>
struct std::hash<Pravix::ID<T>> {
    size_t operator()(Pravix::ID<T> id) const noexcept { return static_cast<size_t>(id.code); }
};

template <class T>
struct std::hash<Pravix::sID<T>> {
    size_t operator()(Pravix::sID<T> id) const noexcept { return static_cast<size_t>(id.code); }
};

template <>
struct std::hash<Pravix::cID> {
    size_t operator()(Pravix::cID id) const noexcept { return id.value; }
};

template <>
struct std::hash<Pravix::SimplifiedString> {
    size_t operator()(const Pravix::SimplifiedString& name) const noexcept {
        return std::hash<std::string>()(name.SimplifiedValue());
    }
};

#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>

namespace Kandrel {

/// A text that is stored inside its value, up to a fixed length.
template <class T>
concept IFixedString = requires(const T text) {
    { text.MaxLength() } -> std::same_as<int>;
    { text.Length() } -> std::same_as<int>;
    { text.IsEmpty() } -> std::same_as<bool>;
};

/// A name of at most 32 UTF-16 units that needs no memory of its own. A longer text is cut.
class String32 {
public:
    static constexpr int MAX_LENGTH = 32;
    static constexpr int SIZE = MAX_LENGTH * sizeof(char16_t);
    static const String32 Empty;

    constexpr String32() = default;
    String32(std::string_view text);
    String32(const std::string& text) : String32(std::string_view(text)) {}
    String32(const char* text) : String32(std::string_view(text ? text : "")) {}

    static constexpr int MaxLength() { return MAX_LENGTH; }
    int Length() const;
    bool IsEmpty() const { return m_units.front() == 0; }
    std::string ToString() const;
    operator std::string() const { return ToString(); }

    bool operator==(const String32&) const = default;

private:
    std::array<char16_t, MAX_LENGTH> m_units{};
};

inline constexpr String32 String32::Empty{};

}  // namespace Kandrel

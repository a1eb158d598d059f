#pragma once

namespace engine {

/// A 128-bit identifier. The default is all zeros.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    /// A random one, which no seed repeats.
    static Guid New();

    /// The one that stands for a name, for content that must come out the same on every build.
    static Guid FromName(std::string_view name);

    /// Reads 32 hexadecimal digits, with or without the hyphens.
    static std::optional<Guid> Parse(std::string_view text);

    /// Lower-case digits in groups of 8-4-4-4-12.
    std::string ToString() const;

    bool IsEmpty() const { return *this == Guid(); }
    auto operator<=>(const Guid&) const = default;
};

}  // namespace engine

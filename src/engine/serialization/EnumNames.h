#pragma once

namespace engine {

/// The names of one enumeration's values. Declared by `ENUM_NAMES` or `FLAG_NAMES`.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int64_t value;
    };

    template <class Enum>
    EnumTable(std::string_view names, std::initializer_list<Enum> values, bool flags) : m_flags(flags) {
        for (Enum value : values) Append(names, static_cast<int64_t>(value));
    }

    std::span<const Entry> Entries() const { return m_entries; }

    /// A value's name; several flags as "a, b"; the number when it has no name.
    std::string NameOf(int64_t value) const;

    /// Reads what `NameOf` gives for a named value, in any case. A number is taken when it is a declared value.
    std::optional<int64_t> Parse(std::string_view text) const;

private:
    /// Takes the next name from the front of a comma-separated list.
    void Append(std::string_view& names, int64_t value);
    std::optional<int64_t> ParseOne(std::string_view text) const;

    std::vector<Entry> m_entries;
    bool m_flags;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumTableOf(value);
};

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return EnumTableOf(value).NameOf(static_cast<int64_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    const std::optional<int64_t> value = EnumTableOf(Enum()).Parse(text);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace engine

/// Names an enumeration's values after its enumerators. Write it in the enumeration's namespace:
///
///     enum class Sport { NONE, BMX, SKATE, FREERUN };
///     ENUM_NAMES(Sport, NONE, BMX, SKATE, FREERUN)
#define ENUM_NAMES(Type, ...) ENGINE_ENUM_TABLE(Type, false, __VA_ARGS__)

/// The same for an enumeration whose values combine.
#define FLAG_NAMES(Type, ...) ENGINE_ENUM_TABLE(Type, true, __VA_ARGS__)

#define ENGINE_ENUM_TABLE(Type, flags, ...)                                                                    \
    inline const ::engine::EnumTable& EnumTableOf(Type) {                                                      \
        using enum Type;                                                                                       \
        static const ::engine::EnumTable table(#__VA_ARGS__, std::initializer_list<Type>{__VA_ARGS__}, flags); \
        return table;                                                                                          \
    }

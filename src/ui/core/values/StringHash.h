#pragma once

namespace Pravix {

/// A text that is kept once for the whole process, so that comparing two is comparing pointers. Case matters.
class StringHash {
public:
    static constexpr size_t MAX_LENGTH = 65535;

    /// The empty text.
    StringHash() = default;

    /// Throws `std::invalid_argument` for a text of more than `MAX_LENGTH` UTF-16 units. Main thread only.
    static StringHash ToHash(std::string_view text);

    std::string_view ToString() const { return m_entry ? *m_entry : std::string_view(); }
    size_t GetHashCode() const { return std::hash<const std::string*>()(m_entry); }
    bool operator==(const StringHash&) const = default;

private:
    const std::string* m_entry = nullptr;
};

}  // namespace Pravix

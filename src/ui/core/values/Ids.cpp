/*
 * Turns names, texts and random bytes into values that are cheap to compare. A name enters the
 * table in lower case and comes out as its index, which leads back to the stored text. Apart from
 * that, `Simplify` strips a text down for `SimplifiedString`, which keeps the result beside the
 * original.
 */
#include "ui/core/values/Ids.h"

#include "engine/serialization/Guid.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"

namespace Pravix {

NameTable::NameTable() {
    // The empty name takes code 0, so interning an empty text gives 0 too; "default" has to come
    // next, as `sID::DEFAULT` is fixed at code 1.
    m_codes[m_names.emplace_back()] = 0;
    Intern("default");
}

int NameTable::Intern(std::string_view name) {
    std::string lowered = ToLower(name);
    if (const auto known = m_codes.find(lowered); known != m_codes.end()) return known->second;
    const auto code = static_cast<int>(m_names.size());
    // The key is a view of the stored string. A deque leaves its strings in place when it grows at
    // the end, so the keys stay valid.
    return m_codes[m_names.emplace_back(std::move(lowered))] = code;
}

int NameTable::Find(std::string_view name) const {
    const auto known = m_codes.find(name);
    return known == m_codes.end() ? 0 : known->second;
}

std::string_view NameTable::NameOf(int code) const {
    // A negative code becomes a huge index, so the one comparison below rejects it too.
    const auto index = static_cast<size_t>(code);
    return index < m_names.size() ? m_names[index] : std::string_view();
}

std::string cID::ToString() const {
    return ToUtf8(std::u16string_view(&value, 1));
}

void SimplifiedString::SetValue(std::string_view value) {
    m_simplifiedValue = Simplify(value);
    m_value = value;
}

bool IsLetterOrDigit(char32_t codePoint) {
    static constexpr std::pair<char32_t, char32_t> OTHERS[] = {
        {0, '0' - 1},     {'9' + 1, 'A' - 1}, {'Z' + 1, 'a' - 1}, {'z' + 1, 0xBF},    {0xD7, 0xD7},
        {0xF7, 0xF7},     {0x300, 0x36F},     {0x2000, 0x2BFF},   {0x2E00, 0x303F},   {0xD800, 0xF8FF},
        {0xFE00, 0xFE6F}, {0xFEFF, 0xFF0F},   {0xFFE0, 0xFFFF},   {0x1F000, 0x1FFFF},
    };
    return std::ranges::none_of(OTHERS,
                                [&](auto block) { return codePoint >= block.first && codePoint <= block.second; });
}

std::string Simplify(std::string_view text) {
    std::string simplified;
    for (size_t position = 0; position < text.size();) {
        // Moves `position` past the code point it reads, which is what ends the loop.
        const char32_t codePoint = NextCodePoint(text, position);
        if (IsLetterOrDigit(codePoint)) AppendCodePoint(simplified, ToLower(codePoint));
    }
    return simplified;
}

std::string Utils::NewGuid() {
    constexpr size_t LENGTH = 15;
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const engine::Guid random = engine::Guid::New();
    std::string id(LENGTH, ' ');
    // The alphabet has 64 characters, which divide the 256 values of a byte evenly, so none is
    // favoured.
    for (size_t i = 0; i < LENGTH; ++i) id[i] = ALPHABET[random.bytes[i] % ALPHABET.size()];
    return id;
}

}  // namespace Pravix

/*
 * Makes 128-bit identifiers from random words or from a name, and converts them to and from
 * hexadecimal text.
 */
#include "engine/serialization/Guid.h"

#include <charconv>
#include <random>

namespace engine {
namespace {

bool HyphenPrecedes(size_t byte) {
    return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

/// Fills an identifier from a generator and marks it as a random one (version 4).
template <class Generator>
Guid Draw(Generator& generator) {
    Guid guid;
    for (size_t i = 0; i < guid.bytes.size(); i += 4) {
        const uint32_t word = generator();
        std::memcpy(&guid.bytes[i], &word, 4);
    }
    // The top four bits of byte 6 become 4 and the top two of byte 8 become binary 10: 0xAB turns
    // into 0x4B here, and 0xFF into 0xBF below.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

}  // namespace

Guid Guid::New() {
    thread_local std::random_device device;
    return Draw(device);
}

Guid Guid::FromName(std::string_view name) {
    const ByteSpan bytes = AsBytes(name);
    std::seed_seq seed(bytes.begin(), bytes.end());
    // The C++ standard fixes the output of `seed_seq` and `mt19937`. Another generator here would
    // change the identifiers already derived from names.
    std::mt19937 generator(seed);
    return Draw(generator);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    const bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) return {};

    Guid guid;
    const char* cursor = text.data();
    for (size_t i = 0; i < guid.bytes.size(); ++i, cursor += 2) {
        if (hyphenated && HyphenPrecedes(i) && *cursor++ != '-') return {};
        // `from_chars` stops at the first character that is no digit, so "4g" ends one short and
        // is refused.
        if (std::from_chars(cursor, cursor + 2, guid.bytes[i], 16).ptr != cursor + 2) return {};
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) text += fmt::format("{}{:02x}", HyphenPrecedes(i) ? "-" : "", bytes[i]);
    return text;
}

}  // namespace engine

#include "foundation/crypto/BaseEncodings.h"

#include "foundation/text/Strings.h"

namespace Kandrel {
namespace {

struct Alphabet {
    std::string_view name;
    std::string_view digits;
    int bitsPerDigit;
};

constexpr Alphabet HEX{"hexadecimal", "0123456789abcdef", 4};
constexpr Alphabet BASE64{"Base64", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", 6};
constexpr Alphabet BASE64_URL{"Base64url", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 6};

std::string Encode(ByteSpan bytes, const Alphabet& alphabet) {
    const size_t mask = alphabet.digits.size() - 1;
    std::string text;
    text.reserve(bytes.size() * 8 / alphabet.bitsPerDigit + 3);
    uint32_t bits = 0;
    int count = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= alphabet.bitsPerDigit;) {
            count -= alphabet.bitsPerDigit;
            text += alphabet.digits[bits >> count & mask];
        }
    }
    if (count > 0) text += alphabet.digits[bits << (alphabet.bitsPerDigit - count) & mask];
    return text;
}

Bytes Decode(std::string_view text, const Alphabet& alphabet) {
    Bytes bytes;
    bytes.reserve(text.size() * alphabet.bitsPerDigit / 8);
    uint32_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        const size_t value = alphabet.digits.find(digit);
        if (value == text.npos) throw FormatError(fmt::format("Invalid character in {} text.", alphabet.name));
        bits = bits << alphabet.bitsPerDigit | static_cast<uint32_t>(value);
        count += alphabet.bitsPerDigit;
        if (count >= 8) bytes.push_back(static_cast<uint8_t>(bits >> (count -= 8)));
    }
    if (count >= alphabet.bitsPerDigit) throw FormatError(fmt::format("Invalid length of {} text.", alphabet.name));
    return bytes;
}

std::string WithoutPadding(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();
    return digits;
}

}  // namespace

std::string ToHex(ByteSpan bytes) {
    return Encode(bytes, HEX);
}

Bytes FromHex(std::string_view text) {
    return Decode(ToLower(text), HEX);
}

std::string ToBase64(ByteSpan bytes) {
    std::string text = Encode(bytes, BASE64);
    while (text.size() % 4 != 0) text += '=';
    return text;
}

Bytes FromBase64(std::string_view text) {
    return Decode(WithoutPadding(text), BASE64);
}

std::string ToBase64Url(ByteSpan bytes) {
    return Encode(bytes, BASE64_URL);
}

Bytes FromBase64Url(std::string_view text) {
    return Decode(WithoutPadding(text), BASE64_URL);
}

}  // namespace Kandrel

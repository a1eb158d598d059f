/*
 * Escapes query values and splits an absolute URL into its parts. `Parse` narrows one view of the
 * text step by step, so the order of its cuts matters. `CutAt` makes such cuts for it and for
 * `Parameter`, which walks the query as written and unescapes just the value it returns.
 */
#include "engine/web/Url.h"

#include <charconv>

#include <arpa/inet.h>

#include "foundation/text/Strings.h"

namespace engine {

namespace {

/// Cuts a text at the first separator, and returns what came after that.
std::string_view CutAt(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {};
    // Cutting "a=1" at '=' leaves "a" in `text` and returns "1"; without a separator `text` stays
    // whole and the result is empty.
    return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

}  // namespace

std::string EscapeUrl(std::string_view value) {
    constexpr std::string_view RESERVED = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const char letter : value) {
        const uint8_t byte = letter;
        if (byte < 0x20 || byte >= 0x7F || RESERVED.find(letter) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += letter == ' ' ? '+' : letter;
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string value;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        uint8_t byte = 0;
        // Both digits must be there and be consumed, so "%4g" or a final "%4" falls through and is
        // copied as written.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            value += char(byte);
            i += 2;
        } else {
            value += text[i] == '+' ? ' ' : text[i];
        }
    }
    return value;
}

std::optional<Url> Url::Parse(std::string_view text) {
    const size_t schemeEnd = text.find_first_of(":/?#");
    // `npos` is ruled out before `substr`, which would throw on it.
    if (schemeEnd == 0 || schemeEnd == text.npos || text.substr(schemeEnd, 3) != "://") return std::nullopt;
    Url url{.scheme = ToLower(text.substr(0, schemeEnd))};
    text.remove_prefix(schemeEnd + 3);
    // The fragment goes first, since it may hold a '?': "a?b#c?d" has the query "b".
    url.fragment = CutAt(text, '#');
    url.query = CutAt(text, '?');

    std::string_view host = text.substr(0, text.find('/'));
    url.path = text.substr(host.size());
    if (const size_t user = host.rfind('@'); user != host.npos) host.remove_prefix(user + 1);
    // A closing bracket at the end means that the last colon belongs to an IPv6 address: "[::1]"
    // has no port, "[::1]:80" has.
    if (const size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        url.port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    url.host = ToLower(host);
    return url;
}

std::optional<std::string> Url::Parameter(std::string_view name) const {
    for (std::string_view rest = query; !rest.empty();) {
        std::string_view key = rest;
        rest = CutAt(key, '&');
        const std::string_view value = CutAt(key, '=');
        if (key == name) return UnescapeUrl(value);
    }
    return std::nullopt;
}

bool Url::IsLoopback() const {
    std::array<uint8_t, 4> address{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), address.data()) == 1 && address[0] == IN_LOOPBACKNET);
}

}  // namespace engine

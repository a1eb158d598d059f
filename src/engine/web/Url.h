#pragma once

namespace engine {

/// Escapes a value for a query: a space as "+", and reserved and non-ASCII bytes as "%" and two lower-case digits.
std::string EscapeUrl(std::string_view value);

/// The inverse of `EscapeUrl`. A "%" without two hexadecimal digits stays as it is.
std::string UnescapeUrl(std::string_view text);

/// The parts of an absolute URL of any scheme.
struct Url {
    /// Scheme and host are in lower case; the rest is as written, without "?" and "#".
    std::string scheme, host, port, path, query, fragment;

    /// None unless the text has the form "scheme://...".
    static std::optional<Url> Parse(std::string_view text);

    /// The unescaped value of the first query parameter of a name.
    std::optional<std::string> Parameter(std::string_view name) const;

    bool IsWeb() const { return scheme == "http" || scheme == "https"; }

    /// True when the host is this machine, by the name "localhost" or by a loopback address.
    bool IsLoopback() const;
};

}  // namespace engine

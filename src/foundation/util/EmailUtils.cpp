/*
 * Checks an address in one pass over its two halves: the lengths first, then the permitted
 * characters and the placing of joiners in each half.
 */
#include "foundation/util/EmailUtils.h"

#include "foundation/text/Strings.h"

namespace Kandrel::EmailUtils {
namespace {

constexpr std::string_view LOCAL_CHARACTERS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.!#$%&'*+-/=?^_`{|}~";
constexpr std::string_view DOMAIN_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.";
constexpr size_t MAX_LENGTH = 256;
constexpr size_t MAX_LOCAL_LENGTH = 64;
constexpr size_t MIN_DOMAIN_LENGTH = 3;

/// A joiner may stand neither at an end nor twice in a row.
bool IsWellFormed(std::string_view text, std::string_view characters, std::string_view joiners) {
    // Each joiner is tested on its own, so "a..b" fails while "a._b" passes.
    return text.find_first_not_of(characters) == text.npos && std::ranges::none_of(joiners, [&](char joiner) {
               return text.starts_with(joiner) || text.ends_with(joiner) || Contains(text, std::string(2, joiner));
           });
}

}  // namespace

bool IsValid(std::string_view email) {
    const size_t at = email.find('@');
    // Without an "@", `at` is `npos` and fails the upper limit here, which keeps `at + 1` below
    // from wrapping to 0. A second "@" lands in the domain, whose character set lacks it.
    if (email.size() > MAX_LENGTH || at < 1 || at > MAX_LOCAL_LENGTH) return false;
    const std::string_view domain = email.substr(at + 1);
    return domain.size() >= MIN_DOMAIN_LENGTH && IsWellFormed(email.substr(0, at), LOCAL_CHARACTERS, "._") &&
           IsWellFormed(domain, DOMAIN_CHARACTERS, ".-");
}

}  // namespace Kandrel::EmailUtils

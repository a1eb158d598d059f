/*
 * Interns texts in a pool that never drops an entry, so equal texts share one address.
 */
#include "ui/core/values/StringHash.h"

#include "foundation/text/Utf.h"

namespace Pravix {

StringHash StringHash::ToHash(std::string_view text) {
    // UTF-8 never takes fewer bytes than UTF-16 takes units, so a text within the limit in bytes
    // needs no conversion.
    if (text.size() > MAX_LENGTH && ToUtf16(text).size() > MAX_LENGTH) {
        throw std::invalid_argument(fmt::format("String is too long. Max lenght is {}", MAX_LENGTH));
    }
    static std::unordered_set<std::string> pool;
    StringHash hash;
    // Set elements keep their address through a rehash. Empty text stays null and so equals a
    // default `StringHash`.
    if (!text.empty()) hash.m_entry = &*pool.emplace(text).first;
    return hash;
}

}  // namespace Pravix

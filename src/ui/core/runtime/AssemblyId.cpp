/*
 * Checks a layout id by whole code points, so a character of several bytes is judged and reported
 * as one.
 */
#include "ui/core/runtime/AssemblyId.h"

#include "foundation/text/Utf.h"
#include "ui/core/values/Ids.h"

namespace Pravix {

AssemblyIdAttribute::AssemblyIdAttribute(std::string id, int version) : id(std::move(id)), version(version) {
    // The parameter has been moved from, so the checks read the member.
    if (this->id.empty()) throw std::invalid_argument("SID can not be empty.");
    for (const char32_t character : ToCodePoints(this->id)) {
        if (IsLetterOrDigit(character) || character == '-' || character == '_') continue;
        throw std::invalid_argument(fmt::format("AssemblyId can not contain: '{}' : {}", ToUtf8(character), this->id));
    }
}

}  // namespace Pravix

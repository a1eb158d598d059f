/*
 * Demangles runtime type names for display, falling back to the raw name when that fails.
 */
#include "foundation/util/TypeName.h"

#include <cxxabi.h>

namespace Kandrel {

std::string TypeName(std::type_index type) {
    // The demangler allocates with `malloc`, hence `std::free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(std::type_index type) {
    const std::string name = TypeName(type);
    // Searching back from "<" ignores namespaces inside template arguments: "a::B<c::D>" becomes
    // "B<c::D>".
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == name.npos ? name : name.substr(separator + 2);
}

}  // namespace Kandrel

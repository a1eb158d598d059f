/*
 * Provides the untyped allocation, copying and clearing beneath the typed memory helpers.
 */
#include "foundation/memory/MemoryUtils.h"

namespace Kandrel::MemoryUtils {

void* AllocBytes(size_t bytes) {
    return ::operator new(bytes);
}

void Free(void* memory) {
    ::operator delete(memory);
}

Allocation<char16_t> Alloc(std::u16string_view text) {
    Allocation<char16_t> units = Alloc<char16_t>(static_cast<int>(text.size()));
    std::ranges::copy(text, units.get());
    return units;
}

// The ranges may overlap. The signed count is tested first, because a negative one would turn into
// a huge size_t.
void Copy(const void* source, void* destination, std::ptrdiff_t bytes) {
    if (bytes > 0) std::memmove(destination, source, bytes);
}

void Format(void* destination, std::ptrdiff_t bytes) {
    if (bytes > 0) std::memset(destination, 0, bytes);
}

}  // namespace Kandrel::MemoryUtils

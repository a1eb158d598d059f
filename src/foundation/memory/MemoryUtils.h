#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

namespace Kandrel {

/// A view of at least one element in memory that someone else owns.
template <class T>
struct MemoryBlock {
    T* Ptr = nullptr;
    int Length = 0;

    MemoryBlock() = default;
    MemoryBlock(T* ptr, int length) : Ptr(ptr), Length(length) {
        if (length < 1) throw std::out_of_range(fmt::format("Length has to be at least 1. Lenght: {}", length));
    }

    /// Not checked.
    T& operator[](int offset) const { return Ptr[offset]; }
    T* begin() const { return Ptr; }
    T* end() const { return Ptr + Length; }
};

/// Raw memory for plain data. Nothing is cleared unless its name says so.
namespace MemoryUtils {

void* AllocBytes(size_t bytes);
void Free(void* memory);

struct Deleter {
    void operator()(void* memory) const { Free(memory); }
};

template <class T>
using Allocation = std::unique_ptr<T[], Deleter>;

template <class T = uint8_t>
Allocation<T> Alloc(int count = 1) {
    static_assert(std::is_trivially_copyable_v<T>, "Raw memory holds plain data only");
    if (count < 0) throw std::bad_array_new_length();
    return Allocation<T>(static_cast<T*>(AllocBytes(sizeof(T) * count)));
}

/// A copy of the units of a text, without a terminator.
Allocation<char16_t> Alloc(std::u16string_view text);

/// These two do nothing for a count below one.
void Copy(const void* source, void* destination, std::ptrdiff_t bytes);
void Format(void* destination, std::ptrdiff_t bytes);

template <class T>
Allocation<T> AllocZero() {
    Allocation<T> element = Alloc<T>();
    Format(element.get(), sizeof(T));
    return element;
}

/// Copies as many elements as both have.
template <class T>
void Copy(std::span<const T> source, std::span<T> destination) {
    std::copy_n(source.begin(), std::min(source.size(), destination.size()), destination.begin());
}

template <class T>
void Format(MemoryBlock<T> destination, std::type_identity_t<T> value) {
    std::fill_n(destination.Ptr, destination.Length, value);
}

}  // namespace MemoryUtils
}  // namespace Kandrel

#pragma once

#include <span>

namespace Kandrel {

/// Contiguous plain data that can be handed to code that wants a pointer.
template <class T>
class INativeArray {
public:
    virtual ~INativeArray() = default;

    virtual T* Ptr() const = 0;
    virtual int Length() const = 0;
    virtual T operator[](int index) const = 0;

    std::span<T> AsSpan() const { return {Ptr(), static_cast<size_t>(Length())}; }
};

}  // namespace Kandrel

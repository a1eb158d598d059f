#pragma once

#include "foundation/memory/NativeMemory.h"

namespace Kandrel {

/// An array of plain data, of a fixed length of at least one.
template <class T>
class NativeArray final : public NativeBlock<T> {
public:
    NativeArray() : NativeBlock<T>(NAME) {}
    explicit NativeArray(int length) : NativeBlock<T>(NAME, length) {}
    explicit NativeArray(std::span<const T> data) : NativeBlock<T>(NAME, data) {}

private:
    static constexpr const char* NAME = "NativeArray";
};

}  // namespace Kandrel

#pragma once

#include <utility>

#include "foundation/memory/INativeArray.h"
#include "foundation/memory/MemoryUtils.h"
#include "foundation/util/TypeName.h"

namespace Kandrel {

/// The sole owner of a block of plain data whose address never changes. A new block is not cleared. It is freed by
/// `Dispose`, or else at the owner's end.
template <class T>
class NativeBlock : public INativeArray<T> {
public:
    NativeBlock(NativeBlock&& other) noexcept
        : m_name(other.m_name), m_length(std::exchange(other.m_length, 0)), m_data(std::move(other.m_data)) {}
    NativeBlock& operator=(NativeBlock&& other) noexcept {
        m_length = std::exchange(other.m_length, 0);
        m_data = std::move(other.m_data);
        return *this;
    }

    T* Ptr() const final { return m_data.get(); }
    int Length() const final { return m_length; }
    bool IsNull() const { return !m_data; }

    T operator[](int index) const final {
        if (!Has(index)) throw std::out_of_range(fmt::format("{} length is {}. Index: {}", m_name, m_length, index));
        return m_data[index];
    }
    void Set(int index, T value) {
        if (!Has(index)) throw std::out_of_range(fmt::format("Index: {}, {} length: {}", index, m_name, m_length));
        m_data[index] = value;
    }
    T& GetRef(int index) {
        if (!Has(index)) throw std::out_of_range(fmt::format("Index: {}  Length: {}", index, m_length));
        return m_data[index];
    }

    /// Sets every byte to zero, or every element to a value.
    void Format() { MemoryUtils::Format(Ptr(), sizeof(T) * m_length); }
    void Format(T value) { std::fill_n(Ptr(), m_length, value); }

    void Dispose() {
        m_data.reset();
        m_length = 0;
    }

protected:
    explicit NativeBlock(const char* name) : m_name(name) {}
    NativeBlock(const char* name, int length) : m_name(name), m_length(length) {
        if (length < 1)
            throw std::out_of_range(fmt::format("{} length has to be at least 1. Lenght: {}", name, length));
        m_data = MemoryUtils::Alloc<T>(length);
    }
    NativeBlock(const char* name, std::span<const T> data) : NativeBlock(name, static_cast<int>(data.size())) {
        MemoryUtils::Copy(data, this->AsSpan());
    }

private:
    bool Has(int index) const { return index >= 0 && index < m_length; }

    const char* m_name;  // for error texts
    int m_length = 0;
    MemoryUtils::Allocation<T> m_data;
};

/// A block, of bytes unless told otherwise, that can be carved into typed views.
template <class T = uint8_t>
class NativeMemory final : public NativeBlock<T> {
public:
    NativeMemory() : NativeBlock<T>(NAME) {}
    explicit NativeMemory(int length) : NativeBlock<T>(NAME, length) {}
    explicit NativeMemory(std::span<const T> data) : NativeBlock<T>(NAME, data) {}

    /// `count` elements that start `offset` bytes into the block, which must suit their alignment.
    template <class Element>
    MemoryBlock<Element> GetBlock(int offset, int count) const {
        const int64_t end = offset + int64_t{count} * int64_t{sizeof(Element)};
        if (offset < 0 || offset % alignof(Element) != 0 || end > this->Length() * int64_t{sizeof(T)}) {
            throw std::out_of_range("NativeMemory - " + TypeName(typeid(Element)));
        }
        return {reinterpret_cast<Element*>(reinterpret_cast<uint8_t*>(this->Ptr()) + offset), count};
    }

private:
    static constexpr const char* NAME = "NativeMemory";
};

}  // namespace Kandrel

#pragma once

#include <utility>
#include <vector>

#include "foundation/Errors.h"
#include "foundation/memory/INativeArray.h"
#include "foundation/memory/MemoryUtils.h"

namespace Kandrel {

/// A handle of a growable list of plain data. All copies of a handle see the same list, also after it has grown.
/// The list ends with `Dispose` through any of them, or with the last of them.
template <class T>
class NativeList final : public INativeArray<T> {
public:
    /// No list: only `IsNull` may be asked.
    NativeList() = default;
    explicit NativeList(int initialCapacity) : m_header(std::make_shared<Header>()) {
        m_header->capacity = std::max(initialCapacity, 1);
        m_header->data = MemoryUtils::Alloc<T>(m_header->capacity);
    }

    bool IsNull() const { return !m_header || !m_header->data; }
    int Capacity() const { return Live().capacity; }
    int Count() const { return Live().count; }
    int Length() const override { return Count(); }
    bool IsReadOnly() const { return false; }
    /// Pointers and references into the list are good until it next grows or shrinks.
    T* Ptr() const override { return Live().data.get(); }
    T* begin() const { return Ptr(); }
    T* end() const { return Ptr() + Count(); }

    T operator[](int index) const override { return GetRef(index); }
    T& GetRef(int index) const {
        CheckIndex(index, Count() - 1);
        return Ptr()[index];
    }
    void Set(int index, T item) { GetRef(index) = item; }

    /// Sets the capacity, to at least one. A capacity below the count cuts the list.
    void Resize(int capacity) { Reallocate(std::max(capacity, 1)); }

    void Add(T item) { Insert(Count(), item); }

    void Insert(int index, T item) {
        CheckIndex(index, Count());
        if (Count() == Capacity()) Reallocate(Capacity() < SMALL_CAPACITY ? SMALL_CAPACITY : int64_t{2} * Capacity());
        std::copy_backward(begin() + index, end(), end() + 1);
        Ptr()[index] = item;
        ++m_header->count;
    }

    /// Appends elements whose bytes are zero.
    void Expand(int count) {
        ExpandUnformat(count);
        MemoryUtils::Format(end() - count, sizeof(T) * count);
    }

    /// Appends elements that the caller is about to overwrite.
    void ExpandUnformat(int count) { Grow(count); }

    void AddRange(std::span<const T> items) {
        const auto previous = Grow(static_cast<int>(items.size()));  // the items may lie in the previous block
        std::copy(items.begin(), items.end(), end() - items.size());
    }

    T PopLast() {
        if (Count() == 0) throw std::out_of_range("NativeList.PopLast: List is empty");
        return Ptr()[--m_header->count];
    }

    void RemoveAt(int index) {
        CheckIndex(index, Count() - 1);
        std::copy(begin() + index + 1, end(), begin() + index);
        --m_header->count;
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    /// Keeps the capacity.
    void Clear() { Live().count = 0; }

    /// The first position of an item, or -1.
    int IndexOf(const T& item) const {
        const T* found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    std::vector<T> ToArray() const { return {begin(), end()}; }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || arrayIndex >= std::ssize(array)) throw std::out_of_range("_arrayIndex");
        if (std::ssize(array) - arrayIndex < Count()) {
            throw std::invalid_argument("Given array is not long enough to copy all the elements to.");
        }
        std::copy(begin(), end(), array.begin() + arrayIndex);
    }

    void Dispose() {
        if (m_header) *std::exchange(m_header, nullptr) = {};
    }

private:
    static constexpr int SMALL_CAPACITY = 16;

    struct Header {
        int capacity = 0;
        int count = 0;
        MemoryUtils::Allocation<T> data;
    };

    Header& Live() const {
        if (IsNull()) throw InvalidOperationError("The NativeList is disposed.");
        return *m_header;
    }

    void CheckIndex(int index, int last) const {
        if (index < 0 || index > last) throw std::out_of_range(fmt::format("Index: {}  Count: {}", index, Count()));
    }

    /// Moves the list to a new block and returns the previous one.
    MemoryUtils::Allocation<T> Reallocate(int64_t capacity) {
        if (capacity > INT32_MAX) throw std::bad_array_new_length();
        Header& header = Live();
        auto data = MemoryUtils::Alloc<T>(static_cast<int>(capacity));
        header.capacity = static_cast<int>(capacity);
        header.count = std::min(header.count, header.capacity);
        std::copy(begin(), end(), data.get());
        return std::exchange(header.data, std::move(data));
    }

    /// Raises the count, and returns the previous block if that took a new one.
    MemoryUtils::Allocation<T> Grow(int count) {
        if (count < 0) throw std::invalid_argument("A NativeList cannot grow by a negative count.");
        const int64_t needed = int64_t{Count()} + count;
        MemoryUtils::Allocation<T> previous;
        if (needed > Capacity()) {
            previous = Reallocate(needed < SMALL_CAPACITY ? SMALL_CAPACITY
                                                          : std::max(int64_t{2} * Capacity(), needed + SMALL_CAPACITY));
        }
        m_header->count += count;
        return previous;
    }

    std::shared_ptr<Header> m_header;
};

}  // namespace Kandrel

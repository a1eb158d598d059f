#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "foundation/lifetime/Event.h"

namespace Kandrel {

/// A growable array that announces its changes. It grows by a fixed reserve, and shrinks again once it has more than
/// a maximum of spare slots.
template <class T>
class Buffer {
public:
    /// Reads the length anew at each step, so the buffer may change while it is walked.
    class Enumerator {
    public:
        explicit Enumerator(const Buffer& buffer) : m_buffer(&buffer) {}

        const T& operator*() const { return (*m_buffer)[m_index]; }
        Enumerator& operator++() {
            ++m_index;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return m_index >= m_buffer->Length(); }

    private:
        const Buffer* m_buffer;
        int m_index = 0;
    };

    /// Raised once for each change, except for those made through `Data`, `Span` and `GetRef`.
    Event<> OnChanged;

    Buffer() = default;
    explicit Buffer(int capacity) : m_data(std::max(capacity, 0)) {}
    Buffer(int reserve, int maxReserve) : Buffer(0, reserve, maxReserve) {}
    /// With a `maxReserve` of zero the storage never shrinks; any other is raised to `reserve`.
    Buffer(int capacity, int reserve, int maxReserve)
        : m_data(std::max(capacity, 0)),
          m_maxReserve(maxReserve > 0 ? std::max(maxReserve, reserve) : 0),
          m_reserve(std::max(reserve, 0)) {}

    int Length() const { return m_length; }
    int Count() const { return m_length; }
    int Capacity() const { return static_cast<int>(m_data.size()); }
    /// The whole storage, which may be longer than `Length`.
    std::span<T> Data() { return m_data; }
    std::span<const T> Data() const { return m_data; }
    /// The elements.
    std::span<T> Span() { return Data().first(m_length); }
    std::span<const T> Span() const { return Data().first(m_length); }
    Enumerator begin() const { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

    const T& operator[](int index) const { return m_data[Checked(index)]; }
    /// Good until the storage is next reallocated.
    T& GetRef(int index) { return m_data[Checked(index)]; }
    void Set(int index, T value) {
        GetRef(index) = std::move(value);
        OnChanged.Raise();
    }

    /// Slots that this uncovers keep what they held before.
    void SetLength(int length) {
        if (Resize(length)) OnChanged.Raise();
    }

    void SetCapacity(int capacity) {
        Reallocate(std::max(capacity, 0));
        if (m_length <= Capacity()) return;
        m_length = Capacity();
        OnChanged.Raise();
    }

    void Add(T item) {
        Resize(m_length + 1);
        Set(m_length - 1, std::move(item));
    }

    /// Adds the items one by one, each with its own notification.
    void AddRange(std::span<const T> items) {
        for (const T& item : items) Add(item);
    }

    /// Replaces everything from `offset` on by `items`, as one change.
    void ReplaceFrom(int offset, std::span<const T> items) {
        offset = std::max(offset, 0);
        Resize(offset + static_cast<int>(items.size()));
        std::copy(items.begin(), items.end(), m_data.begin() + offset);
        OnChanged.Raise();
    }

    void Clear() {
        if (!Resize(0)) return;
        for (T& slot : m_data) slot = T{};
        OnChanged.Raise();
    }

    /// Takes over a vector as the storage, without a copy.
    void SetData(std::vector<T> data) {
        m_data = std::move(data);
        m_length = Capacity();
        OnChanged.Raise();
    }

    void CopyFrom(std::span<const T> data) {
        m_length = static_cast<int>(data.size());
        if (Fits(m_length)) {
            std::copy(data.begin(), data.end(), m_data.begin());
        } else {
            m_data = std::vector<T>(data.begin(), data.end());
        }
        OnChanged.Raise();
    }

    /// Copies as many elements from `index` on as `destination` holds. Throws if that is none.
    void CopyTo(std::span<T> destination, int index) const {
        if (index < 0 || index >= m_length || destination.empty()) {
            throw std::out_of_range(fmt::format("Index {} Source length: {}", index, m_length));
        }
        std::copy_n(m_data.begin() + index, std::min<size_t>(m_length - index, destination.size()),
                    destination.begin());
    }

    /// The first position of a value, or -1.
    int IndexOf(const T& value) const {
        const auto found = std::find(Span().begin(), Span().end(), value);
        return found == Span().end() ? -1 : static_cast<int>(found - Span().begin());
    }
    bool Container(const T& value) const { return IndexOf(value) >= 0; }

private:
    size_t Checked(int index) const {
        if (index < 0 || index >= m_length) {
            throw std::out_of_range(fmt::format("Index: {}, Buffes length: {}", index, m_length));
        }
        return index;
    }

    bool Fits(int length) const {
        return length <= Capacity() && (m_maxReserve <= 0 || Capacity() - length <= m_maxReserve);
    }

    /// Sets the length without a notification. True if it changed.
    bool Resize(int length) {
        length = std::max(length, 0);
        if (length == m_length) return false;
        if (!Fits(length)) Reallocate(length + m_reserve);
        m_length = length;
        return true;
    }

    void Reallocate(int capacity) {
        const bool shrinks = capacity < Capacity();
        m_data.resize(capacity);
        if (shrinks) m_data.shrink_to_fit();
    }

    std::vector<T> m_data;
    int m_maxReserve = 64;
    int m_reserve = 16;
    int m_length = 0;
};

}  // namespace Kandrel

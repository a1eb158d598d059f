#pragma once

namespace Pravix {

/// A block of plain records, cleared at first, that the engine reads in place.
template <class T>
class EngineNativeArray {
public:
    explicit EngineNativeArray(int length) : m_array(static_cast<size_t>(length)) {}
    explicit EngineNativeArray(std::vector<T> array) : m_array(std::move(array)) {}

    std::span<T> EngineObject() { return m_array; }
    /// Null once disposed.
    T* Ptr() { return m_array.data(); }
    int Length() const { return static_cast<int>(m_array.size()); }

    T& operator[](int index) { return m_array[Checked(index)]; }
    const T& operator[](int index) const { return m_array[Checked(index)]; }

    void Dispose() { m_array = std::vector<T>(); }

private:
    size_t Checked(int index) const {
        if (index < 0 || index >= Length()) {
            throw std::out_of_range(fmt::format("Index: {}, EngineNativeArray length: {}", index, Length()));
        }
        return static_cast<size_t>(index);
    }

    std::vector<T> m_array;
};

}  // namespace Pravix

#pragma once

#include <cstdint>

namespace Kandrel {

/// Sequence numbers 1, 2, 3, ... for each `T` apart. Wraps around; main thread only.
template <class T>
class Counter {
public:
    static int32_t Next() { return static_cast<int32_t>(++m_counter); }
    static int32_t Current() { return static_cast<int32_t>(m_counter); }

private:
    static inline uint32_t m_counter = 0;
};

/// Sequence numbers that run down from the largest 64-bit value, for each `T` apart.
template <class T>
class CounterR64 {
public:
    static uint64_t Next() { return --m_counter; }
    static uint64_t Current() { return m_counter; }

private:
    static inline uint64_t m_counter = UINT64_MAX;
};

}  // namespace Kandrel

#pragma once

namespace Pravix::Extensions {

/// The ends of a vector, deque or array. Each throws `std::out_of_range` for an empty one.
template <class List>
auto& First(List& list) {
    return list.at(0);
}

template <class List>
auto& Last(List& list) {
    return list.at(list.size() - 1);
}

template <class List>
bool IsEmpty(const List* list) {
    return !list || list->empty();
}

/// Calls a function that may be empty, and says whether it was there.
template <class Function, class... Args>
bool TryToInvoke(const Function& function, Args&&... args) {
    if (!function) return false;
    function(std::forward<Args>(args)...);
    return true;
}

/// Whether every bit of `flag` is set in `mask`. Each is an integer or an enumeration.
template <class Mask, class Flag>
constexpr bool HasFlags(Mask mask, Flag flag) {
    return (static_cast<uint64_t>(mask) & static_cast<uint64_t>(flag)) == static_cast<uint64_t>(flag);
}

/// The next of the digits 0-9, A-Z and a-z, going round. Any other character gives the first.
constexpr char Next(char digit) {
    if (digit == '9') return 'A';
    if (digit == 'Z') return 'a';
    const bool counts = (digit >= '0' && digit < '9') || (digit >= 'A' && digit < 'Z') || (digit >= 'a' && digit < 'z');
    return counts ? static_cast<char>(digit + 1) : '0';
}

/// Zero, or the smallest step away from it.
template <std::floating_point T>
bool IsZero(T value) {
    return std::abs(value) <= std::numeric_limits<T>::denorm_min();
}

}  // namespace Pravix::Extensions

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

}  // namespace Pravix::Extensions

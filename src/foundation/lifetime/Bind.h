#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "foundation/lifetime/Object.h"

namespace Kandrel {

/// A callback without arguments.
using Action = std::function<void()>;

namespace detail {

/// A callable that runs only while its target listens. Its function may take all the arguments, or none.
template <class Function>
struct BoundCallback {
    WeakReference target;
    mutable Function function;

    template <class... Args>
    auto operator()(Args&&... args) const
        requires(std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            using Result = std::decay_t<std::invoke_result_t<Function&, Args...>>;
            return target.IsListening() ? function(std::forward<Args>(args)...) : Result();
        } else {
            using Result = std::decay_t<std::invoke_result_t<Function&>>;
            return target.IsListening() ? function() : Result();
        }
    }
};

}  // namespace detail

/// Binds a callback weakly: it does nothing, and answers a default value, once `target` is dead or destroyed.
///
///     Bind(this, &Popup::Exit)
///     Bind(this, &Popup::Select, index)           // leading arguments are stored
///     Bind(this, [this, id] { Claim(id); })       // the one place where a stored lambda captures `this`
template <class Target, class Function, class... Stored>
auto Bind(Target* target, Function function, Stored... stored) {
    detail::WeakReference weak(detail::ObjectOf(target));
    if constexpr (std::is_member_function_pointer_v<Function>) {
        auto call = [=](auto&&... args) -> decltype((target->*function)(stored..., decltype(args)(args)...)) {
            return (target->*function)(stored..., decltype(args)(args)...);
        };
        return detail::BoundCallback<decltype(call)>{std::move(weak), std::move(call)};
    } else {
        static_assert(sizeof...(Stored) == 0, "A lambda captures what it needs");
        return detail::BoundCallback<Function>{std::move(weak), std::move(function)};
    }
}

template <class Target, class Function, class... Stored>
auto Bind(const Ptr<Target>& target, Function function, Stored... stored) {
    return Bind(target.Get(), std::move(function), std::move(stored)...);
}

}  // namespace Kandrel

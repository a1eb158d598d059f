#pragma once

namespace Pravix {

template <class Signature>
class Callback;

/// A `std::function` that remembers whom `Bind` tied it to, so that whatever keeps calling it can stop once that
/// owner is gone. Made from any other callable, it has no owner and is never orphaned.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires std::is_invocable_r_v < Result, Kandrel::detail::BoundCallback<Function>
    &,
        Args... > Callback(Kandrel::detail::BoundCallback<Function> bound)
        : m_owner(bound.target),
    m_function(std::move(bound)) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...> &&
             !requires(Function f) { f.target.IsListening(); }) Callback(Function function)
        : m_function(std::move(function)) {}

    explicit operator bool() const { return static_cast<bool>(m_function); }
    Result operator()(Args... args) const { return m_function(std::forward<Args>(args)...); }

    /// True once the owner is dead or destroyed.
    bool IsOrphaned() const { return m_owner && !m_owner->IsListening(); }

private:
    std::optional<Kandrel::detail::WeakReference> m_owner;
    std::function<Result(Args...)> m_function;
};

}  // namespace Pravix

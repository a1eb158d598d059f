#pragma once

namespace Pravix {

/// Names one method of one object, without keeping the object alive. All lambdas of an object count as one method.
class WeakMethod {
public:
    template <class Target, class Method>
    WeakMethod(Target* target, const Method& method) : m_target(Kandrel::detail::ObjectOf(target)) {
        if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(m_method.data(), &method, sizeof method);
    }

    /// False once the target is dead or destroyed.
    bool IsAlive() const { return m_target.IsListening(); }

    bool Matches(const WeakMethod& other) const {
        return m_target.Get() && m_target.Get() == other.m_target.Get() && m_method == other.m_method;
    }

private:
    Kandrel::detail::WeakReference m_target;
    std::array<uintptr_t, 2> m_method{};
};

template <class... Args>
class WeakAction : public WeakMethod {
public:
    template <class Target, class Method>
    WeakAction(Target* target, Method method) : WeakMethod(target, method), m_call(Bind(target, std::move(method))) {}

    /// Stands for `method`, and reaches it through `call`.
    WeakAction(WeakMethod method, std::function<void(Args...)> call)
        : WeakMethod(std::move(method)), m_call(std::move(call)) {}

    /// False, without a call, when the target is gone.
    bool Invoke(Args... args) const {
        if (!IsAlive()) return false;
        m_call(args...);
        return true;
    }

private:
    std::function<void(Args...)> m_call;
};

template <class Result>
class WeakFunc : public WeakMethod {
public:
    template <class Target, class Method>
    WeakFunc(Target* target, Method method) : WeakMethod(target, method), m_call(Bind(target, std::move(method))) {}

    /// None when the target is gone.
    std::optional<Result> Invoke() const { return IsAlive() ? std::optional(m_call()) : std::nullopt; }

private:
    std::function<Result()> m_call;
};

}  // namespace Pravix

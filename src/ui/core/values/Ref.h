#pragma once

#include "foundation/text/Strings.h"
#include "ui/core/values/Boxed.h"
#include "ui/core/values/PassList.h"
#include "ui/core/values/WeakMethod.h"

namespace Pravix {

template <class T>
class IRef {
public:
    virtual ~IRef() = default;

    virtual const T& Get() const = 0;
    virtual void Set(T value) = 0;
};

/// A value that tells its listeners when it changes. They are held weakly.
template <class T>
class Ref final : public Object, public IRef<T> {
public:
    using Listener = WeakAction<const T&>;

    explicit Ref(T value = {}) : m_value(std::move(value)) {}

    /// 1 at first, and one more after every change.
    int Rev() const { return m_rev; }
    const T& Get() const override { return m_value; }
    const T& Value() const { return m_value; }
    operator const T&() const { return m_value; }
    std::string ToString() const { return FormatArgument(m_value).text; }

    void Set(T value) override {
        if (SameValue(m_value, value)) return;
        m_value = std::move(value);
        ++m_rev;
        m_listeners.ForEach([this](const Listener& listener) {
            if (!listener.Invoke(m_value)) m_listeners.RemoveFirst([](const Listener& any) { return !any.IsAlive(); });
        });
    }

    /// An integer wraps around at its width.
    template <class Delta>
    requires std::is_arithmetic_v<T>
    void Increment(Delta delta) {
        using Wide = std::conditional_t<std::is_integral_v<T>, uint64_t, T>;
        Set(static_cast<T>(static_cast<Wide>(m_value) + static_cast<Wide>(delta)));
    }

    void AddListener(Listener listener) { m_listeners.Add(std::move(listener)); }
    /// Removes the first listener that is this method.
    void RemoveListener(const WeakMethod& method) {
        m_listeners.RemoveFirst([&](const Listener& listener) { return listener.Matches(method); });
    }
    void RemoveAllListeners() { m_listeners.Clear(); }

private:
    T m_value;
    int m_rev = 1;
    PassList<Listener> m_listeners;
};

}  // namespace Pravix

#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/lifetime/Bind.h"

namespace Kandrel {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;
    ~EventBase() { Clear(); }

    /// Removes every listener of an owner.
    void Remove(const Object* owner) { RemoveListeners(owner, nullptr); }

    /// Removes the listeners that call one method of an owner.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        const MethodKey key = KeyOf(method);
        RemoveListeners(owner, &key);
    }

    void Clear();
    bool HasListeners() const;

protected:
    using MethodKey = std::array<uintptr_t, 2>;

    struct Listener {
        virtual ~Listener() = default;
        detail::WeakReference owner;
        MethodKey method{};
    };

    template <class Function>
    static MethodKey KeyOf(const Function& function) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Function>) std::memcpy(key.data(), &function, sizeof function);
        return key;
    }

    void AddListener(std::unique_ptr<Listener> listener);
    void Visit(void (*call)(Listener&, void*), void* context) const;

private:
    struct Listeners;

    void RemoveListeners(const Object* owner, const MethodKey* method);

    // Shared with a raise in progress, which so survives the end of the event itself.
    std::shared_ptr<Listeners> m_listeners;
};

/// Calls its listeners in the order of their adding. Each belongs to an owner and goes when that is dead or destroyed.
/// A listener removed during a raise is not called any more; one added during a raise is first called by the next.
template <class... Args>
class Event : public EventBase {
public:
    /// Adds a method of the owner, or a lambda that lives as long as it. Either takes all the arguments, or none.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        auto listener = std::make_unique<TypedListener>();
        listener->owner = detail::WeakReference(detail::ObjectOf(owner));
        listener->method = KeyOf(function);
        listener->callback = Bind(owner, std::move(function));
        AddListener(std::move(listener));
    }

    template <class Owner, class Function>
    void Add(const Ptr<Owner>& owner, Function function) {
        Add(owner.Get(), std::move(function));
    }

    /// For a listener that is no object: it is called for as long as the returned token is held.
    [[nodiscard]] Ptr<Object> Subscribe(std::function<void(Args...)> function) {
        auto token = New<Object>();
        Add(token, std::move(function));
        return token;
    }

    void Raise(Args... args) const {
        auto call = [&](Listener& listener) { static_cast<TypedListener&>(listener).callback(args...); };
        Visit([](Listener& listener, void* context) { (*static_cast<decltype(call)*>(context))(listener); }, &call);
    }

private:
    struct TypedListener : Listener {
        std::function<void(Args...)> callback;
    };
};

}  // namespace Kandrel

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace Kandrel {

class Object;

namespace detail {

/// What all weak references to one object share. It outlives the object for as long as one of them does.
struct WeakCell {
    Object* object;
    uint32_t references;
};

class StrongReference;
class WeakReference;
[[noreturn]] void ThrowEmptyReference();

}  // namespace detail

/// Base of everything with identity. Made by `New`, held by `Ptr` or `Weak`, used on the main thread only.
///
/// An object whose last `Ptr` goes is dead to every `Weak` at once, but its memory stays until the end of the frame,
/// so a plain reference is good for the frame in which it was obtained.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// True once the object has been torn down, although it may still be held. Callbacks bound to it stop.
    virtual bool IsDestroyed() const { return false; }

    /// Frees the objects that have died, and those that die of it. The engine calls it at the end of each frame.
    static void ReleaseDead();

    /// How many objects exist, the dead but unreleased ones included. For leak tests.
    static size_t LiveCount();

private:
    friend class detail::StrongReference;
    friend class detail::WeakReference;

    void Die();

    // Starts at one, the reference that New adopts, so that a constructor may hand out `this`.
    uint32_t m_references = 1;
    bool m_awaitsRelease = false;
    detail::WeakCell* m_cell = nullptr;
};

namespace detail {

/// The `Object` behind a pointer to a class, or to an interface that an object implements.
template <class T>
Object* ObjectOf(T* pointer) {
    auto* mutablePointer = const_cast<std::remove_const_t<T>*>(pointer);
    if constexpr (std::is_base_of_v<Object, T>) {
        return mutablePointer;
    } else {
        static_assert(std::is_polymorphic_v<T>, "Ptr and Weak hold an Object, or an interface of one");
        return pointer ? &dynamic_cast<Object&>(*mutablePointer) : nullptr;
    }
}

/// The counting half of `Ptr`. It does not know the pointee's type, so a `Ptr` member needs only a declaration of it.
class StrongReference {
public:
    StrongReference() = default;
    explicit StrongReference(Object* object) : m_object(object) {
        if (m_object) ++m_object->m_references;
    }
    StrongReference(const StrongReference& other) : StrongReference(other.m_object) {}
    StrongReference(StrongReference&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    StrongReference& operator=(StrongReference other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~StrongReference() {
        if (m_object && --m_object->m_references == 0) m_object->Die();
    }

    /// Gives up the reference that an object is born with, now that this one holds it.
    void DropInitialReference() { --m_object->m_references; }
    Object* Get() const { return m_object; }

private:
    Object* m_object = nullptr;
};

/// The observing half of `Weak`.
class WeakReference {
public:
    WeakReference() = default;
    explicit WeakReference(Object* object);
    WeakReference(const WeakReference& other) : m_cell(other.m_cell) {
        if (m_cell) ++m_cell->references;
    }
    WeakReference(WeakReference&& other) noexcept : m_cell(std::exchange(other.m_cell, nullptr)) {}
    WeakReference& operator=(WeakReference other) noexcept {
        std::swap(m_cell, other.m_cell);
        return *this;
    }
    ~WeakReference();

    Object* Get() const { return m_cell ? m_cell->object : nullptr; }

    /// True while the object is neither dead nor destroyed.
    bool IsListening() const { return Get() && !Get()->IsDestroyed(); }

private:
    WeakCell* m_cell = nullptr;
};

}  // namespace detail

/// An owning reference to an `Object`, or to an interface that one implements. Using an empty one throws.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(U* pointer) : m_pointer(pointer), m_reference(detail::ObjectOf(pointer)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(const Ptr<U>& other) : m_pointer(other.m_pointer), m_reference(other.m_reference) {}

    T* Get() const { return m_reference.Get() ? m_pointer : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_reference.Get()) detail::ThrowEmptyReference();
        return m_pointer;
    }
    explicit operator bool() const { return m_reference.Get() != nullptr; }
    void Reset() { m_reference = {}; }

    /// The same object as a `U`; empty when it is not one.
    template <class U>
    Ptr<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ptr<U>& other) const {
        return m_reference.Get() == other.m_reference.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ptr;
    template <class U>
    friend class Weak;
    template <class U, class... Args>
    friend Ptr<U> New(Args&&... args);

    T* m_pointer = nullptr;
    detail::StrongReference m_reference;
};

/// A reference that does not keep its object alive, and is empty once that is dead. Using an empty one throws.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(U* pointer) : m_pointer(pointer), m_reference(detail::ObjectOf(pointer)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Ptr<U>& owner) : m_pointer(owner.Get()), m_reference(owner.m_reference.Get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& other) : m_pointer(other.Get()), m_reference(other.m_reference) {}

    /// The object, good for this frame; null when it is dead.
    T* Get() const { return m_reference.Get() ? m_pointer : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_reference.Get()) detail::ThrowEmptyReference();
        return m_pointer;
    }
    explicit operator bool() const { return m_reference.Get() != nullptr; }
    void Reset() { m_reference = {}; }

    /// An owning reference; empty when the object is dead.
    Ptr<T> Lock() const {
        Ptr<T> owner;
        owner.m_pointer = m_pointer;
        owner.m_reference = detail::StrongReference(m_reference.Get());
        return owner;
    }

    bool operator==(const Weak& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    template <class U>
    friend class Weak;

    T* m_pointer = nullptr;
    detail::WeakReference m_reference;
};

/// Makes an object. A constructor that has given an owning reference to `this` away must not throw afterwards.
template <class T, class... Args>
Ptr<T> New(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "New makes objects; everything else is a value or a unique_ptr");
    Ptr<T> owner(new T(std::forward<Args>(args)...));
    owner.m_reference.DropInitialReference();
    return owner;
}

}  // namespace Kandrel

template <class T>
struct std::hash<Kandrel::Ptr<T>> {
    size_t operator()(const Kandrel::Ptr<T>& pointer) const noexcept { return std::hash<T*>()(pointer.Get()); }
};

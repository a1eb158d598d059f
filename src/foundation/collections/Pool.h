#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "foundation/util/Creator.h"

namespace Kandrel {

/// Base of what a `Pool` recycles. A new object must already be in the state that `Reconstruct` leaves it in.
class Poolable {
public:
    Poolable() = default;
    Poolable(const Poolable&) = delete;
    Poolable& operator=(const Poolable&) = delete;
    virtual ~Poolable() = default;

    /// Called when a pool hands the object out again.
    virtual void Reconstruct() = 0;
    /// Called when the object is returned: it lets go of what it refers to.
    virtual void Deconstruct() = 0;

    /// True for an object that a pool has handed out, and that is to go back there.
    bool IsOnLoan() const { return m_state == State::OnLoan; }

private:
    friend class FreeList;

    enum class State { Unpooled, OnLoan, Free };

    Poolable* m_pool = nullptr;
    State m_state = State::Unpooled;
};

/// The part of `Pool` that does not depend on the pooled type.
class FreeList {
public:
    int Count() const { return m_count; }
    Poolable* Adopt(std::unique_ptr<Poolable> object);
    void Push(Poolable& object);
    Poolable* Take();
    void Return(Poolable* object);
    void Clear();

private:
    std::vector<std::unique_ptr<Poolable>> m_objects;
    Poolable* m_head = nullptr;
    int m_count = 0;
};

/// Recycles objects of one type, the last returned first. Main thread only.
///
/// The pool owns all that it makes, and only lends: a pointer from `From` is returned with `To` and never deleted.
template <class T>
class Pool {
public:
    /// How many objects wait to be handed out.
    static int Count() { return List().Count(); }

    static void Prepare(int amount) {
        for (int i = 0; i < amount; ++i) List().Push(*List().Adopt(Creator<T>::New()));
    }

    static T* From() { return static_cast<T*>(Count() > 0 ? List().Take() : List().Adopt(Creator<T>::New())); }

    /// Returns an object and clears the caller's pointer. Returning one twice throws.
    static void To(T*& object) {
        List().Return(object);
        object = nullptr;
    }
    static void To(T* const& object) { List().Return(object); }

    /// Frees the waiting objects.
    static void Clear() { List().Clear(); }

private:
    static FreeList& List() {
        static auto* const list = new FreeList;  // never destroyed: statics may still return objects at exit
        return *list;
    }
};

}  // namespace Kandrel

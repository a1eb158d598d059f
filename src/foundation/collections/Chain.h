#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "foundation/Callbacks.h"
#include "foundation/Errors.h"
#include "foundation/collections/Pool.h"

namespace Kandrel {

template <class T>
class Chain;

/// A node of a `Chain`. It is either a member of its value's owner, and then leaves the chain when that ends, or is on
/// loan from `Pool<Link<T>>`.
template <class T>
class Link final : public Poolable {
public:
    T value{};
    /// The key for ordered attachment; set it before attaching.
    int m_order = 0;

    Link() = default;
    explicit Link(T value, int order = 0) : value(std::move(value)), m_order(order) {}
    ~Link() override { Detach(); }

    Kandrel::Chain<T>* Chain() const { return m_chain; }
    Link* Previous() const { return m_previous; }
    Link* Next() const { return m_next; }

    /// The position in its chain, or -1. Cached until the chain changes.
    int Index() const {
        if (!m_chain) return -1;
        if (m_indexRev != m_chain->Rev()) {
            m_index = 0;
            for (const Link* link = m_previous; link; link = link->m_previous) ++m_index;
            m_indexRev = m_chain->Rev();
        }
        return m_index;
    }

    void MoveTo(int index) {
        if (m_chain) m_chain->MoveTo(this, index);
    }
    void MoveFirst() { MoveTo(0); }
    void MoveLast() { MoveTo(INT32_MAX); }
    void Detach() {
        if (m_chain) m_chain->Detach(this);
    }

    void Reconstruct() override { m_order = 0; }
    void Deconstruct() override {
        value = T{};
        Detach();
    }

private:
    friend class Kandrel::Chain<T>;

    Kandrel::Chain<T>* m_chain = nullptr;
    Link* m_previous = nullptr;
    Link* m_next = nullptr;
    mutable int m_index = -1;
    mutable uint64_t m_indexRev = 0;  // a chain that holds a link is past revision zero
};

/// A doubly linked list whose links are kept by the owners of the values, who so detach and move them without a search.
/// The operations that take a value borrow its link from the pool; `Remove`, `Clear` and the chain's end return it.
template <class T>
class Chain {
public:
    /// Yields the values. It ends early when the link that it stands on leaves the chain.
    class Enumerator {
    public:
        explicit Enumerator(const Chain& chain) : m_chain(&chain), m_current(chain.m_first) {}

        T& operator*() const { return m_current->value; }
        Enumerator& operator++() {
            m_current = m_current->m_chain == m_chain ? m_current->m_next : nullptr;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return !m_current; }

    private:
        const Chain* m_chain;
        Link<T>* m_current;
    };

    Chain() = default;
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;
    ~Chain() { Clear(); }

    /// Advances with every change.
    uint64_t Rev() const { return m_rev; }
    int Count() const { return m_count; }
    Link<T>* FirstLink() const { return m_first; }
    Link<T>* LastLink() const { return m_last; }
    T& FirstValue() const { return (*this)[0]; }
    T& LastValue() const { return (*this)[m_count - 1]; }
    Enumerator begin() const { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

    T& operator[](int index) const {
        Link<T>* link = GetLinkAt(index);
        if (!link) throw std::out_of_range(fmt::format("Index: {}  Count: {}", index, m_count));
        return link->value;
    }

    /// Null when there is no such position.
    Link<T>* GetLinkAt(int index) const {
        if (index < 0 || index >= m_count) return nullptr;
        const bool forward = index <= m_count / 2;
        Link<T>* link = forward ? m_first : m_last;
        for (int steps = forward ? index : m_count - 1 - index; steps > 0; --steps) {
            link = forward ? link->m_next : link->m_previous;
        }
        return link;
    }

    Link<T>* FindLink(const T& value) const {
        return FindFirst([&](const Link<T>& link) { return link.value == value; });
    }

    /// Attaches a link by its order, behind those of the same order.
    void Attach(Link<T>* link) {
        link->Detach();
        const bool isLast = !m_last || link->m_order >= m_last->m_order;
        Insert(link, isLast ? nullptr : FindFirst([&](const Link<T>& other) { return other.m_order > link->m_order; }));
    }

    Link<T>* Attach(T value) {
        Link<T>* link = Borrow(std::move(value));
        Attach(link);
        return link;
    }

    /// Attaches before the first value for which `compare(value, thatValue)` holds, or else by order.
    void Attach(T value, const CompareCondition<T>& compare) {
        if (Link<T>* other = FindFirst([&](const Link<T>& link) { return compare(value, link.value); })) {
            AttachBefore(std::move(value), other);
        } else {
            Attach(std::move(value));
        }
    }

    void AttachBefore(T value, Link<T>* otherLink) {
        CheckNeighbour(nullptr, otherLink);
        Insert(Borrow(std::move(value)), otherLink);
    }

    void AttachBefore(Link<T>* link, Link<T>* otherLink) {
        CheckNeighbour(link, otherLink);
        link->Detach();
        Insert(link, otherLink);
    }

    void AttachAfter(Link<T>* link, Link<T>* otherLink) {
        CheckNeighbour(link, otherLink);
        link->Detach();
        Insert(link, otherLink->m_next);
    }

    /// An index beyond either end moves the link to that end.
    void MoveTo(Link<T>* link, int index) {
        if (link->m_chain != this) return;
        index = index < 0 ? 0 : index >= m_count ? m_count - 1 : index;
        if (GetLinkAt(index) == link) return;
        Detach(link);
        Insert(link, GetLinkAt(index));
    }

    /// Takes a link out. It stays with its holder, who attaches it again or returns it to the pool.
    void Detach(Link<T>* link) {
        if (link->m_chain != this) return;
        (link->m_previous ? link->m_previous->m_next : m_first) = link->m_next;
        (link->m_next ? link->m_next->m_previous : m_last) = link->m_previous;
        Unlink(link);
        ++m_rev;
        --m_count;
    }

    /// Detaches a link and, if it is a borrowed one, returns it to the pool.
    void Remove(Link<T>* link) {
        if (link->m_chain != this) return;
        Detach(link);
        if (link->IsOnLoan()) Pool<Link<T>>::To(link);
    }

    void Reverse() {
        for (Link<T>* link = m_first; link; link = link->m_previous) std::swap(link->m_previous, link->m_next);
        std::swap(m_first, m_last);
        ++m_rev;
    }

    /// Borrowed links go back to the pool, also those that someone still holds.
    void Clear() {
        const uint64_t rev = m_rev;
        while (m_first) Remove(m_first);
        m_rev = rev + 1;
    }

private:
    static Link<T>* Borrow(T value) {
        Link<T>* link = Pool<Link<T>>::From();
        link->value = std::move(value);
        return link;
    }

    static void Unlink(Link<T>* link) {
        link->m_chain = nullptr;
        link->m_previous = link->m_next = nullptr;
        link->m_indexRev = 0;
    }

    void CheckNeighbour(const Link<T>* link, const Link<T>* otherLink) const {
        if (!otherLink || otherLink == link || otherLink->m_chain != this) {
            throw std::invalid_argument("The neighbour must be another link of this chain.");
        }
    }

    template <class Predicate>
    Link<T>* FindFirst(Predicate matches) const {
        Link<T>* link = m_first;
        while (link && !matches(*link)) link = link->m_next;
        return link;
    }

    /// Puts a detached link before `next`, or at the end when that is null.
    void Insert(Link<T>* link, Link<T>* next) {
        link->m_chain = this;
        link->m_next = next;
        link->m_previous = std::exchange(next ? next->m_previous : m_last, link);
        (link->m_previous ? link->m_previous->m_next : m_first) = link;
        ++m_rev;
        ++m_count;
    }

    uint64_t m_rev = 0;
    int m_count = 0;
    Link<T>* m_first = nullptr;
    Link<T>* m_last = nullptr;
};

}  // namespace Kandrel

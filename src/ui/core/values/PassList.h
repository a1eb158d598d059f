#pragma once

namespace Pravix {

/// A list that may change while it is being walked. A pass visits each entry once: not one that was removed before
/// its turn, but one that was added behind the entry being visited. The list must outlive the pass.
template <class T>
class PassList {
public:
    PassList() = default;
    PassList(const PassList&) = delete;
    PassList& operator=(const PassList&) = delete;

    std::span<const T> Items() const { return m_items; }
    size_t Size() const { return m_items.size(); }

    void Add(T item) { m_items.push_back(std::move(item)); }

    void Insert(size_t index, T item) {
        m_items.insert(m_items.begin() + static_cast<ptrdiff_t>(index), std::move(item));
        for (Pass* pass = m_passes; pass; pass = pass->outer) {
            if (index < pass->next) ++pass->next;
        }
    }

    /// Removes the first entry that matches, and says whether there was one.
    template <class Predicate>
    bool RemoveFirst(Predicate matches) {
        const auto found = std::find_if(m_items.begin(), m_items.end(), matches);
        if (found == m_items.end()) return false;
        const auto index = static_cast<size_t>(found - m_items.begin());
        m_items.erase(found);
        for (Pass* pass = m_passes; pass; pass = pass->outer) {
            if (index < pass->next) --pass->next;
        }
        return true;
    }

    template <class Value>
    bool Remove(const Value& value) {
        return RemoveFirst([&](const T& item) { return item == value; });
    }

    void Clear() {
        m_items.clear();
        for (Pass* pass = m_passes; pass; pass = pass->outer) pass->next = 0;
    }

    /// Visits a copy of each entry, so an entry that is a `Ptr` keeps its object through the visit.
    template <class Visitor>
    void ForEach(Visitor visit) {
        Pass pass(m_passes);
        while (pass.next < m_items.size()) {
            T item = m_items[pass.next++];
            visit(item);
        }
    }

private:
    struct Pass {
        explicit Pass(Pass*& innermost) : head(innermost), outer(std::exchange(innermost, this)) {}
        ~Pass() { head = outer; }

        Pass*& head;
        Pass* outer;
        size_t next = 0;
    };

    std::vector<T> m_items;
    Pass* m_passes = nullptr;
};

}  // namespace Pravix

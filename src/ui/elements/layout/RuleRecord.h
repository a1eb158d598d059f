#pragma once

namespace Pravix {

/// Makes a copy of `self` in `storage` when it fits there; null when it does not.
template <class Self, class Rule>
Rule* CopyInPlace(const Self& self, std::span<std::byte> storage) {
    void* place = storage.data();
    size_t room = storage.size();
    if (!std::align(alignof(Self), sizeof(Self), place, room)) return nullptr;
    return new (place) Self(self);
}

/// Holds the copy of a rule (a ruler or a layout) that a node keeps: within the record when it fits, else on the
/// heap. The rules of a node then lie beside the node, where its walks find them without a trip through memory.
template <class Rule, size_t CAPACITY>
class RuleRecord {
public:
    RuleRecord() = default;
    RuleRecord(const RuleRecord&) = delete;
    RuleRecord& operator=(const RuleRecord&) = delete;
    ~RuleRecord() { Reset(); }

    Rule* Get() const { return m_rule; }
    Rule& operator*() const { return *m_rule; }
    Rule* operator->() const { return m_rule; }
    explicit operator bool() const { return m_rule; }

    /// Replaces the rule with a copy of `kind`; given the rule itself, keeps it.
    Rule& Assign(const Rule& kind) {
        if (&kind == m_rule) return *m_rule;
        Reset();
        m_rule = kind.CloneInto(m_storage);
        m_inPlace = m_rule != nullptr;
        if (!m_inPlace) m_rule = kind.Clone().release();
        return *m_rule;
    }

    void Reset() {
        if (!m_rule) return;
        if (m_inPlace) {
            std::destroy_at(std::exchange(m_rule, nullptr));
        } else {
            delete std::exchange(m_rule, nullptr);
        }
        m_inPlace = false;
    }

private:
    // The pointer comes first, so that it shares a cache line with the start of the rule that it points to.
    Rule* m_rule = nullptr;
    bool m_inPlace = false;
    alignas(std::max_align_t) std::byte m_storage[CAPACITY];
};

}  // namespace Pravix

#pragma once

// Containers for plain records.

#include "foundation/text/Strings.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/runtime/PravixCore.h"

namespace Pravix::Unsafe {

template <class T>
class Ptr;

/// Records behind handles with a version: a released slot is used again, and the handles to its earlier use go null.
/// Copies of a pool share its records.
template <class T>
class NativePool {
public:
    /// A cleared record, in the slot released last if there is one.
    Ptr<T> From() {
        auto& [items, freeIndices] = *m_slots;
        if (freeIndices.empty()) {
            freeIndices.push_back(static_cast<int>(items.size()));
            items.emplace_back();
        }
        const int index = freeIndices.back();
        freeIndices.pop_back();
        Item& item = items[static_cast<size_t>(index)];
        item.data = {};
        return {index, item.version, *this};
    }

    /// Releases a record. Like `GetRef`, it throws `InvalidOperationError` for a null handle.
    void To(const Ptr<T>& ptr) {
        ++LiveItem(ptr.index, ptr.version).version;
        m_slots->freeIndices.push_back(ptr.index);
    }

    bool IsNull(int index, int version) const {
        const auto slot = static_cast<size_t>(index);
        return slot >= m_slots->items.size() || m_slots->items[slot].version != version;
    }

    T& GetRef(int index, int version) const { return LiveItem(index, version).data; }
    void Dispose() { *m_slots = {}; }

private:
    struct Item {
        int version = 1;
        T data{};
    };

    struct Slots {
        std::deque<Item> items;
        std::vector<int> freeIndices;
    };

    Item& LiveItem(int index, int version) const {
        if (IsNull(index, version)) throw InvalidOperationError("The handle is null.");
        return m_slots->items[static_cast<size_t>(index)];
    }

    std::shared_ptr<Slots> m_slots = std::make_shared<Slots>();
};

/// The handle of one record of a `NativePool`.
template <class T>
class Ptr {
public:
    Ptr(int index, int version, NativePool<T> pool) : index(index), version(version), pool(std::move(pool)) {
        if (version == 0) throw std::invalid_argument("A handle's version can not be 0.");
    }

    bool IsNull() const { return pool.IsNull(index, version); }
    T& Ref() const { return pool.GetRef(index, version); }

    int index;
    int version;
    NativePool<T> pool;
};

/// A fixed number of records that belong to one core, handed out one after the other.
template <class T>
class MemoryManager {
public:
    MemoryManager(const PravixCore& core, uint16_t count)
        : m_coreInstance(core.Index() + 1), m_coreName(core.Name()), m_records(count) {}

    /// The core's index plus one.
    int CoreInstance() const { return m_coreInstance; }

    /// Throws `std::out_of_range` when all have been handed out.
    T& Get() {
        T& record = m_records.at(m_current);
        ++m_current;
        return record;
    }

    /// Logs the core's name, and each record handed out.
    void Print() const {
        D::L(m_coreName);
        for (const T& record : std::span(m_records).first(m_current)) D::L(FormatArgument(record).text);
    }

private:
    int m_coreInstance;
    std::string m_coreName;
    std::vector<T> m_records;
    size_t m_current = 0;
};

/// A view of record pointers that is good for as long as its data keeps the stamp that it had.
template <class T>
class PointerList {
public:
    struct Data {
        uint64_t instance = 0;
        std::vector<T*> pointers;
    };

    PointerList() = default;
    explicit PointerList(const Data& data) : m_data(&data), m_instance(data.instance) {}

    const Data& Validate() const {
        if (!m_data || m_data->instance != m_instance) throw InvalidOperationError("The pointer list is stale.");
        return *m_data;
    }

    int Length() const { return static_cast<int>(Validate().pointers.size()); }
    T* operator[](int index) const { return Validate().pointers.at(static_cast<size_t>(index)); }

private:
    const Data* m_data = nullptr;
    uint64_t m_instance = 0;
};

/// An element of one value, kept in a pool.
class UIElement2 {
public:
    struct Data {
        int value;
        int size;
    };

    explicit UIElement2(Ptr<Data> data) : m_data(std::move(data)) {}

    int GetValue() const { return m_data.Ref().value; }
    void SetValue(int value) { m_data.Ref().value = value; }

private:
    Ptr<Data> m_data;
};

}  // namespace Pravix::Unsafe

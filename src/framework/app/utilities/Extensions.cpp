/*
 * Packs three integers into a GUID and back, and steps through the values of an enum table.
 */
#include "framework/app/utilities/Extensions.h"

namespace Tolvex::Extensions {

namespace {

constexpr int INT3_BYTES = 12;

}  // namespace

engine::Guid ToGuid(int3 value) {
    engine::Guid guid;
    // Byte 5 comes from `value[1]`, shifted right by 8.
    for (int i = 0; i < INT3_BYTES; ++i) guid.bytes[i] = static_cast<uint8_t>(value[i / 4] >> (i % 4 * 8));
    return guid;
}

int3 ToInt3(const engine::Guid& guid) {
    int3 value;
    for (int i = 0; i < INT3_BYTES; ++i) value[i / 4] |= guid.bytes[i] << (i % 4 * 8);
    return value;
}

int64_t GetNextOrLast(const engine::EnumTable& table, int64_t value) {
    // The set sorts the values and merges names that share one. With 0, 2 and 5, 2 gives 5, 5
    // stays, and 3 gives 0.
    std::set<int64_t> values;
    for (const engine::EnumTable::Entry& entry : table.Entries()) values.insert(entry.value);
    if (!values.contains(value)) return *values.begin();
    const auto next = values.upper_bound(value);
    return next == values.end() ? value : *next;
}

}  // namespace Tolvex::Extensions

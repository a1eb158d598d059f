#pragma once

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Guid.h"

namespace Tolvex::Extensions {

/// The three numbers, little-endian, in the first twelve bytes; and back.
engine::Guid ToGuid(int3 value);
int3 ToInt3(const engine::Guid& guid);

/// From 0..255 to 0..1.
constexpr float Normalize(uint8_t value) {
    return static_cast<float>(value) * 0.003921569f;
}

/// The next greater value of the table; the greatest stays, and one that is not in the table gives the least.
int64_t GetNextOrLast(const engine::EnumTable& table, int64_t value);

template <engine::NamedEnum Enum>
Enum GetNextOrLast(Enum value) {
    return static_cast<Enum>(GetNextOrLast(EnumTableOf(value), static_cast<int64_t>(value)));
}

template <engine::NamedEnum Enum>
bool IsLast(Enum value) {
    return GetNextOrLast(value) == value;
}

/// Replaces the content of a list or a map by that of another.
template <class Destination, class Source>
void Overwrite(Destination& destination, const Source& source) {
    destination = Destination(source.begin(), source.end());
}

}  // namespace Tolvex::Extensions

namespace Tolvex::CollectionUtils {

/// Shuffles in place, with the engine's random numbers.
template <class Array>
Array& ShuffleArray(Array& array) {
    for (int count = static_cast<int>(std::size(array)); count >= 2; --count) {
        std::swap(array[engine::Engine::Current().Random().Range(0, count)], array[count - 1]);
    }
    return array;
}

}  // namespace Tolvex::CollectionUtils

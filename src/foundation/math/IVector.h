#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>

namespace Kandrel {

enum class VectorComponent : uint8_t { X = 1, Y = 2, Z = 4, W = 8 };

/// Any combination of components.
enum class VectorComponentMask : uint8_t { NONE, X, Y, XY, Z, XZ, YZ, XYZ, W, XW, YW, XYW, ZW, XZW, YZW, XYZW };

inline constexpr VectorComponent VECTOR_COMPONENTS[] = {VectorComponent::X, VectorComponent::Y, VectorComponent::Z,
                                                        VectorComponent::W};

constexpr bool HasComponent(VectorComponentMask mask, VectorComponent component) {
    return (static_cast<int>(mask) & static_cast<int>(component)) != 0;
}

/// A value whose components can be read and replaced one by one. `Get` is empty for a component that it lacks.
template <class T>
concept IVector = requires(const T vector, VectorComponent component) {
    { T::Components() } -> std::same_as<VectorComponentMask>;
    { vector.Get(component) } -> std::same_as<std::optional<float>>;
    { vector.Modify(component, 0.0f) } -> std::same_as<T>;
};

/// A value that can be tweened.
template <class T>
concept IInterpolable = requires(const T value) {
    { value.Interpolate(value, 0.0f) } -> std::same_as<T>;
};

/// True when two vectors, of whatever types, have the same components with the same values.
template <IVector A, IVector B>
bool VectorEquals(const A& a, const B& b) {
    for (const VectorComponent component : VECTOR_COMPONENTS) {
        if (a.Get(component) != b.Get(component)) return false;
    }
    return true;
}

/// The bits of a float, alike for both zeros and for every NaN.
constexpr uint32_t FloatHash(float value) {
    if (value != value) return 0x7F800000;
    return value == 0 ? 0 : std::bit_cast<uint32_t>(value);
}

namespace detail {

/// The one of `fields`, given in the order X, Y, Z, W, that a component names.
template <class... Fields>
constexpr std::optional<float> GetComponent(VectorComponent component, Fields... fields) {
    std::optional<float> result;
    int bit = 1;
    ((static_cast<int>(component) == bit ? void(result = static_cast<float>(fields)) : void(), bit <<= 1), ...);
    return result;
}

template <class... Fields>
constexpr void SetComponent(VectorComponent component, float value, Fields&... fields) {
    int bit = 1;
    ((static_cast<int>(component) == bit ? void(fields = value) : void(), bit <<= 1), ...);
}

}  // namespace detail

/// The integer part of a number. What does not fit, NaN included, gives the smallest integer.
constexpr int32_t TruncateToInt(double value) {
    return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int32_t>(value) : INT32_MIN;
}

}  // namespace Kandrel

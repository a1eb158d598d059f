#pragma once

#include <any>

namespace Pravix {

/// Equality as an observer wants it: NaN is no change from NaN.
template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a) && std::isnan(b)) return true;
    }
    return a == b;
}

/// A value of any comparable type, or none.
class Boxed {
public:
    Boxed() = default;
    template <class T>
    requires(!std::is_same_v<T, Boxed>) explicit Boxed(T value)
        : m_value(std::move(value)),
          m_equal([](const Boxed& a, const Boxed& b) { return SameValue(a.As<T>(), b.As<T>()); }) {}

    bool HasValue() const { return m_value.has_value(); }
    const std::any& Any() const { return m_value; }

    /// Throws `std::bad_any_cast` when it holds something else.
    template <class T>
    const T& As() const {
        return std::any_cast<const T&>(m_value);
    }

    bool operator==(const Boxed& other) const {
        return m_value.type() == other.m_value.type() && (!HasValue() || m_equal(*this, other));
    }

private:
    std::any m_value;
    bool (*m_equal)(const Boxed&, const Boxed&) = nullptr;
};

}  // namespace Pravix

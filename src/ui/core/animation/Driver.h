#pragma once

#include "foundation/math/Float2.h"
#include "ui/core/runtime/IDestroyable.h"
#include "ui/core/values/Callback.h"

namespace Pravix {

/// The handle through which an animation reads and writes one value of some object. The tweens that use a driver
/// keep it, so its maker need not.
///
///     New<Driver<float>>(Bind(this, &Meter::SetFill), Bind(this, &Meter::Fill))
template <class T>
class Driver : public Object, public IDestroyable {
public:
    Driver(Callback<void(T)> setter, Callback<T()> getter) : m_setter(std::move(setter)), m_getter(std::move(getter)) {}

    virtual void Set(T value) {
        ThrowIfDestroyed();
        m_setter(std::move(value));
    }

    virtual T Get() const {
        ThrowIfDestroyed();
        return m_getter();
    }

    virtual T Interpolate(T /*startValue*/, T /*endValue*/, float /*t*/) const { return T{}; }

    /// True once the object that the setter is bound to is gone.
    bool IsOrphaned() const { return m_setter.IsOrphaned(); }

    bool IsDestroyed() const final { return m_destroyed; }
    void Destroy() final { m_destroyed = true; }

private:
    void ThrowIfDestroyed() const {
        if (m_destroyed) throw InvalidOperationError("Driver has been destroyed.");
    }

    Callback<void(T)> m_setter;
    Callback<T()> m_getter;
    bool m_destroyed = false;
};

class FloatDriver final : public Driver<float> {
public:
    using Driver::Driver;

    float Interpolate(float startValue, float endValue, float t) const override {
        return (endValue - startValue) * t + startValue;
    }
};

/// Writes only some components of a vector, and leaves the others as they are.
template <class T>
class DriverVector final : public Driver<T> {
public:
    DriverVector(Callback<void(T)> setter, Callback<T()> getter, VectorComponentMask components)
        : Driver<T>(std::move(setter), std::move(getter)), m_components(components) {}

    void Set(T value) override {
        T merged = this->Get();
        for (const VectorComponent component : VECTOR_COMPONENTS) {
            if (!HasComponent(m_components, component)) continue;
            if (const auto number = value.Get(component)) merged = merged.Modify(component, *number);
        }
        Driver<T>::Set(merged);
    }

private:
    VectorComponentMask m_components;
};

}  // namespace Pravix

#pragma once

#include "ui/core/values/Ref.h"

namespace Pravix {

/// A named, typed value that can be observed.
class Parameter : public Object {
public:
    using Listener = Ref<Boxed>::Listener;

    const std::string& Id() const { return m_id; }
    const std::string& Name() const { return m_name; }
    std::type_index ValueType() const { return m_valueType; }

    virtual Boxed GetValue() const = 0;
    virtual std::string GetPath() const = 0;

    /// The listener hears every change, and with `setValue` the present value at once.
    void AddListener(Listener listener, bool setValue = true);
    void RemoveListener(const WeakMethod& method);
    void RemoveAllListeners();

    void Destroy();

protected:
    Parameter(std::string id, std::string name, std::type_index valueType)
        : m_name(std::move(name)), m_id(std::move(id)), m_valueType(valueType) {}

    virtual void OnDestroy() = 0;

    /// Tells the listeners, if the value has changed.
    void Publish();

    std::string m_name;

private:
    std::string m_id;
    std::type_index m_valueType;
    // Made for the first listener.
    Ptr<Ref<Boxed>> m_reference;
};

}  // namespace Pravix

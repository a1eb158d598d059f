#pragma once

#include "ui/core/assemblies/ActionHelper.h"
#include "ui/core/assemblies/IActionListener.h"
#include "ui/core/runtime/IDestroyable.h"
#include "ui/elements/tree/UIElement.h"

namespace Pravix {

class PravixCore;

/// Base of every layout: one subtree of elements, whose root (the base element) owns it. The actions raised inside
/// the subtree arrive here; what no local action takes goes on to the listener, and in the end to the core.
class UIAssembly : public Object, public IDestroyable, public IActionListener {
public:
    /// Raised with the key of every action without data, before its handler runs.
    Event<const std::string&> OnActionCall;

    UIElement BaseElement() const { return m_baseElement; }
    /// The core of the root that the layout is shown in; null while it is not attached to one.
    PravixCore* Core() const;

    IActionListener* ActionListener() const { return m_actionListener.Get(); }
    void SetActionListener(IActionListener* listener);

    /// Binds a local action to a key.
    void SetAction(const std::string& key, Action action);
    /// Binds a local action that takes the action's data, as in `SetAction<std::string>("name", ...)`.
    template <class T>
    void SetAction(const std::string& key, std::type_identity_t<std::function<void(const T&)>> action) {
        if (!HasBeenDestroyed()) m_actions.SetAction<T>(key, std::move(action));
    }
    void RemoveAction(const std::string& key);

    bool CallAction(const std::string& key) override;
    bool CallAction(const std::string& key, const std::any& data) override;

    /// An element of this layout by name, whatever its case and punctuation. Nested layouts are not searched.
    UIElement FindElement(std::string_view name) const;

    bool IsDestroyed() const override { return m_isDestroyed; }
    /// Destroys the base element, and with it the subtree and its nested layouts.
    void Destroy() override;

protected:
    /// Hands the layout to its base element. The last step of every constructor.
    void Initialized(UIElement baseElement);

    virtual void OnInitialized() {}
    /// Runs once, whether the layout or an element above it was destroyed.
    virtual void OnDestroy() {}

private:
    /// Logs an error when the answer is yes.
    bool HasBeenDestroyed() const;
    IActionListener* NextListener() const;
    void TearDown();

    UIElement m_baseElement;
    Weak<IActionListener> m_actionListener;
    ActionHelper m_actions;
    bool m_isDestroyed = false;
};

}  // namespace Pravix

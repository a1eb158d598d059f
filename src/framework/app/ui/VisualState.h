#pragma once

#include "framework/app/states/State.h"
#include "framework/app/ui/UIGroup.h"
#include "ui/core/assemblies/UIAssembly.h"

namespace Tolvex {

/// A state that owns one layout: built hidden with the state, shown when it is entered, destroyed when it is left.
/// So it is entered only once, and callbacks that are bound to it stop when it is left. Derive from `VisualState`.
class VisualStateBase : public State {
public:
    Tolvex::UIGroup UIGroup() const { return m_uiGroup; }
    /// The element that holds the layout and fills the layer.
    UIElement BaseElement() const { return m_baseElement; }
    UIAssembly& UIA() const { return *m_uia; }

    bool IsDestroyed() const override { return m_hasExited; }

    /// Binds a key that the layout raises.
    void RegisterAction(const std::string& key, Action action) { m_uia->SetAction(key, std::move(action)); }
    template <class Data>
    void RegisterAction(const std::string& key, std::type_identity_t<std::function<void(const Data&)>> action) {
        m_uia->SetAction<Data>(key, std::move(action));
    }

protected:
    using UIFactory = Ptr<UIAssembly> (*)(UIElement parent);

    VisualStateBase(Tolvex::UIGroup uiGroup, UIFactory createUI);
    ~VisualStateBase() override;

    void OnEnter() override;
    void OnExit() override;

private:
    Tolvex::UIGroup m_uiGroup;
    UIElement m_baseElement;
    Ptr<UIAssembly> m_uia;
    bool m_hasExited = false;
};

/// A screen that shows the layout `T`.
template <class T>
class VisualState : public VisualStateBase {
public:
    T& UIA() const { return static_cast<T&>(VisualStateBase::UIA()); }

protected:
    explicit VisualState(Tolvex::UIGroup uiGroup = Tolvex::UIGroup::MAIN) : VisualStateBase(uiGroup, &CreateUI) {}

private:
    static Ptr<UIAssembly> CreateUI(UIElement parent) {
        if constexpr (std::is_constructible_v<T, UIElement>) {
            return New<T>(parent);
        } else {
            const Ptr<UIAssembly> layout = New<T>();
            layout->BaseElement().AttachParent(parent);
            return layout;
        }
    }
};

}  // namespace Tolvex

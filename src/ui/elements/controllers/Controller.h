#pragma once

#include <any>

#include "ui/elements/tree/ElementComponent.h"

namespace Pravix {

class IActionListener;

/// Base of the components that give an element behaviour. Made by `UIElement::CreateController`, and enabled at first.
class Controller : public ElementComponent {
public:
    bool Enabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled);
    /// Gives up whatever gesture is in progress.
    void Cancel();

    /// For the use of derived controllers; the framework's own send their actions to the element's layout.
    IActionListener* ActionListener() const { return m_actionListener.Get(); }
    void SetActionListener(IActionListener* listener);

protected:
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
    virtual void OnCancel() = 0;
    void OnDestroy() override;

    /// Sends a key that is not empty to the element's layout, or else to the core. A destroyed controller sends
    /// nothing.
    void SendAction(std::string key, std::any data = {}) const;

private:
    bool m_isEnabled = true;
    Weak<IActionListener> m_actionListener;
};

}  // namespace Pravix

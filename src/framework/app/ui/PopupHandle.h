#pragma once

#include "framework/app/ui/UIGroup.h"
#include "ui/elements/tree/UIElement.h"

namespace Tolvex {

struct PopupOptions {
    UIGroup group = UIGroup::POPUP;
    /// Runs when the popup is closed, as by a tap outside it, but not when it is destroyed.
    Action closeCallback = {};
    /// Whether the world behind all the UI is dimmed too.
    bool underlayDarkening = false;
    bool tweenIn = true;
    /// Its name in the analytics.
    std::optional<std::string> popupId = {};
};

/// One open popup: a backdrop over all earlier popups, which takes the pointer and darkens what lies behind it, and a
/// container for the popup's layout. The stack of open popups owns it.
///
///     m_handle = New<PopupHandle>(PopupHandle::Type::OVERLAY, PopupOptions{.underlayDarkening = true});
///     m_layout = New<RankUpUIA>(m_handle->ContainerElement());
class PopupHandle : public Object {
public:
    /// An overlay tints the popup below it; a full-screen one covers it anyway.
    enum class Type { OVERLAY, FULL_SCREEN };

    explicit PopupHandle(Type type, PopupOptions options = {});

    /// The open popups, the top one last.
    static const std::vector<Ptr<PopupHandle>>& Handles();

    UIElement ContainerElement() const { return m_containerElement; }
    Type PopupType() const { return m_popupType; }
    bool IsDestroyed() const override { return m_isDestroyed; }

    void SetAllowOutsideClick(bool allow) { m_allowOutsideClick = allow; }
    void SetCloseAction(Action closeCallback) { m_closeCallback = std::move(closeCallback); }

    /// Runs the close callback, once, and destroys the popup.
    void Close();
    /// Destroys the popup with all that is in its container. A second call does nothing.
    void Destroy();

private:
    friend class UIManager;

    void CreateElements(UIGroup group);
    void TweenIn(UIElement behind);
    void OnClickOutside();
    void LeaveStack(std::vector<Ptr<PopupHandle>>& stack);

    UIElement m_baseElement;
    UIElement m_containerElement;
    int m_layer = 0;
    Action m_closeCallback;
    bool m_underlayDarkening;
    bool m_allowOutsideClick = true;
    bool m_isDestroyed = false;
    std::optional<std::string> m_popupId;
    Type m_popupType;
};

}  // namespace Tolvex

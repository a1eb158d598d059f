#pragma once

#include "ui/elements/tree/UIElement.h"

namespace Pravix {

class Text;
class UIRoot;

/// A panel over the screen that shows the live values of `D::S`, and below them the log.
class DebugDisplay final : public Object {
public:
    explicit DebugDisplay(UIRoot& root);

    void Enable();
    void Disable();

    /// Whether a live value shows only in the frames in which it is sent.
    bool AutoClearStatic() const { return m_autoClearStatic; }
    void SetAutoClearStatic(bool autoClear) { m_autoClearStatic = autoClear; }

    void ClearAll();
    void ClearStatic() { m_static.clear(); }
    void ClearLog() { m_log.clear(); }

    /// What the panel shows.
    const std::string& StaticText() const { return m_staticText; }
    const std::string& LogText() const { return m_log; }

private:
    void Update();

    UIElement m_baseElement;
    Weak<Text> m_staticView;
    Weak<Text> m_logView;
    std::map<std::string, std::string> m_static;
    std::string m_staticText;
    std::string m_log;
    bool m_enabled = false;
    bool m_autoClearStatic = true;
};

}  // namespace Pravix

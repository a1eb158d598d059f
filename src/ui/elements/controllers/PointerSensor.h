#pragma once

#include "ui/elements/controllers/Controller.h"

namespace Pravix {

/// A zone that acts while it is held: it reports the first finger that comes onto it, and how the last one goes.
/// Each report sends its action key and then raises its event.
class PointerSensor : public Controller {
public:
    Event<> OnEnter;
    /// The last finger was lifted on the element.
    Event<> OnRelease;
    /// The last finger slid off, or the sensor was cancelled.
    Event<> OnExit;

    bool IsActivated() const { return m_activated > 0 && Enabled(); }

    bool HasEnterActionKey() const { return !m_enterActionKey.empty(); }
    const std::string& EnterActionKey() const { return m_enterActionKey; }
    void SetEnterActionKey(std::string key) { m_enterActionKey = std::move(key); }
    bool HasReleaseActionKey() const { return !m_releaseActionKey.empty(); }
    const std::string& ReleaseActionKey() const { return m_releaseActionKey; }
    void SetReleaseActionKey(std::string key) { m_releaseActionKey = std::move(key); }
    bool HasExitActionKey() const { return !m_exitActionKey.empty(); }
    const std::string& ExitActionKey() const { return m_exitActionKey; }
    void SetExitActionKey(std::string key) { m_exitActionKey = std::move(key); }

    // What the pointer listener reports, once for each finger.
    void OnTouchEnter();
    void OnTouchRelease();
    void OnTouchExit();

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    void Trigger(const std::string& key, const Event<>& event);

    int m_activated = 0;
    std::string m_enterActionKey;
    std::string m_releaseActionKey;
    std::string m_exitActionKey;
    Ptr<PointerListener> m_touchListener;
    Ptr<PointerListener> m_mouseListener;
};

}  // namespace Pravix

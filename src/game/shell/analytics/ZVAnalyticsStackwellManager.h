#pragma once

#include "framework/app/Manager.h"

namespace Tolvex {
struct AnalyticsEvent;
}

namespace Scrimlands {

/// Forwards every change of screen to the publisher's analytics service, for as long as the player consents.
class ZVAnalyticsStackwellManager : public Manager {
public:
    explicit ZVAnalyticsStackwellManager(std::string configUrl);

    /// Whether screens are forwarded from now on. The first consent starts the service's client.
    bool InitWithConsent(bool consent);
    /// Starts the service's client and attaches the listener; false without a configuration address.
    bool Init() { return EnsureInitialization(); }
    bool IsInitialized() const { return m_isInitialized; }

protected:
    void OnDispose() override {}

private:
    bool EnsureInitialization();
    void OnAnalyticsEventCreated(const AnalyticsEvent& event);
    void SendScreenEvent(const std::string& screenName) const;

    std::string m_configUrl;
    std::string m_platform;
    bool m_isInitialized = false;
    bool m_hasConsent = false;
};

}  // namespace Scrimlands

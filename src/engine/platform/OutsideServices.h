#pragma once

#include "engine/platform/Dispatcher.h"

namespace engine {

class IAds;
class IAttribution;
class IConsent;
class ILinks;
class IPermissions;
class IPush;
class ISocialEvents;
class IStoreReview;
class IWebViews;
class WebClient;
struct StandIns;

/// The services of other parties that the game talks to. All are used, and answer, on the main thread.
class OutsideServices {
public:
    OutsideServices(WebClient& web, const std::filesystem::path& dataFolder);
    ~OutsideServices();

    IAds& Ads();
    IAttribution& Attribution();
    IConsent& Consent();
    ILinks& Links();
    IPermissions& Permissions();
    IPush& Push();
    ISocialEvents& SocialEvents();
    IStoreReview& StoreReview();
    IWebViews& WebViews();

    /// Delivers the services' answers, and whatever else is posted to it.
    Dispatcher& MainThread() { return m_dispatcher; }

    /// What stands behind the interfaces, for setting it up and for tests.
    StandIns& Local() { return *m_local; }

private:
    Dispatcher m_dispatcher;
    std::unique_ptr<StandIns> m_local;
};

}  // namespace engine

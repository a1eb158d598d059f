/*
 * Hands out each service interface as a reference into one shared `StandIns` object, which is
 * built with the dispatcher.
 */
#include "engine/platform/OutsideServices.h"

#include "engine/platform/local/StandIns.h"

namespace engine {

OutsideServices::OutsideServices(WebClient& web, const std::filesystem::path& dataFolder)
    : m_local(std::make_unique<StandIns>(m_dispatcher, web, dataFolder)) {}

// Defined here because `unique_ptr` needs the complete `StandIns` type to delete it.
OutsideServices::~OutsideServices() = default;

// Like the other accessors, this returns a reference that must not outlive the `OutsideServices`
// object.
IAds& OutsideServices::Ads() {
    return m_local->ads;
}

IAttribution& OutsideServices::Attribution() {
    return m_local->attribution;
}

IConsent& OutsideServices::Consent() {
    return m_local->consent;
}

ILinks& OutsideServices::Links() {
    return m_local->links;
}

IPermissions& OutsideServices::Permissions() {
    return m_local->permissions;
}

IPush& OutsideServices::Push() {
    return m_local->push;
}

ISocialEvents& OutsideServices::SocialEvents() {
    return m_local->socialEvents;
}

IStoreReview& OutsideServices::StoreReview() {
    return m_local->storeReview;
}

IWebViews& OutsideServices::WebViews() {
    return m_local->webViews;
}

}  // namespace engine

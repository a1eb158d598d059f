/*
 * Gathers the local services in one object, wired to a single dispatcher.
 */
#pragma once

#include "engine/platform/local/LocalConsent.h"
#include "engine/platform/local/LocalServices.h"
#include "engine/platform/local/LocalWebView.h"

namespace engine {

/// The local stand-in of every outside service.
struct StandIns {
    // `StandIn` keeps the dispatcher by reference, so the dispatcher must outlive this struct.
    StandIns(Dispatcher& dispatcher, WebClient& web, const std::filesystem::path& dataFolder)
        : ads(dispatcher),
          attribution(dispatcher),
          consent(dispatcher, dataFolder / "consent.json"),
          links(dispatcher, web),
          permissions(dispatcher),
          push(dispatcher),
          socialEvents(dispatcher),
          storeReview(dispatcher),
          webViews(dispatcher) {}

    // Members are constructed in the order declared here, whatever the initialiser list says, so
    // keep the two alike.
    LocalAds ads;
    LocalAttribution attribution;
    LocalConsent consent;
    LocalLinks links;
    LocalPermissions permissions;
    LocalPush push;
    LocalSocialEvents socialEvents;
    LocalStoreReview storeReview;
    LocalWebViews webViews;
};

}  // namespace engine

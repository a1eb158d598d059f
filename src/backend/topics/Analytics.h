#pragma once

namespace Scrimlands::Backend {

class Router;

inline constexpr char ANALYTICS_CONFIG_PATH[] = "/analytics/config";

/// The game's own events, and the analytics service that its analytics client reports to. Events are only stored.
void AddAnalyticsRoutes(Router& router);

}  // namespace Scrimlands::Backend

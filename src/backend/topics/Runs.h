#pragma once

namespace Scrimlands::Backend {

class Router;

/// Visits to the home track and to jams, and the runs in them.
void AddRunRoutes(Router& router);

}  // namespace Scrimlands::Backend

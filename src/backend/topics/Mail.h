#pragma once

#include "backend/server/Call.h"

namespace Scrimlands::Backend {

class Router;

void AddMailRoutes(Router& router);

/// Every player gets every mail of the data.
MailLoginResponseData InboxOf(const PlayerCall& call);

}  // namespace Scrimlands::Backend

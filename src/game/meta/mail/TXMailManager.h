#pragma once

#include "framework/services/mail/MailManager.h"

namespace Scrimlands {

/// The game's mail manager: the framework's, filled from the login.
class TXMailManager : public MailManager {
public:
    /// Replaces the mail list with the login's.
    void ApplyLoginData(const ILoginResponse& loginResponse) override;
};

}  // namespace Scrimlands

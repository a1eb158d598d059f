#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ChallengesButtonParams {
    std::string m_challengesAvailable = "3/6";
    bool m_unCollapsed = true;  // stored only
    bool m_claim = false;
};

/// The wide button to the challenges: a count, how many are open, and "CLAIM!" while there is something to claim.
class ChallengesButtonUIA : public ParameterizedAssembly<ChallengesButtonParams> {
public:
    explicit ChallengesButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterChallengesAvailable(const std::string& value) { Set(m_parameters.m_challengesAvailable, value); }
    void SetParameterUnCollapsed(bool value) { Set(m_parameters.m_unCollapsed, value); }
    void SetParameterClaim(bool value) { Set(m_parameters.m_claim, value); }

    Exposed<Button> BaseElementController;
    Exposed<UIElement> Claim;
    Exposed<Pravix::Text> ClaimGraphics;
};

}  // namespace Scrimlands

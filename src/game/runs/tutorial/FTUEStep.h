#pragma once

#include "game/protocol/Enums.h"

namespace Scrimlands {

enum class FTUEStepType {
    /// A press of the button completes the step.
    Button,
    /// A tutorial popup is opened.
    Popup,
};

/// One step of the first-time tutorial: where it applies, at which sport level, and what it waits for.
struct FTUEStep {
    /// The analytics id of the screen or popup state, such as "HomeTrackLobbyState.BMX".
    std::string m_stateId;
    /// Unique in the table; sent to the analytics and remembered for popups.
    std::string m_id;
    /// Its place in its sport's list.
    int m_index = 0;
    /// The button, or the popup, that it waits for.
    std::string m_expectedButtonId;
    /// -1 for any level.
    int m_expectedSportRank = -1;
    /// The button is shown but locked.
    bool m_buttonLocked = false;
    /// The hint shown when a locked button is pressed.
    std::string m_buttonLockedLocaId;
    FTUEStepType m_type = FTUEStepType::Button;
    /// The pages of a popup, in order.
    std::vector<std::string> m_contentLocaIds;
    /// Who speaks in a popup; empty for a random mentor of the sport.
    std::string m_mentorId;
};

}  // namespace Scrimlands

/*
 * Declares the claim button with its parameters and the parts an owner may reach. Setters change
 * the values that the constructor tied to elements through Use; the exposed members serve for what
 * no parameter covers.
 */
#pragma once

#include "game/layouts/timers/TimerUIA.h"

namespace Scrimlands {

struct ClaimButtonParams {
    // The name of the action that a press raises; an owner must register its handler under the
    // same key.
    std::string m_actionKey = "claim";
    std::string m_text = "CLAIM";
    bool m_waitingForResults = false;  // stored only
    // Shows or hides the countdown's container and does not start or stop any counting.
    bool m_timer = true;
};

/// The lobby's flashing yellow button, with a countdown standing on it.
class ClaimButtonUIA : public ParameterizedAssembly<ClaimButtonParams> {
public:
    explicit ClaimButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterActionKey(const std::string& value) { Set(m_parameters.m_actionKey, value); }
    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
    void SetParameterWaitingForResults(bool value) { Set(m_parameters.m_waitingForResults, value); }
    void SetParameterTimer(bool value) { Set(m_parameters.m_timer, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<TimerUIA> Timer;
    Exposed<UIElement> ClaimText;
    Exposed<Text> ClaimTextGraphics;
};

}  // namespace Scrimlands

/*
 * Declares the start button, which other layouts nest and turn into a restart button by giving it
 * another key and text. The setters change the same fields later.
 */
#pragma once

#include "game/layouts/timers/TimerUIA.h"

namespace Scrimlands {

// Callers name m_actionKey and then m_text in designated initializers, which must follow this
// order of declaration.
struct StartRunButtonParams {
    std::string m_actionKey = "start_run";
    std::string m_text = "Start";
    // Shows or hides the timer's container; the countdown itself is reached through the Timer
    // handle.
    bool m_timer = true;
    Color m_sportColor = "6094CB";
    bool m_sportColorVisible = true;
};

/// The big button that starts or restarts a run, with a countdown standing on it.
class StartRunButtonUIA : public ParameterizedAssembly<StartRunButtonParams> {
public:
    explicit StartRunButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterActionKey(const std::string& value) { Set(m_parameters.m_actionKey, value); }
    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
    void SetParameterTimer(bool value) { Set(m_parameters.m_timer, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterSportColorVisible(bool value) { Set(m_parameters.m_sportColorVisible, value); }

    // The clickable part sits on the base element, so the whole button reacts and not just its
    // label.
    Exposed<Button> BaseElementController;
    Exposed<UIElement> TimerContainer;
    Exposed<TimerUIA> Timer;
};

}  // namespace Scrimlands

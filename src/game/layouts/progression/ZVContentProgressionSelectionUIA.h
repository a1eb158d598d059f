/*
 * Declares the selection panel and its parameters. The constructor binds the background colour,
 * the timer's flag and colour, and the score's flag and margins; the other fields only keep what
 * their setters receive. An owner therefore picks a state's colour itself and passes it to
 * `SetParameterBackgroundColor`.
 */
#pragma once

#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

// Owners such as the play card override single fields by name and take the rest from here, so a
// changed default reaches them too.
struct ZVContentProgressionSelectionParams {
    Color m_backgroundColor = "173587";
    std::string m_stepTextString = "1";  // stored only
    bool m_stepTextVisible = true;       // stored only
    float m_barPastWeight = 1;           // stored only
    bool m_barPastVisible = true;        // stored only
    bool m_barFutureVisible = true;      // stored only
    bool m_selectionVisible = false;     // stored only
    // The panel starts with the timer and without the score. Swapping them takes two calls, one
    // for each flag.
    bool m_timerActive = true;
    bool m_scoreVisible = false;
    // Storing a new state colour does not repaint the panel, even if that state is the one on
    // show.
    Color m_backgroundColorCooldown = "878787";  // stored only
    Color m_backgroundColorClaim = "FFCC00";     // stored only
    Color m_backgroundColorActive = "DFDFDF";    // stored only
    Color m_backgroundOwnLevel = "07D4FF";       // stored only
    // Applied as padding inside the score's area, which keeps the number 10 away from the right
    // edge.
    Bounds m_scoreMargins = Lrtb(0, 10, 0, 0);
    Color m_timerBackgroundColor = "000000";
};

/// The panel behind a path's current step, with a timer or a score. Its stored colours are those of a step's states.
class ZVContentProgressionSelectionUIA : public ParameterizedAssembly<ZVContentProgressionSelectionParams> {
public:
    explicit ZVContentProgressionSelectionUIA(UIElement parent = {}, Params params = {});

    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterStepTextString(const std::string& value) { Set(m_parameters.m_stepTextString, value); }
    void SetParameterStepTextVisible(bool value) { Set(m_parameters.m_stepTextVisible, value); }
    void SetParameterBarPastWeight(float value) { Set(m_parameters.m_barPastWeight, value); }
    void SetParameterBarPastVisible(bool value) { Set(m_parameters.m_barPastVisible, value); }
    void SetParameterBarFutureVisible(bool value) { Set(m_parameters.m_barFutureVisible, value); }
    void SetParameterSelectionVisible(bool value) { Set(m_parameters.m_selectionVisible, value); }
    void SetParameterTimerActive(bool value) { Set(m_parameters.m_timerActive, value); }
    void SetParameterScoreVisible(bool value) { Set(m_parameters.m_scoreVisible, value); }
    void SetParameterBackgroundColorCooldown(Color value) { Set(m_parameters.m_backgroundColorCooldown, value); }
    void SetParameterBackgroundColorClaim(Color value) { Set(m_parameters.m_backgroundColorClaim, value); }
    void SetParameterBackgroundColorActive(Color value) { Set(m_parameters.m_backgroundColorActive, value); }
    void SetParameterBackgroundOwnLevel(Color value) { Set(m_parameters.m_backgroundOwnLevel, value); }
    void SetParameterScoreMargins(Bounds value) { Set(m_parameters.m_scoreMargins, value); }
    void SetParameterTimerBackgroundColor(Color value) { Set(m_parameters.m_timerBackgroundColor, value); }

    Exposed<Image> BaseElementGraphics;
    // The reward, timer and score texts have no parameters in this struct, so they are changed
    // through these three parts.
    Exposed<ZVTextFloatingRewardUIA> ZVTextFloatingReward;
    Exposed<ZVTextTimerUIA> ZVTextTimer;
    Exposed<ZVTextHeaderUIA> ZVTextHeader;
};

}  // namespace Scrimlands

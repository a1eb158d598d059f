#pragma once

#include "game/layouts/run/ScoreUIA.h"
#include "game/layouts/timers/TimerUIA.h"
#include "game/layouts/tutorial/TutorialMentorPopups.h"

namespace Scrimlands {

struct HudParams {
    float m_tiltLeftScale = 0.8f;
    float m_tiltRightScale = 0.8f;
    float m_skillButtonScale = 1;
    std::string m_fTUEActionLocalId = "hold_down_for_speed";
    bool m_fTUEActive = false;
    bool m_fTUEShowAction = false;
    bool m_fTUEShowTilt = false;
    std::string m_fTUETiltLocalId = "tilt_for_balance_and_flips";
    std::string m_tiltImage = "images/ftue_tilt_bmx";
    std::string m_actionImage = "images/ftue_speed_bmx";
    bool m_tutorialVisible = false;
};

/// What lies over the track during a run: the score, the touch controls, the combo and the tutorial's hints.
class HudUIA : public ParameterizedAssembly<HudParams> {
public:
    explicit HudUIA(UIElement parent = {}, Params params = {});

    void SetParameterTiltLeftScale(float value) { Set(m_parameters.m_tiltLeftScale, value); }
    void SetParameterTiltRightScale(float value) { Set(m_parameters.m_tiltRightScale, value); }
    void SetParameterSkillButtonScale(float value) { Set(m_parameters.m_skillButtonScale, value); }
    void SetParameterFTUEActionLocalId(const std::string& value) { Set(m_parameters.m_fTUEActionLocalId, value); }
    void SetParameterFTUEActive(bool value) { Set(m_parameters.m_fTUEActive, value); }
    void SetParameterFTUEShowAction(bool value) { Set(m_parameters.m_fTUEShowAction, value); }
    void SetParameterFTUEShowTilt(bool value) { Set(m_parameters.m_fTUEShowTilt, value); }
    void SetParameterFTUETiltLocalId(const std::string& value) { Set(m_parameters.m_fTUETiltLocalId, value); }
    void SetParameterTiltImage(const std::string& value) { Set(m_parameters.m_tiltImage, value); }
    void SetParameterActionImage(const std::string& value) { Set(m_parameters.m_actionImage, value); }
    void SetParameterTutorialVisible(bool value) { Set(m_parameters.m_tutorialVisible, value); }

    /// The jam's countdown hangs from the middle of the top edge. Where the screen is too narrow for it beside the
    /// score, it moves to the right, below the score block and the pause button, instead of covering the score's
    /// digits; called once a frame.
    void KeepTimerClearOfScore();

    Exposed<UIElement> FloaterContainer;
    Exposed<ScoreUIA> Score;
    Exposed<UIElement> ComboTextList;
    Exposed<ZVContainerTutorialMentorPopupMiniUIA> ZVContainerTutorialMentorPop;
    Exposed<TimerUIA> Timer;
};

}  // namespace Scrimlands

#pragma once

#include "framework/app/ui/VisualState.h"
#include "game/layouts/run/HudUIA.h"

namespace Pravix {
class ElementAnimation;
}

namespace Scrimlands {

class GameplayRun;
class PlayState;
class ScoreMultiplier;
class SpotIngameUI;
class Trick;
class TrickCombo;
class TrickFloaterUI;
class TrickIndicatorUI;
class TrickNameIngameUI;
struct PlayerInput;

/// The screen of a run in progress: turns the touch controls into the rider's input, and shows the total and best
/// scores, the rank-trial line, the combo's trick names, the trick indicator over the rider and the cards of the lane's
/// spots. A new one is made for every start, restart and resume of a run.
class HudState : public Tolvex::VisualState<HudUIA> {
public:
    explicit HudState(PlayState& playState);

    std::optional<std::string> GetStateIDForAnalytics() const override;

    /// The total shown in the score field.
    int TotalScore() const { return m_totalScore; }
    TrickIndicatorUI* TrickIndicator() const { return m_trickIndicator.Get(); }
    /// The card of a spot of the lane, null once destroyed.
    SpotIngameUI* SpotUI(int index) const;
    int ActiveSpotIndex() const { return m_activeSpotIndex; }
    int ActiveGrindSpotIndex() const { return m_activeGrindSpotIndex; }
    /// The trick names of the current combo, "+" separators included.
    int TrickNameCount() const;

    // Touch controls; each edits the rider's input.
    void StartTiltRight();
    void EndTiltRight();
    void StartTiltLeft();
    void EndTiltLeft();
    void SkillButtonPress();
    void SkillButtonCancel();
    void SkillButtonRelease();
    void BrakeButtonPress();
    void BrakeButtonRelease();

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

private:
    void BindControls();
    void ShowScores();
    void ShowChallenge();
    void BuildScorePulse();
    void BuildSpotCards();
    void StartJamTimer();
    void ListenToRun();
    void StopListeningToRun();

    void EditInput(const std::function<void(PlayerInput&)>& edit);
    void Steer(float delta);

    void OnComboStarted(const TrickCombo& combo);
    void OnComboCompleted(const TrickCombo& combo);
    void OnTrickStarted(const TrickCombo& combo);
    void OnTrickCompleted(const TrickCombo& combo);
    void OnBackFlipScored(int score, ScoreMultiplier multiplier);
    void OnFrontFlipScored(int score, ScoreMultiplier multiplier);
    void OnManualInitialized();
    void OnManualScored(int score, ScoreMultiplier multiplier);
    void OnGrindInitialized(const Ptr<Trick>& grind);
    void OnGrindScored(int score, ScoreMultiplier multiplier);
    void OnSlideInitialized();
    void OnSlideScored(int score, ScoreMultiplier multiplier);
    void OnSpotChange(int index);
    void OnGrindSpotChange(int index);

    /// The distance line and the score of a manual, grind or slide hang under the rider, and with the rider low on the
    /// screen they stand in the row of the combo's names, or rise and pop there when the score is banked: the names
    /// wait out of sight until those have faded or flown clear.
    void KeepComboNamesClearOfMoveTexts(bool step = false);
    /// Whether the text, grown by the factor about its middle, is drawn over one of the names.
    static bool Reaches(UIElement text, float growth, UIElement names);
    void AddToTotalScore(int score);
    TrickNameIngameUI& AddTrickName(const std::string& name);
    void ClearTrickNames();
    GameplayRun* Run() const;

    Weak<PlayState> m_playState;
    Ptr<TrickIndicatorUI> m_trickIndicator;
    int m_totalScore = 0;
    Weak<Pravix::ElementAnimation> m_totalScoreAnimation;
    std::vector<Weak<SpotIngameUI>> m_spotUIs;
    int m_activeSpotIndex = -1;
    int m_activeGrindSpotIndex = -1;
    Weak<Pravix::ElementAnimation> m_comboTextFade;
    int m_trickCount = 0;
    /// HUD steps since a move's text last stood on the combo's names.
    int m_stepsComboNamesClear = 0;
    Weak<TrickNameIngameUI> m_currentTrickName;
    std::vector<Weak<TrickNameIngameUI>> m_trickNames;
    Weak<TrickFloaterUI> m_activeTrickFloater;
};

}  // namespace Scrimlands

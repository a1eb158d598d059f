#pragma once

#include "game/layouts/run/Floaters.h"
#include "game/menus/BaseUI.h"

namespace Pravix {
class ElementAnimation;
class SyncPosition;
}  // namespace Pravix

namespace Scrimlands {

class IPlayer;
class ScoreFloaterUI;
class ScoreMultiplier;
class TrickCombo;
enum class ManualType;

/// A flip's name and score, popping in beside the rider and fading out.
class TrickFloaterUI : public BaseUI<TrickFloaterUIA> {
public:
    TrickFloaterUI(UIElement parent, const std::string& text, int score);

    ScoreFloaterUI* ScoreFloater() const { return m_scoreFloater.Get(); }

    /// Waits, fades out, calls back and destroys itself.
    void Fade(Action callback);
    /// Flies the score into the target once the pop-in has finished, and destroys itself.
    void Score(int finalScore, ScoreMultiplier multiplier, UIElement flyTarget, Action callback);

    /// Whether the name and the score are still popping in.
    bool PoppingIn() const;
    /// How far the score reaches below its size at rest, in shares of its height: all of its pop-in until the pop has
    /// peaked, then as far as it is drawn now, and nothing once the pop-in is over.
    float ScoreGrowth();

    /// When the pop-in has finished.
    Event<> OnAnimationFinished;

    static constexpr float FADE_WAIT = 0.5f;
    static constexpr float FADE_TIME = 0.3f;
    /// The name and the score pop in to this size.
    static constexpr float POP_SCALE = 2;
    /// Between the name of a flip and that of the one before it, moved aside.
    static constexpr float STACK_GAP = 24;

private:
    Weak<ScoreFloaterUI> m_scoreFloater;
    Weak<Pravix::ElementAnimation> m_animation;
    Ptr<Pravix::Driver<Float2>> m_scoreScale;
    /// The largest size at which the score has been seen during its pop-in.
    float m_scorePeak = 0;
};

/// The widgets that follow the rider during a run: the ring that times a trick, the combo's running score, the style
/// bonus, the distance and score of a manual, grind or slide, and the flips' floaters.
class TrickIndicatorUI : public BaseUI<TrickTimeFloaterUIA> {
public:
    /// Scored floaters fly into `totalScoreElement`.
    TrickIndicatorUI(UIElement parent, IPlayer* player, UIElement totalScoreElement);

    ScoreFloaterUI* ComboScoreFloater() const { return m_comboScoreFloater.Get(); }

    void ComboStarted();
    /// A combo that was open before this indicator existed (a run resumed in mid-air): its floater shows what the
    /// combo has gathered so far, the trick still running included, as if it had been followed from the start.
    void ResumeCombo(const TrickCombo& combo);
    void TrickStarted(const TrickCombo& combo);
    void TrickCompleted(const TrickCombo& combo);
    void ScoreBackFlip(int score, ScoreMultiplier multiplier);
    void ScoreFrontFlip(int score, ScoreMultiplier multiplier);
    /// Flies the combo's floater into the total; nothing without one.
    void ComboCompleted(int score, ScoreMultiplier multiplier, Action callback);

    void ManualStarted(ManualType type);
    void GrindStarted(const std::string& grindName);
    void SlideStarted();
    void DoManual(int distance, int score);
    void DoGrind(int distance, int score);
    void DoSlide(int distance, int score);
    void ScoreManual(int finalScore, ScoreMultiplier multiplier, Action callback);
    void ScoreGrind(int finalScore, ScoreMultiplier multiplier, Action callback);
    void ScoreSlide(int finalScore, ScoreMultiplier multiplier, Action callback);
    /// A text of a manual, grind or slide under the rider, with the factor by which a pop under way may yet grow it.
    struct MoveText {
        UIElement text;
        float growth = 1;
    };
    /// What is drawn of manuals, grinds and slides under the rider now: the distance line until it has faded out, the
    /// running score of each move, and the number of the last banked one while it rises, pops and flies to the total.
    std::vector<MoveText> MoveTexts() const;

    /// Keeps the flips' floaters that stand now clear of the rider: they rise above the top of his head as he is drawn,
    /// and the combo's score and style bonus make way for them above. Run at every flip and every HUD step.
    void KeepFlipsClearOfRider();

    /// Runs the ring, shrinking from twice its size over the time.
    void StartTimeIndicator(float time);
    /// Hides the ring when no ring animation is alive.
    void HideTimeIndicator();
    void ShowTimeIndicator();

    /// The rider's anchor in the world, fetched anew when there is a rider.
    float3 FetchWorldPosition();
    /// The anchor on the screen.
    Float2 GetPosition();

    static constexpr float PULSE_UP_TIME = 0.09f;
    static constexpr float PULSE_DOWN_TIME = 0.12f;
    static constexpr float COUNTER_FADE_TIME = 0.8f;
    /// How far the head, helmet and hair reach above the head's bone, in metres.
    static constexpr float HEAD_TOP = 0.4f;
    /// Between the rider's top and the lowest reach of a flip's score, at the height of its pop-in.
    static constexpr float RIDER_ROOM = 12;
    /// How far the combo's score and style bonus make way while a flip's floater stands under them: a flip's name at
    /// twice its size reaches that far above its row, into the combo's pulse and the bonus's lettering. Pulses of the
    /// combo's score that run at once add how much further they reach.
    static constexpr float FLIP_NAME_ROOM = 44;
    /// The share of the way back that the combo's score goes in each HUD step once the flips have gone.
    static constexpr float COMBO_RETURN_RATE = 0.15f;

private:
    /// One of manual, grind and slide.
    struct Move {
        Weak<Pravix::ElementAnimation> textFadeAnimation;
        Weak<Pravix::ElementAnimation> scaleAnimation;
        Weak<ScoreFloaterUI> scoreFloater;
    };

    void StartMove(Move& move, const std::string& label);
    void UpdateMove(Move& move, int distance, int score);
    void ScoreMove(Move& move, int finalScore, ScoreMultiplier multiplier, Action callback);
    void ShowStyleBonus(int styleScore, float time, const std::string& color);
    void ScoreFlip(const std::string& textId, int score);
    ScoreFloaterUI& ComboFloater();
    /// How much further down than one pulse lets it the combo's score reaches now, drawn by pulses that run at once.
    float ComboPulsesOverreach() const;
    /// The screen height of the top of the rider as drawn, head, helmet and raised hands included; none without one.
    std::optional<float> RiderTopOnScreen() const;

    Weak<IPlayer> m_player;
    Pravix::SyncPosition* m_syncPosition = nullptr;
    float3 m_worldPosition{};
    Weak<Pravix::ElementAnimation> m_scaleAnimation;
    UIElement m_totalScoreElement;
    Move m_manual;
    Move m_grind;
    Move m_slide;
    Weak<ScoreFloaterUI> m_comboScoreFloater;
    /// The last combo's floater, from its banking until it has landed in the total.
    Weak<ScoreFloaterUI> m_bankedComboFloater;
    /// The last manual's, grind's or slide's floater, from its banking until it has landed in the total.
    Weak<ScoreFloaterUI> m_bankedMoveFloater;
    /// How far the flips that stand now have risen over their row to clear the rider. It only grows while they stand,
    /// so that they do not bob as he crouches and stands up, and goes back to 0 when the last is gone.
    float m_flipLift = 0;
    /// The part of the lift that the flips' scores need at their size at rest, the highest that the rider has reached
    /// while they stand: it only grows, so that the scores do not bob as he crouches and stands up.
    float m_flipRestLift = 0;
    /// The flips' floaters that may still stand.
    std::vector<Weak<TrickFloaterUI>> m_flips;
};

}  // namespace Scrimlands

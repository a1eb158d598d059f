#pragma once

#include "game/layouts/run/Floaters.h"
#include "game/menus/BaseUI.h"

namespace Pravix {
class ElementAnimation;
class TransformModifier;
}  // namespace Pravix

namespace Scrimlands {

class ScoreMultiplier;

/// A running score beside the rider. Once banked it shows its multiplier, pops the final number and flies into a
/// target element, where it calls back and disappears. Its layout owns it.
class ScoreFloaterUI : public BaseUI<ScoreFloaterUIA> {
public:
    explicit ScoreFloaterUI(UIElement parent);

    /// The score towards which a count-up runs.
    int Score() const { return m_score; }
    /// The number shown now.
    int ScoreUI() const { return m_scoreUI; }

    /// Shows the score at once.
    void SetScore(int score);
    /// Shows the number truncated toward zero.
    void SetScoreUI(float value);
    /// Shown at once, or reached by the running count-up.
    void AddScore(int score);
    /// Counts up from the shown number to the new total over the time.
    void AddScore(int score, float time);
    void DestroyCounterAnimation();
    bool IsCounting() const;
    /// A short pulse of the score.
    void Highlight();
    /// How large the pulses under way may yet draw the score, as a share of its size at rest: each counts at its peak
    /// until it has reached it, then at its size now. Pulses that run at once each scale it, so it is drawn at the
    /// product of their sizes.
    float PulseReach() const;
    /// Banks the score and flies into the target; the floater destroys itself at the end.
    void Scored(int finalScore, ScoreMultiplier multiplier, UIElement flyTarget, Action callback);

    /// When a banked floater has landed in the target, just before it destroys itself.
    Event<> OnLanded;

    // The banking sequence.
    static constexpr float RISE_TIME = 0.5f;
    static constexpr float RISE_FACTOR = 0.6f;
    static constexpr float PULSE_UP_TIME = 0.06f;
    static constexpr float PULSE_DOWN_TIME = 0.18f;
    static constexpr float PULSE_SCALE = 1.8f;
    static constexpr float MULTIPLIER_SLIDE_TIME = 0.15f;
    static constexpr float FLIGHT_TIME = 0.3f;

private:
    /// A pulse of the score, from a highlight or the banking.
    struct Pulse {
        Weak<Pravix::ElementAnimation> animation;
        Ptr<Pravix::Driver<Float2>> scale;
        bool peaked = false;
    };

    void Fly(UIElement flyTarget, float rise);
    void ShowNumber(int value);
    /// Keeps the pulse, which grows the score to its peak on the track up to the call that this returns.
    Action TrackPulse(Pravix::ElementAnimation& animation, Ptr<Pravix::Driver<Float2>> scale);

    Pravix::TransformModifier* m_transformModifier = nullptr;
    Weak<Pravix::ElementAnimation> m_counterAnimation;
    int m_score = 0;
    int m_scoreUI = 0;
    std::vector<Pulse> m_pulses;
};

}  // namespace Scrimlands

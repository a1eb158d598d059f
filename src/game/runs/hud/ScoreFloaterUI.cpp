/*
 * Draws a score that counts up, pulses and is at last banked into a target element. m_score is the
 * total and m_scoreUI the number on screen, which lags behind while a count-up runs. Highlight and
 * Scored register their pulses through TrackPulse, from which PulseReach works out how large the
 * score may still be drawn. Scored queues the whole banking on one animation, whose end raises
 * OnLanded and destroys the floater. Animation callbacks hold weak pointers or checked elements,
 * since they may run after their target has gone.
 */
#include "game/runs/hud/ScoreFloaterUI.h"

#include "game/runs/scoring/TrickCombo.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/layout/Rulers.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {

namespace {

const Color BANK_COLOR = "FF6500";
const Color MULTIPLIED_COLOR = "FFD05D";
const Color FINAL_COLOR = "FA7D1B";
const Color HIGHLIGHT_COLOR = "8FFF3F";

/// A task that sets a text's colour.
Callback<void()> SetColorOf(Text& text, Color color) {
    return [weak = Weak<Text>(&text), color] {
        if (Text* graphics = weak.Get()) graphics->SetColor(color);
    };
}

}  // namespace

ScoreFloaterUI::ScoreFloaterUI(UIElement parent) : BaseUI(parent) {
    m_transformModifier = &UIA()->BaseElement().CreateModifier<TransformModifier>();
    UIA()->Multiplier().SetVisibility(false);
    ShowNumber(0);
}

void ScoreFloaterUI::ShowNumber(int value) {
    m_scoreUI = value;
    if (ScoreFloaterUIA* layout = UIA()) layout->ScoreGraphics().SetContent(value);
}

void ScoreFloaterUI::SetScore(int score) {
    m_score = score;
    ShowNumber(score);
}

void ScoreFloaterUI::SetScoreUI(float value) {
    ShowNumber(int(value));
}

bool ScoreFloaterUI::IsCounting() const {
    return m_counterAnimation && !m_counterAnimation->IsDestroyed();
}

void ScoreFloaterUI::AddScore(int score) {
    m_score += score;
    // During a count-up only the total changes here: the tween reads m_score at each step and so
    // ends on the new total.
    if (!IsCounting()) ShowNumber(m_score);
}

void ScoreFloaterUI::AddScore(int score, float time) {
    // The old count-up has to go first, or two animations would write the number in turn.
    DestroyCounterAnimation();
    if (!UIA()) return;
    // Starts from the number on screen, so that it does not jump. With 40 shown of a total of 100,
    // adding 50 counts from 40 to 150 and shows 95 halfway.
    const int start = m_scoreUI;
    m_score += score;
    ElementAnimation& counter = UIA()->BaseElement().CreateAnimation();
    m_counterAnimation = &counter;
    counter.Animation().AddTween01(0, time, [weak = Weak<ScoreFloaterUI>(this), start](float t) {
        if (ScoreFloaterUI* floater = weak.Get())
            floater->SetScoreUI(float(start) + float(floater->m_score - start) * t);
    });
    // Destroying the animation at its end turns IsCounting false; otherwise a later AddScore
    // without a time would not show its number.
    counter.Animation().Play(Bind(this, &ScoreFloaterUI::DestroyCounterAnimation));
}

void ScoreFloaterUI::DestroyCounterAnimation() {
    if (ElementAnimation* counter = m_counterAnimation.Get()) {
        if (!counter->IsDestroyed()) counter->Destroy();
    }
    m_counterAnimation = {};
}

void ScoreFloaterUI::Highlight() {
    ScoreFloaterUIA* layout = UIA();
    if (!layout) return;
    ElementAnimation& pulse = layout->BaseElement().CreateAnimation();
    // Each pulse gets a modifier of its own, so overlapping pulses multiply instead of overwriting
    // each other's scale.
    const Ptr<Driver<Float2>> scale = CreateScaleDriver(layout->Score().CreateModifier<TransformModifier>());
    Animation& animation = pulse.Animation();
    animation.AddTween(1, PULSE_UP_TIME, scale, Float2(PULSE_SCALE, PULSE_SCALE), Ease::IN_SINE);
    // Has to follow the growing tween directly: from this call on PulseReach reads the real scale
    // instead of assuming the peak.
    animation.AddActionCall(1, TrackPulse(pulse, scale));
    animation.AddActionCall(1, SetColorOf(layout->ScoreGraphics(), HIGHLIGHT_COLOR));
    animation.AddTween(1, PULSE_DOWN_TIME, scale, Float2(1, 1));
    animation.AddActionCall(1, SetColorOf(layout->ScoreGraphics(), Color::White));
    animation.Play(true);
}

Action ScoreFloaterUI::TrackPulse(ElementAnimation& animation, Ptr<Driver<Float2>> scale) {
    // Finished pulses are dropped whenever a new one is added, which keeps the list from growing
    // with every highlight.
    std::erase_if(m_pulses, [](const Pulse& pulse) { return !pulse.animation || pulse.animation->IsDestroyed(); });
    m_pulses.push_back({&animation, std::move(scale)});
    // Finds its pulse by animation rather than by index, since the cleanup above can shift the
    // entries before this runs.
    return [weak = Weak<ScoreFloaterUI>(this), at = Weak<ElementAnimation>(&animation)] {
        ScoreFloaterUI* floater = weak.Get();
        if (!floater) return;
        for (Pulse& pulse : floater->m_pulses)
            if (pulse.animation == at) pulse.peaked = true;
    };
}

float ScoreFloaterUI::PulseReach() const {
    float reach = 1;
    for (const Pulse& pulse : m_pulses) {
        if (!pulse.animation || pulse.animation->IsDestroyed() || pulse.scale->IsOrphaned()) continue;
        // A pulse still growing beside one that has shrunk to 1.2 gives 1.8 * 1.2 = 2.16.
        reach *= pulse.peaked ? pulse.scale->Get().y : PULSE_SCALE;
    }
    return reach;
}

void ScoreFloaterUI::Scored(int finalScore, ScoreMultiplier multiplier, UIElement flyTarget, Action callback) {
    ScoreFloaterUIA* layout = UIA();
    if (!layout) return;
    layout->MultiplierGraphics().SetContent(multiplier.ToString());
    const float rise = RISE_FACTOR * layout->BaseElement().Height();
    const Ptr<Driver<Float2>> offset = CreateOffsetDriver(*m_transformModifier);
    const Ptr<Driver<Float2>> scoreScale = CreateScaleDriver(layout->Score().CreateModifier<TransformModifier>());
    TransformModifier& multiplierModifier = layout->Multiplier().CreateModifier<TransformModifier>();
    const Ptr<Driver<Float2>> multiplierOffset = CreateOffsetDriver(multiplierModifier);
    const Ptr<Driver<Float2>> multiplierScale = CreateScaleDriver(multiplierModifier);
    // The way from the multiplier's centre to the score's, measured before anything moves; the
    // slide along it ends on the score.
    const Float2 slide = layout->Score().Center() - layout->Multiplier().Center();

    ElementAnimation& banking = layout->BaseElement().CreateAnimation();
    // Registered before the animation plays, so PulseReach counts the coming peak during the rise
    // and the multiplier's steps too.
    const Action peaked = TrackPulse(banking, scoreScale);
    Animation& animation = banking.Animation();
    animation.AddTween(0, RISE_TIME, offset, Float2(0, rise));
    Text& score = layout->ScoreGraphics();
    animation.AddActionCall(1, SetColorOf(score, BANK_COLOR));
    // A multiplier of 1 skips this part. Otherwise it adds 0.06 + 0.18 + 0.15 = 0.39 s to track 1
    // before the score's own pulse of 0.24 s.
    if (multiplier.Value() > 1) {
        const UIElement multiplierElement = layout->Multiplier();
        // Scaled to nothing before it is made visible, so that it does not flash at full size.
        animation.AddSet(1, multiplierScale, Float2(0, 0));
        animation.AddActionCall(1, [multiplierElement] {
            if (multiplierElement) multiplierElement.SetVisibility(true);
        });
        animation.AddTween(1, PULSE_UP_TIME, multiplierScale, Float2(PULSE_SCALE, PULSE_SCALE));
        animation.AddTween(1, PULSE_DOWN_TIME, multiplierScale, Float2(1, 1));
        animation.AddTween(1, MULTIPLIER_SLIDE_TIME, multiplierOffset, slide);
        animation.AddActionCall(1, SetColorOf(score, MULTIPLIED_COLOR));
        animation.AddActionCall(1, [multiplierElement] {
            if (multiplierElement) multiplierElement.SetVisibility(false);
        });
    }
    animation.AddTween(1, PULSE_UP_TIME, scoreScale, Float2(PULSE_SCALE, PULSE_SCALE), Ease::IN_SINE);
    animation.AddActionCall(1, peaked);
    // The number changes at the peak of the pulse. Only the shown number is replaced; m_score
    // keeps the total from before the multiplier.
    animation.AddActionCall(1, [weak = Weak<ScoreFloaterUI>(this), finalScore] {
        if (ScoreFloaterUI* floater = weak.Get()) {
            floater->ShowNumber(finalScore);
            if (floater->UIA()) floater->UIA()->ScoreGraphics().SetColor(FINAL_COLOR);
        }
    });
    animation.AddTween(1, PULSE_DOWN_TIME, scoreScale, Float2(1, 1));
    // Fly rewrites the offset that the next tween brings back to zero, so it belongs between the
    // rise and the flight.
    animation.AddActionCall([weak = Weak<ScoreFloaterUI>(this), flyTarget, rise] {
        if (ScoreFloaterUI* floater = weak.Get()) floater->Fly(flyTarget, rise);
    });
    animation.AddTween(0, FLIGHT_TIME, offset, Float2(0, 0), Ease::IN_SINE);
    if (callback) animation.AddActionCall(std::move(callback));
    animation.Play(true, [weak = Weak<ScoreFloaterUI>(this)] {
        if (ScoreFloaterUI* floater = weak.Get()) {
            // Raised while the floater still exists, so that listeners can reveal what waited for
            // its landing.
            floater->OnLanded.Raise();
            floater->Destroy();
        }
    });
}

void ScoreFloaterUI::Fly(UIElement flyTarget, float rise) {
    ScoreFloaterUIA* layout = UIA();
    // Without a target the floater keeps its parent, and the flight tween merely lowers it to
    // where it began.
    if (!layout || !flyTarget) return;
    const UIElement base = layout->BaseElement();
    const float height = base.Height();
    // Pins the height to its present value before the parent changes.
    if (ClampSize* rule = base.GetRulerV<ClampSize>()) rule->SetSizeLimit(height, height);
    const Float2 before = base.ScreenCenter();
    base.AttachParent(flyTarget);
    const Float2 after = base.ScreenCenter();
    // Changing the parent moves the element on screen. The difference, in the target's layout
    // units, is added to the rise that the modifier already holds, so nothing jumps: a shift of
    // (30, -200) with a rise of 60 gives the offset (30, -140).
    const Float2 shift = flyTarget.ToLayoutPosition(before - after);
    m_transformModifier->SetOffset(shift.x, rise + shift.y);
}

}  // namespace Scrimlands

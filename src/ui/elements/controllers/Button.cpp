/*
 * Gives a button its pressed look and runs its click. Mouse and touch listeners share the three
 * handlers below, which drive two scale animations on one transform modifier. The animations are
 * built lazily from the settings, so a changed setting destroys its animation and the next press
 * builds it again. At the start of a press or release the opposite animation is paused, since both
 * write the same scale.
 */
#include "ui/elements/controllers/Button.h"

#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/input/MouseListeners.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/elements/layout/Modifiers.h"

namespace Pravix {

void Button::Tween::Replay() const {
    if (!IsNullOrDestroyed(animation)) animation->Animation().Replay();
}

void Button::Tween::Pause() const {
    if (!IsNullOrDestroyed(animation)) animation->Animation().Pause();
}

void Button::SetClickActionKey(std::string key, std::any data) {
    // The one-argument overload leaves the old data in place, so setting a key alone keeps sending
    // the earlier data.
    SetClickActionKey(std::move(key));
    SetClickActionData(std::move(data));
}

template <class T>
void Button::Change(Tween& tween, T& setting, T value) {
    // The exchange stores the new value and yields the old one, so setting a press duration of
    // 0.032 over the default 0.032 touches nothing.
    if (std::exchange(setting, value) == value) return;
    TryToDestroy(tween.animation);
    ResetScale();
}

void Button::SetPressScale(Float2 scale) {
    Change(m_press, m_press.scale, scale);
}

void Button::SetPressDuration(float duration) {
    Change(m_press, m_press.duration, duration);
}

void Button::SetPressEase(Ease ease) {
    Change(m_press, m_press.ease, ease);
}

void Button::SetReleaseDuration(float duration) {
    Change(m_release, m_release.duration, duration);
}

void Button::SetReleaseEase(Ease ease) {
    Change(m_release, m_release.ease, ease);
}

void Button::OnInitialize() {
    const Action press = Bind(this, &Button::OnPress);
    const Action release = Bind(this, &Button::OnRelease);
    const Action cancel = Bind(this, &Button::OnInputCancel);
    m_mouseListener = &Element().CreatePointerListener<ClickListener>(press, release, cancel);
    m_touchListener = &Element().CreatePointerListener<TouchClickListener>(press, release, cancel);
    m_modifier = &Element().CreateModifier<TransformModifier>();
    m_modifier->SetAffectsInputs(false);
}

void Button::InitAnimations() {
    if (IsNullOrDestroyed(m_modifier)) return;
    for (Tween* tween : {&m_press, &m_release}) {
        // Only the animation that a changed setting destroyed is rebuilt; the other is kept.
        if (!IsNullOrDestroyed(tween->animation)) continue;
        tween->animation = &Element().CreateAnimation(tween->id);
        tween->animation->Animation().AddTween(0, tween->duration, m_modifier->ScaleDriver(), tween->scale,
                                               tween->ease);
    }
}

void Button::ResetScale() {
    if (m_modifier) m_modifier->SetScale(1);
}

void Button::OnPress() {
    InitAnimations();
    m_release.Pause();
    m_press.Replay();
}

void Button::OnRelease() {
    m_press.Pause();
    m_release.Replay();
    // A copy runs, since the action may replace itself or destroy the button.
    if (const Action action = m_clickAction) action();
    // Key and data are read after the action has run, so a change that the action makes to them
    // already counts for this click.
    SendAction(m_clickActionKey, m_clickActionData);
}

void Button::OnInputCancel() {
    m_press.Pause();
    m_release.Pause();
    ResetScale();
}

void Button::OnEnable() {
    Element().SetInteractability(true);
}

void Button::OnDisable() {
    Element().SetInteractability(false);
}

void Button::OnCancel() {
    m_mouseListener->Cancel();
    m_touchListener->Cancel();
}

void Button::OnDestroy() {
    Element().RemovePointerListener(m_mouseListener);
    Element().RemovePointerListener(m_touchListener);
    TryToDestroy(m_press.animation);
    TryToDestroy(m_release.animation);
    TryToDestroy(m_modifier);
    // Dropping the action and the data frees whatever they hold.
    m_clickAction = nullptr;
    m_clickActionData.reset();
    Controller::OnDestroy();
}

}  // namespace Pravix

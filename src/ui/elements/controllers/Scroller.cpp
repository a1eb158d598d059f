/*
 * Turns drags, wheel steps and requested positions into an offset of the element's viewport. Input
 * and setters move nothing themselves: they leave a delta or a pending position, which the update
 * loop applies after refitting the axes to the content. A released scroller then coasts and
 * returns to its edge before the offset is written. The scrollers share a weak reservation, a weak
 * lock and a cancel counter, through which one of them or an outside object can stop the others.
 */
#include "ui/elements/controllers/Scroller.h"

#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/input/MouseListeners.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/core/runtime/Updatable.h"
#include "ui/elements/graphics/Viewport.h"

namespace Pravix {

namespace {

// The frame time that the damping multiplier is given for.
constexpr float DAMPING_FRAME_TIME = 0.016666f;
constexpr float GO_TO_ELEMENT_TIME = 0.2f;

// What all scrollers share. It is held weakly, so that nothing outlasts a restart.
Weak<Scroller> g_reserved;
Weak<Object> g_lockObject;
uint32_t g_cancelCounter = 0;

Float2 Clamp01(Float2 value) {
    return {std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f)};
}

}  // namespace

// Nobody is told directly: a scroller notices when CheckIfCanceled next compares its own snapshot
// with the counter.
void Scroller::CancelAll() {
    ++g_cancelCounter;
}

void Scroller::Lock(Object* holder) {
    // Locks do not nest. A second call is refused even for the present holder, so a single Release
    // frees the lock.
    if (IsLocked()) return D::L("Scroll already locked!");
    g_lockObject = holder;
}

void Scroller::Release(const Object* holder) {
    // A lock whose holder is gone counts as unlocked, so any caller may clear the stale reference.
    if (IsLocked() && g_lockObject != holder) return D::L("Scroll locked with another object!");
    g_lockObject.Reset();
}

bool Scroller::IsLocked() {
    return !IsNullOrDestroyed(g_lockObject);
}

bool Scroller::IsReservedOrLocked() const {
    return (g_reserved && g_reserved.Get() != this) || IsLocked();
}

void Scroller::GiveUpReservation() {
    // Released scrollers call this in every update, so it must leave another scroller's
    // reservation alone.
    if (g_reserved.Get() == this) g_reserved.Reset();
}

void Scroller::OnInitialize() {
    // The counter may already have moved before this scroller existed; without the snapshot its
    // first update would look like a cancel.
    m_cancelNumber = g_cancelCounter;
    m_scrollListener =
        &Element().CreatePointerListener<Pravix::ScrollListener>(Bind(this, &Scroller::WheelScroll), true);
    m_dragListener = &Element().CreatePointerListener<TouchDragListener>(
        Bind(this, &Scroller::InitDrag), Bind(this, &Scroller::Drag), Bind(this, &Scroller::EndDrag));
    // Running after the UI animations lets a position set by a GoTo tween take effect in the same
    // frame.
    m_updateLoop = New<UpdateLoop>(fmt::format("Scroller{}", ComponentId()), Bind(this, &Scroller::Update),
                                   UpdateSlot::AFTER_UI_ANIMATIONS_4, false);
}

void Scroller::OnEnable() {
    Element().SetInteractability(true);
}

void Scroller::OnDisable() {
    Element().SetInteractability(false);
}

void Scroller::OnCancel() {
    m_cancelNumber = g_cancelCounter;
    m_scrollListener->Cancel();
    m_dragListener->Cancel();
    // With no drag held, EndDrag is skipped, so cancelling an idle scroller does not measure a
    // flick again.
    if (!m_released) EndDrag();
}

void Scroller::OnDestroy() {
    CancelGoTo();
    m_updateLoop->Destroy();
    GiveUpReservation();
    Element().RemovePointerListener(m_scrollListener);
    Element().RemovePointerListener(m_dragListener);
    Controller::OnDestroy();
}

void Scroller::SetBoth(float ScrollAxis::*field, Float2 value) {
    m_axes.x.*field = value.x;
    m_axes.y.*field = value.y;
}

void Scroller::SetAxle(bool horizontal, bool vertical) {
    // UpdateMovement skips fitting while the bounds are unchanged, so switching an axis has to
    // drop the remembered pair.
    if (horizontal != HorizontalEnabled() || vertical != VerticalEnabled()) m_fittedBounds.reset();
    m_axes.x.enabled = horizontal;
    m_axes.y.enabled = vertical;
}

UIElement Scroller::Content() const {
    return IsDestroyed() ? UIElement() : Element().GetChildAt(0);
}

Float2 Scroller::Movement() {
    // Refits at once, so the answer does not wait for the next update. It is zero without content,
    // or when the content or the element is inactive.
    return UpdateMovement() ? Both(&ScrollAxis::range) : Float2();
}

bool Scroller::UpdateMovement() {
    const UIElement content = Content();
    if (!content || !content.IsActive() || !Element().IsActive()) return false;
    const std::pair bounds(content.Bounds(), Element().InnerBounds());
    if (bounds == m_fittedBounds) return true;
    m_fittedBounds = bounds;
    const auto& [whole, view] = bounds;
    m_axes.x.Fit(whole.left, whole.Width(), view.left, view.Width(), LeadingShare(m_horizontalAlignment));
    m_axes.y.Fit(whole.bottom, whole.Height(), view.bottom, view.Height(), LeadingShare(m_verticalAlignment));
    return true;
}

// Input

void Scroller::InitDrag() {
    // A press on a disabled scroller leaves m_released set from before, and Drag then ignores the
    // moves that follow.
    if (!Enabled()) return;
    CancelGoTo();
    m_totalDrag = {};
    m_thresholdPassed = m_released = false;
    // A fresh snapshot keeps a CancelAll from before the press from ending this drag.
    m_cancelNumber = g_cancelCounter;
}

void Scroller::Drag(Float2 screenDelta) {
    // This sticks for the rest of the drag: even if the lock is freed meanwhile, scrolling needs a
    // new press to clear the flag.
    if (!Enabled() || IsReservedOrLocked()) m_released = true;
    if (m_released || CheckIfCanceled()) return;

    // Content follows the finger, so the position runs against it: 10 layout units to the right
    // give a step of -10.
    const Float2 step = AlongEnabledAxes(-Element().ToLayoutScale(screenDelta));
    m_totalDrag += step;
    // The distance is summed with its sign, and the flag stays set once passed. Steps before that
    // are not made up: with a threshold of 30 and steps of 12, the third brings the sum to 36 and
    // scrolls by 12.
    m_thresholdPassed |= (HorizontalEnabled() && std::abs(m_totalDrag.x) > m_dragThreshold) ||
                         (VerticalEnabled() && std::abs(m_totalDrag.y) > m_dragThreshold);
    if (m_thresholdPassed) Scroll(step);
}

void Scroller::EndDrag() {
    CalculateForce();
    SetBoth(&ScrollAxis::lastDelta, {});
    m_released = true;
    GiveUpReservation();
}

void Scroller::WheelScroll(Float2 wheel) {
    if (!Enabled() || IsReservedOrLocked()) return;
    // Stops a running flick, which would otherwise add to the wheel's step.
    SetVelocity(0, 0);
    // Only the vertical sign is turned: at the default speed of 40, a wheel value of (1, 1) gives
    // (40, -40) before the axes are filtered.
    Scroll(AlongEnabledAxes({m_wheelSpeed.x * wheel.x, -m_wheelSpeed.y * wheel.y}));
}

Float2 Scroller::AlongEnabledAxes(Float2 step) const {
    if (m_lockOtherAxle && HorizontalEnabled() && VerticalEnabled()) {
        // Decided for each step, not for the whole drag: (3, -5) becomes (0, -5), and a tie goes
        // to the vertical axis.
        return std::abs(step.x) > std::abs(step.y) ? Float2(step.x, 0) : Float2(0, step.y);
    }
    return {HorizontalEnabled() ? step.x : 0, VerticalEnabled() ? step.y : 0};
}

// Leaves the step for the next update. Clicks are cancelled so that lifting the finger after a
// scroll does not also count as a click.
void Scroller::Scroll(Float2 step) {
    SetBoth(&ScrollAxis::delta, step);
    if (m_reserveScroll) g_reserved = this;
    TouchClickListener::CancelAllClicks();
}

void Scroller::CalculateForce() {
    m_axes.x.MeasureForce(m_flickMultiplier);
    m_axes.y.MeasureForce(m_flickMultiplier);
}

bool Scroller::CheckIfCanceled() {
    if (m_cancelNumber == g_cancelCounter) return false;
    Cancel();
    return true;
}

// The frame

void Scroller::Update() {
    // An element that takes no input never hears the finger lift, and would keep every other scroller still.
    if (!m_released && !Element().IsInteractable()) Cancel();
    // A wheel step has no end event, so its reservation is dropped here. This comes before the
    // activity check, or a scroller that turned inactive would keep the others still.
    if (m_released) GiveUpReservation();
    if (!Element().IsActive()) return;
    CheckIfCanceled();

    if (Enabled()) {
        UpdateMotion();
    } else {
        // While disabled, a requested position still reaches the axes, but the viewport is not
        // written. If nothing can be measured, the request is dropped.
        if (UpdateMovement()) ApplyPendingPosition();
        m_pendingPosition = m_pendingNormalized = std::nullopt;
    }
    // Also raised while disabled or at rest, but not while the element is inactive, for which
    // Update has already returned.
    OnScrollEvent.Raise(Both(&ScrollAxis::range), Both(&ScrollAxis::position));
}

void Scroller::UpdateMotion() {
    if (!m_released) CalculateForce();
    if (!UpdateMovement()) {
        // Forgetting the fitted bounds makes content that comes back with the same bounds be
        // fitted anew. A pending position is kept for that moment.
        m_axes.x.Clear();
        m_axes.y.Clear();
        m_fittedBounds.reset();
        return;
    }
    if (!m_released && IsReservedOrLocked()) Cancel();
    ApplyPendingPosition();

    const float deltaTime = PravixCore::Require().DeltaTimeUnscaled();
    // Makes damping independent of the frame rate: with 0.95, a frame twice as long as
    // DAMPING_FRAME_TIME gives 0.95 squared, about 0.90, like two short ones.
    const float damping = std::pow(m_dampMultiplier, deltaTime / DAMPING_FRAME_TIME);
    for (ScrollAxis* axis : {&m_axes.x, &m_axes.y}) {
        axis->ApplyDelta(!m_released);
        if (m_released) {
            axis->Coast(damping);
            // A return time of zero would divide by zero; a share of 1 stands for the whole way at
            // once.
            axis->ReturnToEdge(m_returnTime > 0 ? deltaTime / m_returnTime : 1);
        }
        axis->Normalize();
    }
    UpdateViewport();
}

void Scroller::ApplyPendingPosition() {
    // At most one of the two requests is set, since each setter clears the other's.
    for (const Axle axle : BOTH_AXLES) {
        if (m_pendingNormalized) Along(axle, m_axes).JumpToNormalized(Along(axle, *m_pendingNormalized));
        if (m_pendingPosition) Along(axle, m_axes).JumpTo(Along(axle, *m_pendingPosition));
    }
    m_pendingPosition = m_pendingNormalized = std::nullopt;
}

void Scroller::UpdateViewport() {
    Viewport* viewport = Element().Viewport();
    if (!viewport) return D::E("UI Elements containing Scroller controller must have viewport turned on.");
    const Float2 offset = Both(&ScrollAxis::zeroOffset) + Both(&ScrollAxis::position);
    if (HorizontalEnabled()) viewport->SetHorizontalOffset(offset.x);
    if (VerticalEnabled()) viewport->SetVerticalOffset(offset.y);
}

// Positions

void Scroller::SetPosition(Float2 position) {
    m_pendingPosition = position;
    m_pendingNormalized.reset();
}

void Scroller::SetPosition(float position, Axle axle) {
    Float2 both = Both(&ScrollAxis::position);
    Along(axle, both) = position;
    SetPosition(both);
}

void Scroller::SetNormalizedPosition(Float2 position) {
    // Clearing first makes NormalizedPosition answer from the axes, not from an older request.
    // Asking for the present position thus just withdraws that request.
    m_pendingPosition = m_pendingNormalized = std::nullopt;
    if (position != NormalizedPosition()) m_pendingNormalized = Clamp01(position);
}

void Scroller::SetNormalizedPosition(float position, Axle axle) {
    Float2 both = Both(&ScrollAxis::normalizedPosition);
    Along(axle, both) = position;
    SetNormalizedPosition(both);
}

Float2 Scroller::NormalizedPositionOf(UIElement element, float alignment) {
    const Float2 range = Movement();
    // Also covers missing content, for which Movement is zero, so Content() below is a real
    // element.
    if (range.IsZero()) return {};
    const Float2 spare = element.Size() - Element().InnerBounds().Size();
    // With a view 100 high, an element 20 high lying 200 above the content's bottom, and alignment
    // 1, the spare is -80 and the position 120. The view then ends at 220, the element's top. With
    // a range of 300 this normalizes to 0.4.
    const Float2 position = element.Position() - Content().Position() + spare * alignment;
    return Clamp01({range.x > 0 ? position.x / range.x : 0, range.y > 0 ? position.y / range.y : 0});
}

void Scroller::SetPosition(UIElement element, float alignment) {
    SetNormalizedPosition(NormalizedPositionOf(element, alignment));
}

void Scroller::SetVerticalPosition(UIElement element, float alignment) {
    SetVerticalNormalizedPosition(NormalizedPositionOf(element, alignment).y);
}

void Scroller::AlignInside(UIElement element) {
    if (HorizontalEnabled()) D::Todo("Scroller.AlignInside - Horizontal");
    if (!UpdateMovement() || !VerticalEnabled()) return;
    // The element's bottom edge as seen from the view's: one lying at 250 is at 150 when the
    // position is 100. If its top sticks out, the tops are aligned; if its bottom does, the
    // bottoms are; otherwise nothing moves.
    const float bottom = element.Y() - Content().Y() - Position().y;
    if (bottom + element.Height() > Element().Height()) {
        SetVerticalPosition(element, 1);
    } else if (bottom < 0) {
        SetVerticalPosition(element, 0);
    }
}

void Scroller::GoToPosition(Float2 position, float time, Ease ease) {
    GoTo(&Scroller::SetPosition, &Scroller::Position, position, time, ease);
}

void Scroller::GoToNormalizedPosition(Float2 position, float time, Ease ease) {
    // Clamped before the tween starts: a linear run from 0 to 1.5 would reach the end after two
    // thirds of the time and then stand still.
    GoTo(&Scroller::SetNormalizedPosition, &Scroller::NormalizedPosition, Clamp01(position), time, ease);
}

void Scroller::GoToElement(UIElement element, float alignment) {
    GoToNormalizedPosition(NormalizedPositionOf(element, alignment), GO_TO_ELEMENT_TIME);
}

void Scroller::GoTo(void (Scroller::*setter)(Float2), Float2 (Scroller::*getter)() const, Float2 target, float time,
                    Ease ease) {
    if (!Content()) return;
    // A held drag, an older tween and a flick would each work against the new tween, so all three
    // end before its starting value is read.
    if (!m_released) Cancel();
    CancelGoTo();
    SetVelocity(0, 0);

    m_goToElementAnimation = &Element().CreateAnimation();
    Animation& animation = m_goToElementAnimation->Animation();
    const auto driver = New<Driver<Float2>>(Bind(this, setter), Bind(this, getter));
    animation.AddTween(0, time, driver, driver->Get(), target, ease);
    animation.Play();
}

void Scroller::CancelGoTo() {
    TryToDestroy(m_goToElementAnimation);
}

}  // namespace Pravix

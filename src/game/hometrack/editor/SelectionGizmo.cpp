/*
 * Turns drags on the selection gizmo into events for whoever edits the item. Dragging the body
 * works with absolute positions: Press remembers where the gizmo was grabbed, and Drag places its
 * centre relative to the finger and reports it. The small handles instead scale each move's delta
 * into an increment and keep no state. Duplicate and remove act on release.
 */
#include "game/hometrack/editor/SelectionGizmo.h"

#include "framework/app/App.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {

namespace {

std::optional<Float2> TouchOf(const Pravix::TouchDragListener* listener) {
    if (!listener) return std::nullopt;
    return App::PravixCore()->Inputs().GetTouchPosition(listener->TouchId());
}

}  // namespace

SelectionGizmo::SelectionGizmo(UIElement _parent) : BaseUI(_parent) {
    EditorItemSelectionGizmoUIA& uia = *UIA();
    using Listener = Pravix::TouchDragListener;
    // The body alone needs a press handler, since its drag depends on where the finger went down.
    m_dragListener = &uia.BaseElement().CreatePointerListener<Listener>(Bind(this, &SelectionGizmo::Press),
                                                                        Bind(this, &SelectionGizmo::Drag), Action());

    // Handles pass an empty press action because their drags use only the delta.
    const auto handle = [this](EditorItemSelectionButtonUIA& button, void (SelectionGizmo::*move)(Float2)) {
        return &button.BaseElement().CreatePointerListener<Listener>(Action(), Bind(this, move), Action());
    };
    m_scaleListener = handle(uia.Scale(), &SelectionGizmo::ScaleDrag);
    m_rotateXListener = handle(uia.RotateX(), &SelectionGizmo::RotateXDrag);
    m_rotateYListener = handle(uia.RotateY(), &SelectionGizmo::RotateYDrag);
    m_rotateZListener = handle(uia.RotateZ(), &SelectionGizmo::RotateZDrag);
    m_moveZListener = handle(uia.MoveZ(), &SelectionGizmo::MoveZDrag);

    // These act when the finger that pressed them lifts.
    uia.Duplicate().BaseElement().CreatePointerListener<Listener>(Action(), nullptr,
                                                                  Bind(this, &SelectionGizmo::Duplicate));
    uia.Remove().BaseElement().CreatePointerListener<Listener>(Action(), nullptr, Bind(this, &SelectionGizmo::Remove));
}

Float2 SelectionGizmo::GetPosition() const {
    return UIA()->BaseElement().ScreenCenter();
}

void SelectionGizmo::SetPosition(Float2 _screenPosition) {
    const UIElement base = UIA()->BaseElement();
    // Both points are in layout coordinates before subtracting, as MoveOffset takes a shift and
    // not a position. OnMove is not raised here, so placing the gizmo from code does not report a
    // move.
    const Float2 difference = base.ToLayoutPosition(_screenPosition) - base.Center();
    UIA()->BaseElementModifier().MoveOffset(difference);
}

void SelectionGizmo::Press() {
    const std::optional<Float2> touch = TouchOf(m_dragListener);
    // With the centre at (100, 200) and the finger at (110, 195) this is (10, -5). Without a touch
    // it is zero, and the next drag centres the gizmo on the finger.
    m_touchOffset = touch ? *touch - GetPosition() : Float2(0, 0);
}

void SelectionGizmo::Drag(Float2) {
    const std::optional<Float2> touch = TouchOf(m_dragListener);
    if (!touch) return;
    // Continuing that example, a finger at (150, 195) puts the centre at (140, 200), so the gizmo
    // does not jump to the finger when grabbed off-centre.
    const Float2 target = *touch - m_touchOffset;
    SetPosition(target);
    OnMove.Raise(target);
}

void SelectionGizmo::MoveZDrag(Float2 _delta) {
    // A vertical drag of 50 units gives a depth step of 1.
    OnMoveZ.Raise(_delta.y * MOVE_Z_PER_UNIT);
}

void SelectionGizmo::ScaleDrag(Float2 _delta) {
    // A drag of 10 units gives 0.1 and the same drag back gives -0.1, so an unmoved handle means
    // 0, not 1.
    OnScale.Raise(_delta.y * SCALE_PER_UNIT);
}

void SelectionGizmo::RotateXDrag(Float2 _delta) {
    // Turning about X follows vertical movement, while Y and Z follow horizontal movement.
    OnRotate.Raise(float3(_delta.y * ROTATION_PER_UNIT, 0, 0));
}

void SelectionGizmo::RotateYDrag(Float2 _delta) {
    // The sign is reversed: 50 units towards higher x give -0.5 about Y, and RotateZDrag does the
    // same about Z.
    OnRotate.Raise(float3(0, _delta.x * -ROTATION_PER_UNIT, 0));
}

void SelectionGizmo::RotateZDrag(Float2 _delta) {
    OnRotate.Raise(float3(0, 0, _delta.x * -ROTATION_PER_UNIT));
}

}  // namespace Scrimlands

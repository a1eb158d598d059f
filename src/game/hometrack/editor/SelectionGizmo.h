#pragma once

#include "game/layouts/editor/EditorLayouts.h"
#include "game/menus/BaseUI.h"

namespace Pravix {
class TouchDragListener;
}

namespace Scrimlands {

/// The handle of the item selected in the track editor. The whole gizmo follows a drag across the screen; its small
/// handles turn drags into depth moves, scaling and turns, and two of them duplicate or remove the item when the
/// finger lifts. It changes nothing itself: its events tell whoever edits the item.
class SelectionGizmo : public BaseUI<EditorItemSelectionGizmoUIA> {
public:
    // What one unit of a handle's drag is worth.
    static constexpr float MOVE_Z_PER_UNIT = 0.02f;
    static constexpr float SCALE_PER_UNIT = 0.01f;
    static constexpr float ROTATION_PER_UNIT = 0.01f;

    explicit SelectionGizmo(UIElement _parent);

    /// The gizmo's centre on the screen.
    Float2 GetPosition() const;
    /// Moves the gizmo so that its centre lies at the screen position.
    void SetPosition(Float2 _screenPosition);

    void Press();
    void Drag(Float2 _delta);
    void MoveZDrag(Float2 _delta);
    void ScaleDrag(Float2 _delta);
    void RotateXDrag(Float2 _delta);
    void RotateYDrag(Float2 _delta);
    void RotateZDrag(Float2 _delta);
    void Duplicate() { OnDuplicate.Raise(); }
    void Remove() { OnRemove.Raise(); }

    /// From the gizmo's centre to where it was grabbed.
    Float2 TouchOffset() const { return m_touchOffset; }

    /// The gizmo's new centre on the screen.
    Event<Float2> OnMove;
    /// Increments of one move of a handle; whoever listens adds them up.
    Event<float> OnMoveZ;
    Event<float> OnScale;
    Event<float3> OnRotate;
    Event<> OnDuplicate;
    Event<> OnRemove;

private:
    Pravix::TouchDragListener* m_dragListener = nullptr;
    Pravix::TouchDragListener* m_rotateXListener = nullptr;
    Pravix::TouchDragListener* m_rotateYListener = nullptr;
    Pravix::TouchDragListener* m_rotateZListener = nullptr;
    Pravix::TouchDragListener* m_moveZListener = nullptr;
    Pravix::TouchDragListener* m_scaleListener = nullptr;
    Float2 m_touchOffset;
};

}  // namespace Scrimlands

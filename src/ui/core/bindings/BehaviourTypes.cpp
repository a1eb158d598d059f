// How documents name modifiers, controllers and animations.

#include "ui/core/animation/Animation.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/bindings/TypeBuilder.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/controllers/ElementIdentifier.h"
#include "ui/elements/controllers/InputField.h"
#include "ui/elements/controllers/PointerSensor.h"
#include "ui/elements/controllers/Scroller.h"
#include "ui/elements/controllers/SyncPosition.h"
#include "ui/elements/controllers/ThresholdController.h"
#include "ui/elements/layout/Layout.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/layout/Ruler.h"

namespace Pravix {

namespace {

void DeclareModifiers(TypeTable& types) {
    TypeBuilder<Modifier>(types).Property('0', "enabled", ACCESSORS(Enabled, SetEnabled), "1");
    TypeBuilder<ScaleModifier, Modifier>(types, 'W', "scale_modifier")
        .Property('3', "affects_inputs", ACCESSORS(AffectsInputs, SetAffectsInputs), "1")
        .Property('4', "pivot", ACCESSORS(Pivot, SetPivot), "0.5,0.5")
        .Property('7', "scale", ACCESSORS(Scale, SetScale), "1,1");
    TypeBuilder<TransformModifier, Modifier>(types, 'V', "transform_modifier")
        .Property('3', "affects_inputs", ACCESSORS(AffectsInputs, SetAffectsInputs), "1")
        .Property('4', "pivot", ACCESSORS(Pivot, SetPivot), "0.5,0.5")
        .Property('5', "offset", ACCESSORS(Offset, SetOffset))
        .Property('6', "rotation", ACCESSORS(Rotation, SetRotation))
        .Property('7', "scale", ACCESSORS(Scale, SetScale), "1,1")
        .Property('8', "shear", ACCESSORS(Shear, SetShear));
    TypeBuilder<DistortionModifier, Modifier>(types)
        .Creatable()
        .Hidden()
        .Property('5', "Effect", ACCESSORS(Effect, SetEffect))
        .Property('a', "Position", ACCESSORS(LeftBottomPosition, SetLeftBottomPosition), "0,0")
        .Property('b', "Offset", ACCESSORS(LeftBottomOffset, SetLeftBottomOffset))
        .Property('c', "Position", ACCESSORS(LeftTopPosition, SetLeftTopPosition), "0,1")
        .Property('d', "Offset", ACCESSORS(LeftTopOffset, SetLeftTopOffset))
        .Property('e', "Position", ACCESSORS(RightTopPosition, SetRightTopPosition), "1,1")
        .Property('f', "Offset", ACCESSORS(RightTopOffset, SetRightTopOffset))
        .Property('g', "Position", ACCESSORS(RightBottomPosition, SetRightBottomPosition), "1,0")
        .Property('h', "Offset", ACCESSORS(RightBottomOffset, SetRightBottomOffset));
}

void DeclareControllers(TypeTable& types) {
    TypeBuilder<Controller>(types).Property('0', "enabled", ACCESSORS(Enabled, SetEnabled), "1");
    TypeBuilder<Button, Controller>(types, '0', "button")
        .Property('a', "action_key", ACCESSORS(ClickActionKey, SetClickActionKey))
        .Property('s', "press_scale", ACCESSORS(PressScale, SetPressScale), "0.94,0.94");
    TypeBuilder<Scroller, Controller>(types, '1', "scroller")
        .Property('a', "horizontal_enabled", ACCESSORS(HorizontalEnabled, SetHorizontalEnabled))
        .Property('b', "horizontal_alignment", ACCESSORS(HorizontalAlignment, SetHorizontalAlignment), "CENTER")
        .Property('c', "vertical_enabled", ACCESSORS(VerticalEnabled, SetVerticalEnabled), "1")
        .Property('d', "vertical_alignment", ACCESSORS(VerticalAlignment, SetVerticalAlignment), "MIDDLE")
        .Property('e', "reserve_scroll", ACCESSORS(ReserveScroll, SetReserveScroll), "1")
        .Property('f', "drag_threshold", ACCESSORS(DragThreshold, SetDragThreshold), "30")
        .Property('g', "elasticity", ACCESSORS(Elasticity, SetElasticity), "240,240")
        .Property('h', "flick_multiplier", ACCESSORS(FlickMultiplier, SetFlickMultiplier), "1")
        .Property('i', "return_time", ACCESSORS(ReturnTime, SetReturnTime), "0.12")
        .Property('j', "damp_multiplier", ACCESSORS(DampMultiplier, SetDampMultiplier), "0.95")
        .Property('k', "position", ACCESSORS(Position, SetPosition))
        .Property('l', "scroll_wheel_speed", ACCESSORS(WheelSpeed, SetWheelSpeed), "40,40");
    TypeBuilder<InputField, Controller>(types, '2', "input_field")
        .Property('b', "action_key", ACCESSORS(EndActionKey, SetEndActionKey));
    TypeBuilder<SyncPosition, Controller>(types, '3', "sync_position").Hidden();
    TypeBuilder<ElementIdentifier, Controller>(types, '4', "element_identifier")
        .Property('A', "identifier", ACCESSORS(Identifier, SetIdentifier));
    TypeBuilder<ElementTag, Controller>(types, '5', "element_tag").Property('A', "tag", ACCESSORS(Tag, SetTag));
    TypeBuilder<PointerSensor, Controller>(types, '6', "pointer_sensor")
        .Property('a', "enter_action_key", ACCESSORS(EnterActionKey, SetEnterActionKey))
        .Property('b', "exit_action_key", ACCESSORS(ExitActionKey, SetExitActionKey))
        .Property('c', "release_action_key", ACCESSORS(ReleaseActionKey, SetReleaseActionKey));
    TypeBuilder<ThresholdController, Controller>(types, '7', "threshold_controller")
        .Hidden()
        .Property('a', "parent_min_size", ACCESSORS(ParentMinSize, SetParentMinSize));
}

void DeclareAnimations(TypeTable& types) {
    TypeBuilder<ElementAnimation>(types, 'a', "element_animation")
        .Property('3', "id", ACCESSORS(GetIdName, SetId))
        .Part('4', "animation", [](ElementAnimation& owner) { return BindingTarget(&owner.Animation()); });
    TypeBuilder<Animation>(types)
        .Property('4', "Repeats", ACCESSORS(GetRepeats, SetRepeats))
        .Property('5', "Loop", ACCESSORS(GetLoop, SetLoop));
    TypeBuilder<AnimationTasks::EventTrigger>(types).Property('e', "Event", ACCESSORS(GetEventKey, SetEventKey));
    TypeBuilder<AnimationTasks::Motion>(types).Property('d', "Duration", ACCESSORS(GetDuration, SetDuration));
}

}  // namespace

void DeclareBehaviourTypes(TypeTable& types) {
    DeclareModifiers(types);
    DeclareControllers(types);
    DeclareAnimations(types);
}

}  // namespace Pravix

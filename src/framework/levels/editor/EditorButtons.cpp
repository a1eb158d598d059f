/*
 * Assembles the editor's buttons out of a fill, a label and an action id. Each constructor first
 * lets its base class store the arguments, then opens the element with `Base`, binds the stored
 * members to it through `Use`, and closes with `Initialized`. The setters in the header write to
 * those same members, so what is bound here must be the member and not the constructor's argument.
 */
#include "framework/levels/editor/EditorButtons.h"

namespace Tolvex {
namespace {

const Color BLACK(0, 0, 0, 1);

// Returns the text's builder, so a caller can go on to set wrapping, colour, size or weight.
TextBuilder Label(ElementBuilder element, Setting<std::string> text) {
    return element.Text(text).Font("Arial").Center().Middle().AutoSize().AutoSizeMin(0).AutoSizeMax(0);
}

/// A fill with a label on it.
TextBuilder Plate(ElementBuilder element, Setting<std::string> text, Setting<Color> fill = EDITOR_FILL) {
    element.Geometry().Color(fill);
    // The label is returned, not the fill: a `Color` chained to a plate tints its text.
    return Label(element, text);
}

}  // namespace

EditorBrushButton::EditorBrushButton(UIElement parent, Params params) : EditorSquareButton(std::move(params)) {
    // `params` has been moved from by now, so only the stored copy may be read.
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), AspectRatio());
    Plate(base, Use(p.m_text), Use(p.m_color));
    base.Button(Use(p.m_actionId));
    Initialized(base);
}

EditorLayerButton::EditorLayerButton(UIElement parent, Params params) : EditorSquareButton(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), AspectRatio());
    // With no fill passed, the plate keeps `EDITOR_FILL` whatever colour the parameters hold.
    Plate(base, Use(p.m_text));
    base.Button(Use(p.m_actionId));
    Initialized(base);
}

EditorToggleButton::EditorToggleButton(UIElement parent, Params params) : EditorSquareButton(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), AspectRatio());
    Label(base, Use(p.m_text)).Wrap();
    base.Geometry().Color(Use(p.m_color));
    base.Button(Use(p.m_actionId));
    Initialized(base);
}

EditorTextButton::EditorTextButton(UIElement parent, std::string actionId, std::string text)
    : EditorLabelledButton(std::move(actionId), std::move(text)) {
    auto base = Base(parent, ContentSize(), ContainerSize()).ConsumePointer().Padding(Lrtb(50, 0, 50, 0));
    base.Geometry().Color(EDITOR_FILL);
    base.Button(Use(m_parameterActionId));
    // The label has a child of its own, sized by its graphics, because the base takes its width
    // from its content.
    Label(base.Child("Text", GraphicsSize(), ContainerSize()).Interactable(false), Use(m_parameterText));
    Initialized(base);
}

EditorUndoButton::EditorUndoButton(UIElement parent, std::string actionId, std::string text)
    : EditorLabelledButton(std::move(actionId), std::move(text)) {
    // The button is 0.618 of its container's height, and its width follows from the aspect ratio.
    auto base = Base(parent, AspectRatio(), ContainerSize(0.618f).PivotAndAlignment(1)).ConsumePointer();
    Plate(base, Use(m_parameterText));
    base.Button(Use(m_parameterActionId));
    Initialized(base);
}

EditorTinyButton::EditorTinyButton(UIElement parent, std::string actionId, std::string text)
    : EditorLabelledButton(std::move(actionId), std::move(text)) {
    auto base = Base(parent, Fill(), AspectRatio());
    Plate(base, Use(m_parameterText)).Color(BLACK);
    base.Button(Use(m_parameterActionId));
    Initialized(base);
}

// Text comes before action id here, the reverse of the other labelled buttons. Both are strings,
// so swapped arguments still compile.
EditorDrawButton::EditorDrawButton(UIElement parent, std::string text, std::string actionId)
    : EditorLabelledButton(std::move(actionId), std::move(text)) {
    auto base = Base(parent).ConsumePointer();
    Plate(base, Use(m_parameterText)).Size(128);
    Initialized(base);
}

EditorInputButton::EditorInputButton(UIElement parent, std::string actionId, std::string text, std::string value)
    : EditorLabelledButton(std::move(actionId), std::move(text)), m_parameterValue(std::move(value)) {
    // A vertical list whose height comes from its content: the caption, the value, then the row of
    // tiny buttons.
    auto base = Base(parent, Fill(), ContentSize(), List(Axle::VERTICAL).Spacing(10)).Padding(10);
    base.Geometry().Color(EDITOR_FILL);
    Label(base.Child("Text", ContainerSize(), GraphicsSize()), Use(m_parameterText)).Color(BLACK).Size(24).Weight(0.5f);
    Label(base.Child("Input", ContainerSize(), GraphicsSize()), Use(m_parameterValue)).Size(40).Weight(0.5f);

    // The row takes the full width, and the tiny buttons in it use `Fill` for theirs, so they
    // share it.
    auto buttons = base.Child("Buttons", ContainerSize(), ContentSize(), List().Spacing(10)).Interactable(false);
    for (const char* name : {"button_sub", "button_add"})
        buttons.Adopt(name, New<EditorTinyButton>(buttons, "add", "+"));
    Initialized(base);
}

}  // namespace Tolvex
